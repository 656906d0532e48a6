<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QtWindow</name>
    <message>
        <source>--language needs a language code</source>
        <translation>--language braucht einen Sprachcode</translation>
    </message>
    <message>
        <source>--language: no language %1 (one of %2)</source>
        <translation>--language: keine Sprache %1 (eine von %2)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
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
  --language CODE       show the window in this language (en, zh_CN,
                        zh_TW, ja, de) instead of the one chosen in the
                        window menu or the system&apos;s
  --help                show this text
  --version             show the version

The maker&apos;s firmware images (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
zk37e.bin) are taken from the folder named by QUORLEX_FIRMWARE_DIR=DIR, else
from the one chosen with &quot;Firmware folder...&quot; in the window menu. A series
the folder lacks keeps its built-in image, a stand-in that is never sent to
a writer reached through USB.
</source>
        <translation>Aufruf: quorlex [--simulate[=OPTIONEN]] [--language CODE]
Programmiert das USB-Programmiergerät über seinen Bootloader neu, damit es
eine andere IC-Baureihe bedient: verbinden, IC-Baureihe wählen, „Umwandeln“
drücken.

  --simulate[=OPTIONEN] das simulierte Programmiergerät statt USB verwenden;
                        F8 oder das Fenstermenü zieht es ab und steckt es
                        wieder an. OPTIONEN sind durch Kommas getrennte
                        SCHLÜSSEL=WERT-Angaben: version, devid, config0,
                        config1, delay (ms je Antwort), spoil, short,
                        stale, silent, unplug (Paketnummern), writer,
                        absent, count, trace=DATEI
  --language CODE       das Fenster in dieser Sprache zeigen (en, zh_CN,
                        zh_TW, ja, de) statt in der im Fenstermenü
                        gewählten oder der des Systems
  --help                diesen Text zeigen
  --version             die Version zeigen

Die Firmware-Abbilder des Herstellers (zk31a.bin, zk32a.bin, zk34a.bin,
zk36a.bin, zk37e.bin) werden aus dem Ordner in QUORLEX_FIRMWARE_DIR=ORDNER
genommen, sonst aus dem mit „Firmware-Ordner...“ im Fenstermenü gewählten.
Eine Baureihe, die dem Ordner fehlt, behält ihr eingebautes Abbild, einen
Platzhalter, der nie an ein über USB erreichtes Programmiergerät geht.
</translation>
    </message>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex: %1
Siehe „quorlex --help“.
</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language could not be remembered: %1</source>
        <translation>Die Sprache konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Quorlex shows the language you chose the next time it starts.</source>
        <translation>Quorlex zeigt die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>WindowImages</name>
    <message>
        <source>built in</source>
        <translation>eingebaut</translation>
    </message>
    <message>
        <source>Built into this program</source>
        <translation>In dieses Programm eingebaut</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>Signed with the key %1</source>
        <translation>Signiert mit dem Schlüssel %1</translation>
    </message>
    <message>
        <source>The firmware folder could not be remembered: %1</source>
        <translation>Der Firmware-Ordner konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 names the firmware folder %2, which is used before the one chosen here.</source>
        <translation>%1 nennt den Firmware-Ordner %2, der vor dem hier gewählten verwendet wird.</translation>
    </message>
</context>
</TS>
