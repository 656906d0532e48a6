<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>被訊號 %1 終止</translation>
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
</TS>
