<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Boxes</name>
    <message>
        <source>No Source</source>
        <translation>沒有韌體來源</translation>
    </message>
    <message>
        <source>The image could not be prepared: %1.</source>
        <translation>無法準備韌體映像檔：%1。</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>逾時！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>存取遭拒</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>另一個程式正在使用它</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>No such USB device</source>
        <translation>找不到 USB 裝置</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Close the program that is using it and try again.</source>
        <translation>找不到 USB 裝置
已找到位於 %1 的燒錄器，但無法開啟：%2。請關閉正在使用它的程式，然後再試一次。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Install %3 (see the user guide) and plug the writer in again.</source>
        <translation>找不到 USB 裝置
已找到位於 %1 的燒錄器，但無法開啟：%2。請安裝 %3（參閱使用者指南），然後重新插入燒錄器。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Plug the writer in again; quorlex-cli doctor tells more.</source>
        <translation>找不到 USB 裝置
已找到位於 %1 的燒錄器，但無法開啟：%2。請重新插入燒錄器；quorlex-cli doctor 可提供更多資訊。</translation>
    </message>
    <message>
        <source>The image of this series is not the one that was checked; choose the series again.</source>
        <translation>此系列的韌體映像檔不是經過檢查的那一個；請重新選擇系列。</translation>
    </message>
    <message>
        <source>The image of %1 is not the one that was checked; choose the series again.</source>
        <translation>%1 的韌體映像檔不是經過檢查的那一個；請重新選擇系列。</translation>
    </message>
    <message>
        <source>Verification failed: the writer did not report its checksum (image checksum %1).</source>
        <translation>驗證失敗：燒錄器未回報其檢查碼（映像檔檢查碼 %1）。</translation>
    </message>
    <message>
        <source>Verification failed: the writer&apos;s checksum %1 differs from the image&apos;s checksum %2.</source>
        <translation>驗證失敗：燒錄器的檢查碼 %1 與映像檔的檢查碼 %2 不符。</translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation>下載成功！</translation>
    </message>
    <message>
        <source>Please choose [IC Serial]!</source>
        <translation>請選擇 [IC 系列]！</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>被訊號 %1 終止</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>未知的語言「%1」；可用的語言：%2</translation>
    </message>
    <message>
        <source>no writer found (0416:a316): check the cable, and tie the update pin to ground before plugging the writer in</source>
        <translation>找不到燒錄器（0416:a316）：請檢查連接線，並在插入燒錄器之前將更新腳位接地</translation>
    </message>
    <message>
        <source>writer %1 can be opened</source>
        <translation>燒錄器 %1 可以開啟</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; close that program and try again</source>
        <translation>找到了燒錄器 %1，但無法開啟：%2；請關閉該程式後再試一次</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: permission denied; install %2 (see the user guide) and plug the writer in again</source>
        <translation>找到了燒錄器 %1，但無法開啟：權限不足；請安裝 %2（參閱使用者指南），然後重新插入燒錄器</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; plug the writer in again</source>
        <translation>找到了燒錄器 %1，但無法開啟：%2；請重新插入燒錄器</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>（未知）</translation>
    </message>
    <message>
        <source>Qt %1 (the window&apos;s toolkit)</source>
        <translation>Qt %1（視窗所用的工具套件）</translation>
    </message>
    <message>
        <source>Qt not used: built without the window</source>
        <translation>未使用 Qt：建置時未包含視窗</translation>
    </message>
    <message>
        <source>built in</source>
        <translation>內建</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（金鑰 %2）</translation>
    </message>
    <message>
        <source>the %1 setting</source>
        <translation>%1 設定</translation>
    </message>
    <message>
        <source>none (the built-in images)</source>
        <translation>無（使用內建韌體映像檔）</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1（來自 %2）</translation>
    </message>
    <message>
        <source>configured (SHA256SUMS must be signed with it)</source>
        <translation>已設定（SHA256SUMS 必須以它簽署）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Firmware folder:</source>
        <translation>韌體資料夾：</translation>
    </message>
    <message>
        <source>Trusted key:</source>
        <translation>受信任的金鑰：</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>檢查碼</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>已拒絕：%1</translation>
    </message>
    <message>
        <source>A stand-in is no firmware: it is never sent to a writer reached through the system&apos;s HID.</source>
        <translation>佔位映像檔不是韌體：它絕不會傳送給透過系統 HID 連線的燒錄器。</translation>
    </message>
    <message>
        <source>permission denied; %1</source>
        <translation>權限不足；%1</translation>
    </message>
    <message>
        <source>(found but cannot open: %1)</source>
        <translation>（已找到但無法開啟：%1）</translation>
    </message>
    <message>
        <source>No writer found.</source>
        <translation>找不到燒錄器。</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli --help&apos;.</source>
        <translation>請參閱「quorlex-cli --help」。</translation>
    </message>
    <message>
        <source>--progress takes =json</source>
        <translation>--progress 只接受 =json</translation>
    </message>
    <message>
        <source>--firmware-dir needs a folder</source>
        <translation>--firmware-dir 需要一個資料夾</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知的選項 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多餘的引數 %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>未知的命令 %1</translation>
    </message>
    <message>
        <source>transform needs --series NAME</source>
        <translation>transform 需要 --series NAME</translation>
    </message>
    <message>
        <source>--series belongs to transform</source>
        <translation>--series 只用於 transform</translation>
    </message>
    <message>
        <source>--base-url belongs to updates</source>
        <translation>--base-url 只用於 updates</translation>
    </message>
    <message>
        <source>--json belongs to list, info, transform and updates</source>
        <translation>--json 只用於 list、info、transform 和 updates</translation>
    </message>
    <message>
        <source>--progress belongs to transform</source>
        <translation>--progress 只用於 transform</translation>
    </message>
    <message>
        <source>--firmware-dir belongs to transform and images</source>
        <translation>--firmware-dir 只用於 transform 和 images</translation>
    </message>
    <message>
        <source>--all belongs to transform</source>
        <translation>--all 只用於 transform</translation>
    </message>
    <message>
        <source>--allow-stand-in-images belongs to transform and watch</source>
        <translation>--allow-stand-in-images 只用於 transform 和 watch</translation>
    </message>
    <message>
        <source>a prepared image belongs to transform</source>
        <translation>準備好的映像檔只用於 transform</translation>
    </message>
    <message>
        <source>images takes no writer options</source>
        <translation>images 不接受燒錄器選項</translation>
    </message>
    <message>
        <source>--all and --device exclude each other</source>
        <translation>--all 與 --device 不能同時使用</translation>
    </message>
    <message>
        <source>--trace records one writer; it cannot be used with --all</source>
        <translation>--trace 只記錄一台燒錄器，不能與 --all 同時使用</translation>
    </message>
    <message>
        <source>a prepared image needs its SHA-256, and the SHA-256 its image</source>
        <translation>準備好的映像檔需要它的 SHA-256，SHA-256 也需要它的映像檔</translation>
    </message>
    <message>
        <source>a prepared image is for one writer&apos;s process of transform --all</source>
        <translation>準備好的映像檔只用於 transform --all 中單台燒錄器的處理程序</translation>
    </message>
    <message>
        <source>the image of %1 could not be prepared: %2</source>
        <translation>無法準備 %1 的韌體映像檔：%2</translation>
    </message>
    <message>
        <source>the catalog has no bytes for it</source>
        <translation>映像檔目錄中沒有它的資料</translation>
    </message>
    <message>
        <source>Writer:</source>
        <translation>燒錄器：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Device id:</source>
        <translation>裝置 ID：</translation>
    </message>
    <message>
        <source>updates takes no writer options</source>
        <translation>updates 不接受燒錄器選項</translation>
    </message>
    <message>
        <source>unknown series &quot;%1&quot;</source>
        <translation>未知的系列「%1」</translation>
    </message>
    <message>
        <source>a trace records one writer; it cannot be used with --all</source>
        <translation>追蹤只記錄一台燒錄器，不能與 --all 同時使用</translation>
    </message>
    <message>
        <source>install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again</source>
        <translation>請安裝 udev 規則檔 60-quorlex.rules（參閱 README），然後重新插入燒錄器</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: access denied</source>
        <translation>找到了燒錄器，但無法開啟：存取遭拒</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: permission denied; %1</source>
        <translation>找到了燒錄器，但無法開啟：權限不足；%1</translation>
    </message>
    <message>
        <source>the writer&apos;s boot loader did not complete the handshake</source>
        <translation>燒錄器的開機載入程式沒有完成交握</translation>
    </message>
    <message>
        <source>the transform was refused: %1</source>
        <translation>轉換遭拒：%1</translation>
    </message>
    <message>
        <source>the download failed at %1%; the writer keeps its boot loader, try again</source>
        <translation>下載在 %1% 時失敗；燒錄器保有其開機載入程式，請再試一次</translation>
    </message>
    <message>
        <source>%1 (the download failed at %2%)</source>
        <translation>%1（下載在 %2% 時失敗）</translation>
    </message>
    <message>
        <source>cannot find a temporary folder for the session&apos;s image: %1</source>
        <translation>找不到存放本次工作階段映像檔的暫存資料夾：%1</translation>
    </message>
    <message>
        <source>cannot make a private folder in %1: %2</source>
        <translation>無法在 %1 中建立私人資料夾：%2</translation>
    </message>
    <message>
        <source>the session&apos;s image %1 is not the one that was checked (its SHA-256 differs)</source>
        <translation>工作階段映像檔 %1 不是經過檢查的那一個（其 SHA-256 不同）</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>被訊號 %1 終止</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>映像檔</translation>
    </message>
    <message>
        <source>WRITER</source>
        <translation>燒錄器</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>耗時</translation>
    </message>
    <message>
        <source>DETAIL</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>%1 of %2 writers succeeded.</source>
        <translation>%2 台燒錄器中有 %1 台成功。</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the writers&apos; processes</source>
        <translation>找不到本程式的檔案，無法為各燒錄器啟動處理程序</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <translation>無法啟動處理程序：%1</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli watch --help&apos;.</source>
        <translation>請參閱「quorlex-cli watch --help」。</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1</source>
        <translation>--jobs 需要一個不小於 1 的數字</translation>
    </message>
    <message>
        <source>--count takes a number from 1</source>
        <translation>--count 需要一個不小於 1 的數字</translation>
    </message>
    <message>
        <source>--log needs a file</source>
        <translation>--log 需要一個檔案</translation>
    </message>
    <message>
        <source>--sim-fd takes a descriptor</source>
        <translation>--sim-fd 需要一個描述元</translation>
    </message>
    <message>
        <source>unknown option %1 for watch</source>
        <translation>watch 沒有選項 %1</translation>
    </message>
    <message>
        <source>watch needs --series NAME</source>
        <translation>watch 需要 --series NAME</translation>
    </message>
    <message>
        <source>an attempt needs --device PATH</source>
        <translation>單次嘗試需要 --device PATH</translation>
    </message>
    <message>
        <source>an attempt needs its session&apos;s prepared image and SHA-256</source>
        <translation>單次嘗試需要其工作階段準備好的映像檔和 SHA-256</translation>
    </message>
    <message>
        <source>--device, --sim-fd and a prepared image belong to an attempt</source>
        <translation>--device、--sim-fd 和準備好的映像檔只用於單次嘗試</translation>
    </message>
    <message>
        <source>given up on a second interrupt; re-flash this writer</source>
        <translation>第二次中斷時已放棄；請重新燒錄這台燒錄器</translation>
    </message>
    <message>
        <source>the writer was pulled out during the transform</source>
        <translation>轉換期間燒錄器被拔除</translation>
    </message>
    <message>
        <source>the record %1 starts with another header than this version&apos;s (an older record?); nothing is appended to it: name a new file</source>
        <translation>紀錄 %1 的標頭與本版本的不同（較舊的紀錄？）；不會附加內容：請指定新的檔案</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>無法寫入紀錄 %1：%2</translation>
    </message>
    <message>
        <source>cannot read the log %1 to check its header</source>
        <translation>無法讀取紀錄 %1 以檢查其標頭</translation>
    </message>
    <message>
        <source>cannot write the log %1 (%2): %3</source>
        <translation>無法寫入紀錄 %1（%2）：%3</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the attempts&apos; processes</source>
        <translation>找不到本程式的檔案，無法為各次嘗試啟動處理程序</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed (interrupted).</source>
        <translation>共 %1 次嘗試：%2 次成功，%3 次失敗（已中斷）。</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed.</source>
        <translation>共 %1 次嘗試：%2 次成功，%3 次失敗。</translation>
    </message>
    <message>
        <source>stopped: the log cannot be written</source>
        <translation>已停止：無法寫入紀錄</translation>
    </message>
    <message>
        <source>stopped: the trace cannot be written</source>
        <translation>已停止：無法寫入追蹤</translation>
    </message>
    <message>
        <source>finishing (Ctrl-C again gives them up)…</source>
        <translation>正在收尾（再按 Ctrl-C 則放棄）…</translation>
    </message>
    <message>
        <source>giving up…</source>
        <translation>正在放棄…</translation>
    </message>
    <message>
        <source>finishing the last attempts…</source>
        <translation>正在完成最後幾次嘗試…</translation>
    </message>
    <message>
        <source>waiting for writers…</source>
        <translation>正在等待燒錄器…</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, %3 running, %4</source>
        <translation>%1 完成，%2 失敗，%3 進行中，%4</translation>
    </message>
    <message>
        <source>%1; no new attempt starts; not recorded: %2</source>
        <translation>%1；不再開始新的嘗試；未記錄：%2</translation>
    </message>
    <message>
        <source>not recorded: %1</source>
        <translation>未記錄：%1</translation>
    </message>
    <message>
        <source>%1; no new attempt starts</source>
        <translation>%1；不再開始新的嘗試</translation>
    </message>
    <message>
        <source>the attempt&apos;s process did not start</source>
        <translation>嘗試的處理程序沒有啟動</translation>
    </message>
    <message>
        <source>the attempt&apos;s process ended without a report</source>
        <translation>嘗試的處理程序結束時沒有回報</translation>
    </message>
    <message>
        <source>%1  %2  %3  image %4  writer %5  %6 %7</source>
        <translation>%1  %2  %3  映像檔 %4  燒錄器 %5  %6 %7</translation>
    </message>
    <message>
        <source>cannot wait for the session&apos;s events: %1</source>
        <translation>無法等待工作階段的事件：%1</translation>
    </message>
    <message>
        <source>the attempt on %1 had not ended %2 s after its report; it was ended</source>
        <translation>%1 上的嘗試在回報後 %2 秒仍未結束，已將其終止</translation>
    </message>
    <message>
        <source>the attempt&apos;s process %1</source>
        <translation>嘗試的處理程序%1</translation>
    </message>
</context>
<context>
    <name>CliDoctor</name>
    <message>
        <source>run udevadm control --reload-rules &amp;&amp; udevadm trigger, then plug the writer in again</source>
        <translation>執行 udevadm control --reload-rules &amp;&amp; udevadm trigger，然後重新插入燒錄器</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 未安裝</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 無法啟動：%2</translation>
    </message>
    <message>
        <source>%1 did not answer within 5 seconds</source>
        <translation>%1 在 5 秒內沒有回應</translation>
    </message>
    <message>
        <source>%1 ended by signal %2</source>
        <translation>%1 被訊號 %2 終止</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)</source>
        <translation>%1 失敗（結束狀態 %2）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>node %1: a simulated writer has no device node</source>
        <translation>節點 %1：模擬燒錄器沒有裝置節點</translation>
    </message>
    <message>
        <source>node %1 cannot be examined: %2</source>
        <translation>無法檢查節點 %1：%2</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may read and write it</source>
        <translation>節點 %1：擁有者 %2，權限 %3，ACL %4；%5 可以讀寫它</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may not read and write it: install %6 so that udev gives the user at the desk access, and plug the writer in again</source>
        <translation>節點 %1：擁有者 %2，權限 %3，ACL %4；%5 無法讀寫它：請安裝 %6，讓 udev 將存取權交給坐在電腦前的使用者，然後重新插入燒錄器</translation>
    </message>
    <message>
        <source>%1 masks the rule (empty file or link to /dev/null): remove it, then %2</source>
        <translation>%1 遮蔽了該規則（空檔案或指向 /dev/null 的連結）：請刪除它，再%2</translation>
    </message>
    <message>
        <source>%1 is installed: %2</source>
        <translation>%1 已安裝：%2</translation>
    </message>
    <message>
        <source>%1 is not installed where udev reads it (%2): copy it to /etc/udev/rules.d/ (see the user guide), then %3</source>
        <translation>%1 沒有安裝在 udev 讀取的位置（%2）：請將它複製到 /etc/udev/rules.d/（參閱使用者指南），再%3</translation>
    </message>
    <message>
        <source>uaccess tag: no writer node to ask udev about</source>
        <translation>uaccess 標籤：沒有可向 udev 查詢的燒錄器節點</translation>
    </message>
    <message>
        <source>uaccess tag of %1 not checked: %2</source>
        <translation>未檢查 %1 的 uaccess 標籤：%2</translation>
    </message>
    <message>
        <source>udev gave %1 the uaccess tag</source>
        <translation>udev 已為 %1 加上 uaccess 標籤</translation>
    </message>
    <message>
        <source>udev did not give %1 the uaccess tag: install %2, then %3</source>
        <translation>udev 沒有為 %1 加上 uaccess 標籤：請安裝 %2，再%3</translation>
    </message>
    <message>
        <source>seat session not checked: %1</source>
        <translation>未檢查座位工作階段：%1</translation>
    </message>
    <message>
        <source>session %1 of %2 is active at %3</source>
        <translation>%2 的工作階段 %1 在 %3 上為作用中</translation>
    </message>
    <message>
        <source>the sessions of %1 at a seat are not in the foreground: switch to it (uaccess gives the writer to the active session only)</source>
        <translation>%1 在座位上的工作階段不在前景：請切換過去（uaccess 只將燒錄器交給作用中的工作階段）</translation>
    </message>
    <message>
        <source>%1 has no session at a seat (a remote login does not count): log in at the machine itself, where uaccess gives the writer to the user at the desk</source>
        <translation>%1 在座位上沒有工作階段（遠端登入不算）：請在這台電腦前登入，uaccess 會將燒錄器交給坐在電腦前的使用者</translation>
    </message>
    <message>
        <source>interface %1: may be read and written</source>
        <translation>介面 %1：可以讀寫</translation>
    </message>
    <message>
        <source>interface %1: another program holds the writer; close it (another Quorlex, say)</source>
        <translation>介面 %1：另一個程式佔用著燒錄器；請關閉它（例如另一個 Quorlex）</translation>
    </message>
    <message>
        <source>interface %1: access denied; another program may hold the writer exclusively, or a security product blocks HID access: close it and plug the writer in again</source>
        <translation>介面 %1：存取遭拒；可能有另一個程式獨佔了燒錄器，或安全性軟體封鎖了 HID 存取：請關閉它，然後重新插入燒錄器</translation>
    </message>
    <message>
        <source>interface %1: gone; plug the writer in again</source>
        <translation>介面 %1：已消失；請重新插入燒錄器</translation>
    </message>
    <message>
        <source>interface %1: cannot be opened: %2</source>
        <translation>介面 %1：無法開啟：%2</translation>
    </message>
    <message>
        <source>interface %1: a simulated writer has no device</source>
        <translation>介面 %1：模擬燒錄器沒有裝置</translation>
    </message>
    <message>
        <source>Windows gives HID access to every user: no driver, rule or administrator right is needed</source>
        <translation>Windows 允許所有使用者存取 HID：不需要驅動程式、規則或系統管理員權限</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                         [--simulate[=OPTIONS]] [--firmware-dir DIR]
                         [--allow-stand-in-images]

Re-flashes every writer present and every writer plugged in later with the
image of a series, several at once, until --count attempts have ended or
Ctrl-C is pressed (running attempts finish; press it again to give them up).
A writer left plugged in is not re-flashed until it is plugged in again.

  --series NAME     the series, as for transform
  --jobs K          at most K attempts at a time (default: every writer present)
  --count N         end after N attempts
  --log FILE        append one CSV row per attempt to FILE (a regular file);
                    a FILE whose header is not this version&apos;s (an older
                    record) is not appended to: the session stops before
                    its first attempt
  --json            one JSON object per event on standard output
  --simulate[=...]  simulated writers, e.g. count=3,arrive=0:2:4
  --firmware-dir D  the maker&apos;s images from D (else QUORLEX_FIRMWARE_DIR, else
                    the FirmwareFolder setting); the image is checked once,
                    before the first attempt, and every attempt sends it
  --language CODE   the language of the texts for people; the record and
                    the JSON events stay as they are. CODE is one of:
                    %1
  --allow-stand-in-images
                    FOR TEST BENCHES ONLY: lets a stand-in image go to writers
                    reached through HID (emulated ones); never a default

Exit codes: 0 every attempt succeeded, 1 one failed or the log could not
be written (or holds another header), 2 usage error, 4 the series&apos; image
is a stand-in and the writers are reached through HID (nothing sent),
5 the image from the firmware folder was refused (nothing sent),
130 interrupted.
</source>
        <translation>用法：quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                        [--simulate[=OPTIONS]] [--firmware-dir DIR]
                        [--allow-stand-in-images]

以某個系列的韌體映像檔重新燒錄所有已連線的燒錄器及之後插入的每台燒錄器，
可同時進行多台，直到 --count 次嘗試結束或按下 Ctrl-C（進行中的嘗試會完成；
再按一次則放棄）。一直插著的燒錄器不會再次燒錄，除非重新插入。

  --series NAME     系列，與 transform 相同
  --jobs K          同時最多 K 次嘗試（預設：每台已連線的燒錄器）
  --count N         N 次嘗試後結束
  --log FILE        每次嘗試在 FILE（一般檔案）附加一行 CSV；
                    標頭不是本版本的 FILE（較舊的紀錄）不會被附加：
                    工作階段會在第一次嘗試前停止
  --json            每個事件在標準輸出上輸出一個 JSON 物件
  --simulate[=...]  模擬燒錄器，例如 count=3,arrive=0:2:4
  --firmware-dir D  使用 D 中廠商的韌體映像檔（否則用 QUORLEX_FIRMWARE_DIR，
                    再否則用 FirmwareFolder 設定）；映像檔在第一次嘗試前
                    檢查一次，每次嘗試都傳送它
  --language CODE   給人看的文字所用的語言（%1）；
                    紀錄與 JSON 事件維持不變
  --allow-stand-in-images
                    僅限測試台：允許將佔位映像檔傳送給透過 HID 連線的
                    燒錄器（由模擬器提供的燒錄器）；絕非預設值

結束代碼：0 每次嘗試都成功，1 有嘗試失敗或無法寫入紀錄（或紀錄的標頭不同），
2 用法錯誤，4 該系列的映像檔是佔位映像檔且燒錄器透過 HID 連線（未傳送），
5 韌體資料夾中的映像檔遭拒（未傳送），130 已中斷。
</translation>
    </message>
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
    <name>CliImageState</name>
    <message>
        <source>stand-in</source>
        <translation>佔位</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>已列出</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>已簽署</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未驗證</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒絕</translation>
    </message>
</context>
<context>
    <name>CliResult</name>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>no writer</source>
        <translation>無燒錄器</translation>
    </message>
    <message>
        <source>no-writer</source>
        <translation>無燒錄器</translation>
    </message>
    <message>
        <source>verify-failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>transfer-failed</source>
        <translation>傳輸失敗</translation>
    </message>
    <message>
        <source>unplugged</source>
        <translation>已拔除</translation>
    </message>
    <message>
        <source>stand-in-image</source>
        <translation>佔位映像檔</translation>
    </message>
    <message>
        <source>image-refused</source>
        <translation>映像檔遭拒</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Quorlex</source>
        <translation>Quorlex</translation>
    </message>
    <message>
        <source>Writer firmware transform</source>
        <translation>燒錄器韌體轉換</translation>
    </message>
    <message>
        <source>Re-flash a USB writer so that it serves another IC series</source>
        <translation>重新燒錄 USB 燒錄器的韌體，使其支援另一個 IC 系列</translation>
    </message>
    <message>
        <source>programmer;writer;firmware;flash;ISP;</source>
        <translation>燒錄器;燒錄;韌體;ISP;programmer;writer;firmware;flash;</translation>
    </message>
</context>
<context>
    <name>DevicePlaces</name>
    <message>
        <source>cannot reach the device manager (udev)</source>
        <translation>無法連線至裝置管理員（udev）</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是一般檔案</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符號連結</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 屬於另一位使用者</translation>
    </message>
    <message>
        <source>another program has kept %1 locked for %2 s; close it or try again</source>
        <translation>另一個程式已將 %1 鎖定 %2 秒；請關閉該程式或再試一次</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 為唯讀</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may have</source>
        <translation>%1 有 %2 位元組，超過映像檔允許的 %3 位元組</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 在讀取期間變更了</translation>
    </message>
</context>
<context>
    <name>Images</name>
    <message>
        <source>%1 is malformed: line %2 is not &quot;SHA256 (name) = hash&quot;</source>
        <translation>%1 格式錯誤：第 %2 行不是「SHA256 (name) = hash」</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 is not &quot;hash  name&quot; as sha256sum writes it</source>
        <translation>%1 格式錯誤：第 %2 行不是 sha256sum 寫出的「hash  name」格式</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 ends in a lone backslash</source>
        <translation>%1 格式錯誤：第 %2 行以單獨的反斜線結尾</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has an unknown escape in its name</source>
        <translation>%1 格式錯誤：第 %2 行的檔名中含有未知的跳脫序列</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has no SHA-256 of 64 hex digits</source>
        <translation>%1 格式錯誤：第 %2 行沒有 64 位十六進位數字的 SHA-256</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 names no file</source>
        <translation>%1 格式錯誤：第 %2 行沒有指定檔名</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 lists %3 a second time with another hash</source>
        <translation>%1 格式錯誤：第 %2 行再次列出 %3，但雜湊值不同</translation>
    </message>
    <message>
        <source>the firmware folder %1 is not a folder that can be read</source>
        <translation>韌體資料夾 %1 不是可讀取的資料夾</translation>
    </message>
    <message>
        <source>%1 is missing: this build takes only signed image folders</source>
        <translation>缺少 %1：此版本只接受已簽署的映像檔資料夾</translation>
    </message>
    <message>
        <source>%1 does not verify: %2</source>
        <translation>%1 驗證失敗：%2</translation>
    </message>
    <message>
        <source>%1 and its signature are missing: this build takes only signed image folders</source>
        <translation>缺少 %1 及其簽章：此版本只接受已簽署的映像檔資料夾</translation>
    </message>
    <message>
        <source>this build carries no image for %1</source>
        <translation>此版本未附帶 %1 的映像檔</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 遭拒絕：%2</translation>
    </message>
    <message>
        <source>%1 is not listed in %2</source>
        <translation>%1 未列在 %2 中</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that %4 lists</source>
        <translation>%1 的 SHA-256 為 %2，而不是 %4 中列出的 %3</translation>
    </message>
    <message>
        <source>no firmware file for resource %1</source>
        <translation>資源 %1 沒有韌體檔案</translation>
    </message>
    <message>
        <source>firmware file %1</source>
        <translation>韌體檔案 %1</translation>
    </message>
    <message>
        <source>firmware file %1 is empty</source>
        <translation>韌體檔案 %1 是空的</translation>
    </message>
    <message>
        <source>%1 is an ELF file: give the raw binary image</source>
        <translation>%1 是 ELF 檔案：請提供原始二進位映像檔</translation>
    </message>
    <message>
        <source>%1 is a UF2 file: give the raw binary image</source>
        <translation>%1 是 UF2 檔案：請提供原始二進位映像檔</translation>
    </message>
    <message>
        <source>%1 is an Intel HEX file: give the raw binary image</source>
        <translation>%1 是 Intel HEX 檔案：請提供原始二進位映像檔</translation>
    </message>
    <message>
        <source>%1 is a Motorola S-record file: give the raw binary image</source>
        <translation>%1 是 Motorola S-record 檔案：請提供原始二進位映像檔</translation>
    </message>
    <message>
        <source>stand-in</source>
        <translation>佔位映像檔</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>已列出</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>已簽署</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未驗證</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 是空的</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may hold</source>
        <translation>%1 有 %2 位元組，超過映像檔最多允許的 %3 位元組</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes: too short for a flash image&apos;s vector table</source>
        <translation>%1 只有 %2 位元組：不足以容納快閃記憶體映像檔的向量表</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its first word %2 is no initial stack pointer in SRAM (0x20000000 and up)</source>
        <translation>%1 不是原始快閃記憶體映像檔：其第一個字組 %2 不是位於 SRAM（0x20000000 以上）的初始堆疊指標</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its second word %2 is no reset handler (the Thumb bit is clear)</source>
        <translation>%1 不是原始快閃記憶體映像檔：其第二個字組 %2 不是重設處理常式（Thumb 位元未設定）</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its reset handler %2 lies outside its %3 bytes</source>
        <translation>%1 不是原始快閃記憶體映像檔：其重設處理常式 %2 位於其 %3 位元組之外</translation>
    </message>
    <message>
        <source>This build carries no firmware for %1: its built-in image is a stand-in. Give the maker&apos;s images: choose their folder with &quot;Firmware folder...&quot; in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR.</source>
        <translation>此版本未附帶 %1 的韌體：其內建映像檔只是佔位映像檔。請提供廠商的映像檔：在視窗選單中以「韌體資料夾...」選擇其所在資料夾，或以 --firmware-dir 或 QUORLEX_FIRMWARE_DIR 指定。</translation>
    </message>
    <message>
        <source>no image with resource id %1 in this build</source>
        <translation>此版本中沒有資源 ID 為 %1 的映像檔</translation>
    </message>
    <message>
        <source>the image with resource id %1 cannot be loaded</source>
        <translation>無法載入資源 ID 為 %1 的映像檔</translation>
    </message>
    <message>
        <source>no IC series at position %1</source>
        <translation>位置 %1 沒有 IC 系列</translation>
    </message>
    <message>
        <source>the application-data folder cannot be determined or created</source>
        <translation>無法確定或建立應用程式資料資料夾</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the image was prepared</source>
        <translation>準備映像檔期間，%1 遭另一個程式修改</translation>
    </message>
    <message>
        <source>the prepared image of %1</source>
        <translation>%1 準備好的映像檔</translation>
    </message>
    <message>
        <source>%1 was refused</source>
        <translation>%1 遭拒絕</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, which no image may hold</source>
        <translation>%1 有 %2 位元組，任何映像檔都不允許這個大小</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that was checked</source>
        <translation>%1 的 SHA-256 為 %2，而不是經過檢查的 %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>the trusted public key has more than one key line</source>
        <translation>受信任的公開金鑰有不止一行金鑰</translation>
    </message>
    <message>
        <source>the trusted public key is not a minisign public key</source>
        <translation>受信任的公開金鑰不是 minisign 公開金鑰</translation>
    </message>
    <message>
        <source>the trusted public key is not an Ed25519 minisign key</source>
        <translation>受信任的公開金鑰不是 Ed25519 minisign 金鑰</translation>
    </message>
    <message>
        <source>the signature library could not start</source>
        <translation>簽章程式庫無法啟動</translation>
    </message>
    <message>
        <source>it is not a minisign signature file</source>
        <translation>它不是 minisign 簽章檔案</translation>
    </message>
    <message>
        <source>its signature algorithm is unknown</source>
        <translation>其簽章演算法不明</translation>
    </message>
    <message>
        <source>it was made with key %1, not with the trusted key %2</source>
        <translation>它是以金鑰 %1 簽署的，而不是受信任的金鑰 %2</translation>
    </message>
    <message>
        <source>its signature does not match the signed file</source>
        <translation>其簽章與已簽署的檔案不符</translation>
    </message>
    <message>
        <source>its trusted comment was changed after signing</source>
        <translation>其受信任註解在簽署後遭修改</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex 命令列</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation>它是管道，不是一般檔案</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>它是裝置，不是一般檔案</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>它是區塊裝置，不是一般檔案</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>它是通訊端，不是一般檔案</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>它是資料夾，不是一般檔案</translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation>它是區塊裝置</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是資料夾</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>它為唯讀</translation>
    </message>
    <message>
        <source>it is a pipe that no program reads</source>
        <translation>它是沒有程式讀取的管道</translation>
    </message>
    <message>
        <source>it was deleted or moved away while watch ran</source>
        <translation>它在 watch 執行期間遭刪除或移走</translation>
    </message>
    <message>
        <source>it cannot be found again: %1</source>
        <translation>再也找不到它：%1</translation>
    </message>
    <message>
        <source>it was moved away or replaced by another file while watch ran</source>
        <translation>它在 watch 執行期間遭移走或被另一個檔案取代</translation>
    </message>
    <message>
        <source>it was deleted while watch ran</source>
        <translation>它在 watch 執行期間遭刪除</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2</source>
        <translation>無法寫入追蹤 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2; the trace is incomplete</source>
        <translation>無法寫入追蹤 %1：%2；追蹤不完整</translation>
    </message>
    <message>
        <source>not open</source>
        <translation>未開啟</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>size</source>
        <translation>讀取大小</translation>
    </message>
    <message>
        <source>write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>flush to disk</source>
        <translation>排清至磁碟</translation>
    </message>
</context>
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
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex：%1
請參閱「quorlex --help」。
</translation>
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
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a control character</source>
        <translation>%1 的值含有控制字元</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made: %2</source>
        <translation>無法建立 %1 所在的資料夾：%2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>無法取代 %1：%2</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>環境變數 %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 中的 %1</translation>
    </message>
    <message>
        <source>%1 is not an http or https address: %2</source>
        <translation>%1 不是 http 或 https 網址：%2</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>empty item in simulator options &quot;%1&quot;</source>
        <translation>模擬器選項「%1」中有空項目</translation>
    </message>
    <message>
        <source>bad value &quot;%1&quot; for simulator option &quot;%2&quot;</source>
        <translation>模擬器選項「%2」的值「%1」無效</translation>
    </message>
    <message>
        <source>unknown simulator option &quot;%1&quot;</source>
        <translation>未知的模擬器選項「%1」</translation>
    </message>
    <message>
        <source>simulator option &quot;arrive&quot; gives %1 times for count=%2 writers</source>
        <translation>模擬器選項「arrive」給了 %1 個時間，但 count=%2 台燒錄器</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; names no writer (count=%3)</source>
        <translation>模擬器選項「%1=%2」沒有對應的燒錄器（count=%3）</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=0&quot; can never fire: packet numbers start at 1</source>
        <translation>模擬器選項「%1=0」永遠不會觸發：封包編號從 1 開始</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; can never fire: the tool&apos;s packets carry odd numbers (even ones only after the first sync timed out, as with silent=1)</source>
        <translation>模擬器選項「%1=%2」永遠不會觸發：本工具的封包使用奇數編號（只有在第一次同步逾時後才會出現偶數，例如 silent=1）</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Ver %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>--base-url is not an http or https address: %1</source>
        <translation>--base-url 不是 http 或 https 網址：%1</translation>
    </message>
    <message>
        <source>%1: Ver %2  %3</source>
        <translation>%1：版本 %2  %3</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1：找不到</translation>
    </message>
    <message>
        <source>%1 of %2 packages not found under %3</source>
        <translation>在 %3 下找不到 %1 個套件（共 %2 個）</translation>
    </message>
</context>
<context>
    <name>Win32Window</name>
    <message>
        <source>Jump</source>
        <translation>跳至</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>IC Serial:</source>
        <translation>IC 系列:</translation>
    </message>
    <message>
        <source>Connection Check</source>
        <translation>連線檢查</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>將視窗最小化</translation>
    </message>
    <message>
        <source>Close Quorlex</source>
        <translation>關閉 Quorlex</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Show the software updates</source>
        <translation>顯示軟體更新</translation>
    </message>
    <message>
        <source>Back to the connection check</source>
        <translation>返回連線檢查</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>連線狀態</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Firmware folder...</source>
        <translation>韌體資料夾(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;About Quorlex...</source>
        <translation>關於 Quorlex(&amp;A)...</translation>
    </message>
    <message>
        <source>Unplug simulated writer</source>
        <translation>拔除模擬燒錄器</translation>
    </message>
    <message>
        <source>Plug in simulated writer</source>
        <translation>插入模擬燒錄器</translation>
    </message>
    <message>
        <source>Firmware folder</source>
        <translation>韌體資料夾</translation>
    </message>
    <message>
        <source>ZK37E Writer Software </source>
        <translation>ZK37E 燒錄器軟體 </translation>
    </message>
    <message>
        <source>ZK37E IDE Software </source>
        <translation>ZK37E IDE 軟體 </translation>
    </message>
    <message>
        <source>ZK31 IDE Software </source>
        <translation>ZK31 IDE 軟體 </translation>
    </message>
    <message>
        <source>ZK32 IDE Software </source>
        <translation>ZK32 IDE 軟體 </translation>
    </message>
    <message>
        <source>ZK33 IDE Software </source>
        <translation>ZK33 IDE 軟體 </translation>
    </message>
    <message>
        <source>ZK34 IDE Software </source>
        <translation>ZK34 IDE 軟體 </translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>下載 %1</translation>
    </message>
    <message>
        <source>About Quorlex</source>
        <translation>關於 Quorlex</translation>
    </message>
    <message>
        <source>Quorlex, Version 1.2</source>
        <translation>Quorlex，版本 1.2</translation>
    </message>
    <message>
        <source>Writer firmware transform tool</source>
        <translation>燒錄器韌體轉換工具</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>映像檔</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>作業系統記憶體
或資源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的檔案。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路徑。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>作業系統拒絕
存取指定的檔案。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>記憶體不足，無法完成操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 檔案無效
（不是 Win32 .EXE 或 .EXE 映像有錯誤）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>發生共用違規。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>檔名關聯
不完整或無效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>由於要求逾時，
DDE 交易無法完成。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 交易失敗。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>由於正在處理其他 DDE 交易，
DDE 交易無法完成。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>沒有與指定副檔名
關聯的應用程式。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的動態連結程式庫。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>發生不明錯誤（%1）。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>無法開啟超連結：

%1</translation>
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
