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
已找到位於 %1 的燒錄器，但無法開啟：%2。請安裝 %3（請參閱使用者指南），然後重新插入燒錄器。</translation>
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
        <translation>替代映像檔</translation>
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
        <translation>此版本未附帶 %1 的韌體：其內建映像檔只是替代映像檔。請提供廠商的映像檔：在視窗選單中以「韌體資料夾...」選擇其所在資料夾，或以 --firmware-dir 或 QUORLEX_FIRMWARE_DIR 指定。</translation>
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
        <translation>%1 的已準備映像檔</translation>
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
        <translation>發生不明錯誤 (%1)。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>無法開啟超連結：

%1</translation>
    </message>
</context>
</TS>
