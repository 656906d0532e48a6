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
</context>
</TS>
