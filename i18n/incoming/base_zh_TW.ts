<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>重新燒寫 USB 燒錄器的韌體，使其支援另一個 IC 系列</translation>
    </message>
    <message>
        <source>programmer;writer;firmware;flash;ISP;</source>
        <translation>燒錄器;燒錄;韌體;ISP;programmer;writer;firmware;flash;</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex 命令列</translation>
    </message>
</context>
</TS>
