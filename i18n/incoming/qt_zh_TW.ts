<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QtWindow</name>
    <message>
        <source>--language needs a language code</source>
        <translation>--language 需要一個語言代碼</translation>
    </message>
    <message>
        <source>--language: no language %1 (one of %2)</source>
        <translation>--language：沒有語言 %1（可選：%2）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知的選項 %1</translation>
    </message>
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
  --language CODE       show the window in this language (en, zh_CN,
                        zh_TW, ja, de) instead of the one chosen in the
                        window menu or the system&apos;s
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
  --language 代碼       以此語言顯示視窗（en、zh_CN、zh_TW、ja、de），
                        而不使用視窗選單中選擇的語言或系統語言
  --help                顯示此說明
  --version             顯示版本

廠商的韌體映像檔（zk31a.bin、zk32a.bin、zk34a.bin、zk36a.bin、
zk37e.bin）取自 QUORLEX_FIRMWARE_DIR=目錄 指定的資料夾，否則取自
在視窗選單中以「韌體資料夾...」選擇的資料夾。資料夾中缺少的系列
使用內建映像檔：那只是替代映像檔，絕不會傳送給透過 USB 連線的燒錄器。
</translation>
    </message>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex：%1
請嘗試「quorlex --help」。
</translation>
    </message>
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
<context>
    <name>WindowImages</name>
    <message>
        <source>built in</source>
        <translation>內建</translation>
    </message>
    <message>
        <source>Built into this program</source>
        <translation>內建於本程式</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>Signed with the key %1</source>
        <translation>已用金鑰 %1 簽署</translation>
    </message>
    <message>
        <source>The firmware folder could not be remembered: %1</source>
        <translation>無法儲存韌體資料夾設定：%1</translation>
    </message>
    <message>
        <source>%1 names the firmware folder %2, which is used before the one chosen here.</source>
        <translation>%1 指定了韌體資料夾 %2，它優先於此處選擇的資料夾。</translation>
    </message>
</context>
</TS>
