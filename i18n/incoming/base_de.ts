<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Desktop</name>
    <message>
        <source>Quorlex</source>
        <translation>Quorlex</translation>
    </message>
    <message>
        <source>Writer firmware transform</source>
        <translation>Firmware-Umwandlung für Programmiergeräte</translation>
    </message>
    <message>
        <source>Re-flash a USB writer so that it serves another IC series</source>
        <translation>Ein USB-Programmiergerät neu flashen, damit es eine andere IC-Baureihe bedient</translation>
    </message>
    <message>
        <source>programmer;writer;firmware;flash;ISP;</source>
        <translation>Programmiergerät;Programmer;Firmware;Flashen;Brenner;ISP;writer;flash;</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex-Befehlszeile</translation>
    </message>
</context>
</TS>
