<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Desktop</name>
    <message>
        <source>Quorlex</source>
        <translation>Quorlex</translation>
    </message>
    <message>
        <source>Writer firmware transform</source>
        <translation>烧录器固件转换</translation>
    </message>
    <message>
        <source>Re-flash a USB writer so that it serves another IC series</source>
        <translation>重新烧写 USB 烧录器的固件，使其支持另一个 IC 系列</translation>
    </message>
    <message>
        <source>programmer;writer;firmware;flash;ISP;</source>
        <translation>烧录器;编程器;固件;烧写;ISP;programmer;writer;firmware;flash;</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex 命令行</translation>
    </message>
</context>
</TS>
