<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Win32Window</name>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex: %1
Weitere Informationen mit „quorlex --help“.
</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
</context>
</TS>
