<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Win32Window</name>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex：%1
請嘗試執行「quorlex --help」。
</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳至</translation>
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
</TS>
