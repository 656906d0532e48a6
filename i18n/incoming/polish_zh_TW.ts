<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: quorlex-cli COMMAND [OPTIONS]

Commands:
  list                     the writers present (path, vendor:product)
  info                     connect and show the boot loader&apos;s version byte,
                           device id and configuration words
  transform --series NAME  re-flash the writer with the image of a series:
                           &quot;ZK31A&quot;, &quot;ZK32A, ZK33A&quot; (or ZK32A, ZK33A), &quot;ZK34A&quot;,
                           &quot;ZK36A&quot;, &quot;ZK37E&quot;, or its position 0 to 4
  transform --all ...      re-flash every writer present at once, one process
                           each, and print a summary table
  images                   the image of each series: its source, size, sum,
                           SHA-256 and state (stand-in, listed, signed,
                           unverified, refused and why); nothing is sent
  watch --series NAME ...  re-flash every writer present or plugged in later,
                           one process each, with a CSV record (--log FILE);
                           see &apos;quorlex-cli watch --help&apos;
  updates                  scan the maker&apos;s pages for software versions
  doctor                   check why a writer cannot be opened (device node,
                           udev rule, seat session, library versions)

Options:
  --device PATH            use the writer at PATH only
  --simulate[=OPTIONS]     use the simulated writer; OPTIONS are KEY=VALUE
                           pairs such as version=34,spoil=7,delay=2
  --trace FILE             record every report in both directions to FILE
                           (a file, or a pipe that a program reads)
  --json                   (list, info, transform, images, updates) one JSON
                           document on standard output instead of the text
  --progress=json          (transform) one JSON line per progress step on
                           standard error
  --firmware-dir DIR       (transform, images) the maker&apos;s images from DIR
                           (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
                           zk37e.bin; a series without its file keeps the
                           built-in image); else QUORLEX_FIRMWARE_DIR, else
                           the FirmwareFolder setting. Checked before anything
                           is sent (SHA256SUMS, its signature: man quorlex-cli)
  --allow-stand-in-images  (transform) FOR TEST BENCHES ONLY: lets a stand-in
                           image go to a writer reached through HID (an
                           emulated one). Never a default; a real writer given
                           a stand-in is left without working firmware
  --base-url URL           (updates) the site to scan instead of the setting
  --language CODE          the language of the texts for people (else the
                           Language setting, else the system&apos;s); what
                           machines read stays as it is. CODE is one of:
                           %1
  --help                   this text
  --version                the program&apos;s version

Exit codes: 0 success, 1 transfer or verification failed, 2 usage error,
3 no writer found, 4 the series&apos; image is a stand-in and the writer is
reached through HID: nothing was sent (doctor: a writer found but none can
be opened), 5 an image from the firmware folder was refused: nothing was
sent (images: one of them is refused).
</source>
        <translation>用法：quorlex-cli 命令 [選項]

命令：
  list                     列出已連線的燒錄器（路徑、廠商:產品）
  info                     連線燒錄器，顯示開機載入程式的版本位元組、
                           裝置 ID 與組態字
  transform --series NAME  以某個系列的韌體映像檔重新燒錄燒錄器：
                           &quot;ZK31A&quot;、&quot;ZK32A, ZK33A&quot;（或 ZK32A、ZK33A）、&quot;ZK34A&quot;、
                           &quot;ZK36A&quot;、&quot;ZK37E&quot;，或其序號 0 到 4
  transform --all ...      同時重新燒錄所有已連線的燒錄器，每台一個處理程序，
                           最後列出摘要表
  images                   每個系列的韌體映像檔：來源、大小、檢查碼、
                           SHA-256 與狀態（佔位、已列出、已簽署、
                           未驗證、已拒絕及原因）；不傳送任何資料
  watch --series NAME ...  重新燒錄所有已連線及之後插入的燒錄器，
                           每台一個處理程序，並寫入 CSV 紀錄（--log FILE）；
                           參閱「quorlex-cli watch --help」
  updates                  在廠商網頁上尋找軟體版本
  doctor                   檢查燒錄器為何無法開啟（裝置節點、
                           udev 規則、座位工作階段、程式庫版本）

選項：
  --device PATH            只使用 PATH 的燒錄器
  --simulate[=OPTIONS]     使用模擬燒錄器；OPTIONS 為 KEY=VALUE
                           形式的配對，例如 version=34,spoil=7,delay=2
  --trace FILE             將雙向的每個報告記錄到 FILE
                           （檔案，或由某個程式讀取的管道）
  --json                   （list、info、transform、images、updates）在
                           標準輸出上輸出一份 JSON 文件，取代文字
  --progress=json          （transform）每個進度步驟在標準錯誤上
                           輸出一行 JSON
  --firmware-dir DIR       （transform、images）使用 DIR 中廠商的韌體映像檔
                           （zk31a.bin、zk32a.bin、zk34a.bin、zk36a.bin、
                           zk37e.bin；缺少檔案的系列保留內建映像檔）；
                           否則用 QUORLEX_FIRMWARE_DIR，再否則用
                           FirmwareFolder 設定。傳送前會先檢查
                           （SHA256SUMS 及其簽章：man quorlex-cli）
  --allow-stand-in-images  （transform）僅限測試台：允許將佔位映像檔傳送給
                           透過 HID 連線的燒錄器（由模擬器提供的燒錄器）。
                           絕非預設值；真正的燒錄器收到佔位映像檔後
                           將沒有可用的韌體
  --base-url URL           （updates）要搜尋的網站，取代設定中的網站
  --language CODE          給人看的文字所用的語言（否則用 Language 設定，
                           再否則用系統的語言）；給機器讀的輸出維持不變。
                           CODE 為下列之一：
                           %1
  --help                   顯示本說明
  --version                顯示程式版本

結束代碼：0 成功，1 傳輸或驗證失敗，2 用法錯誤，3 找不到燒錄器，
4 該系列的映像檔是佔位映像檔且燒錄器透過 HID 連線：未傳送任何資料
（doctor：找到了燒錄器但都無法開啟），5 韌體資料夾中的映像檔遭拒：
未傳送任何資料（images：其中有映像檔遭拒）。
</translation>
    </message>
</context>
<context>
    <name>QtWindow</name>
    <message>
        <source>Usage: quorlex [--simulate[=OPTIONS]] [--language CODE]
Re-flashes the USB writer through its boot loader so that it serves
another IC series: connect, choose the IC series, press Transform.

  --simulate[=OPTIONS]  use the simulated writer instead of USB; F8 or the
                        window menu unplugs and plugs it back. OPTIONS are
                        comma-separated KEY=VALUE items: version, devid,
                        config0, config1, delay (ms per answer), spoil,
                        short, stale, silent, unplug (packet numbers),
                        writer, absent, count, trace=FILE
  --language CODE       show the window in this language instead of the
                        one chosen in the window menu or the system&apos;s;
                        CODE is one of: %1
  --help                show this text
  --version             show the version

The maker&apos;s firmware images (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
zk37e.bin) are taken from the folder named by QUORLEX_FIRMWARE_DIR=DIR, else
from the one chosen with &quot;Firmware folder...&quot; in the window menu. A series
the folder lacks keeps its built-in image, a stand-in that is never sent to
a writer reached through USB.
</source>
        <translation>用法：quorlex [--simulate[=選項]] [--language 代碼]
透過開機載入程式重新燒錄 USB 燒錄器，使其支援另一個 IC 系列：
連線，選擇 IC 系列，然後按「轉換」。

  --simulate[=選項]     使用模擬燒錄器取代 USB；按 F8 或使用視窗選單
                        可將其拔除並重新插入。選項為以逗號分隔的
                        鍵=值 項目：version、devid、config0、config1、
                        delay（每次回應的毫秒數）、spoil、short、
                        stale、silent、unplug（封包編號）、writer、
                        absent、count、trace=檔案
  --language 代碼       以此語言顯示視窗，而不使用視窗選單中選擇的語言
                        或系統語言；代碼為下列之一：%1
  --help                顯示此說明
  --version             顯示版本

廠商的韌體映像檔（zk31a.bin、zk32a.bin、zk34a.bin、zk36a.bin、
zk37e.bin）取自 QUORLEX_FIRMWARE_DIR=目錄 指定的資料夾，否則取自
在視窗選單中以「韌體資料夾...」選擇的資料夾。資料夾中缺少的系列
使用內建映像檔：那只是佔位映像檔，絕不會傳送給透過 USB 連線的燒錄器。
</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>&amp;Language</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系統語言</translation>
    </message>
    <message>
        <source>The language could not be remembered: %1</source>
        <translation>無法儲存語言設定：%1</translation>
    </message>
    <message>
        <source>Quorlex shows the language you chose the next time it starts.</source>
        <translation>Quorlex 將在下次啟動時使用您選擇的語言。</translation>
    </message>
</context>
</TS>
