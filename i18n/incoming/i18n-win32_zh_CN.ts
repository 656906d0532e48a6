<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Win32Window</name>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex：%1
请尝试运行“quorlex --help”。
</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳转</translation>
    </message>
</context>
</TS>
