<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: quorlex-cli COMMAND [OPTIONS]

Commands:
  list                     the writers present (path, vendor:product)
  info                     connect and show the boot loader&apos;s version byte,
                           device id and configuration words
  transform --series NAME  re-flash the writer with the image of a series:
                           &quot;ZK31A&quot;, &quot;ZK32A, ZK33A&quot; (or ZK32A, ZK33A), &quot;ZK34A&quot;,
                           &quot;ZK36A&quot;, &quot;ZK37E&quot;, or its position 0 to 4
  transform --all ...      re-flash every writer present at once, one process
                           each, and print a summary table
  images                   the image of each series: its source, size, sum,
                           SHA-256 and state (stand-in, listed, signed,
                           unverified, refused and why); nothing is sent
  watch --series NAME ...  re-flash every writer present or plugged in later,
                           one process each, with a CSV record (--log FILE);
                           see &apos;quorlex-cli watch --help&apos;
  updates                  scan the maker&apos;s pages for software versions
  doctor                   check why a writer cannot be opened (device node,
                           udev rule, seat session, library versions)

Options:
  --device PATH            use the writer at PATH only
  --simulate[=OPTIONS]     use the simulated writer; OPTIONS are KEY=VALUE
                           pairs such as version=34,spoil=7,delay=2
  --trace FILE             record every report in both directions to FILE
                           (a file, or a pipe that a program reads)
  --json                   (list, info, transform, images, updates) one JSON
                           document on standard output instead of the text
  --progress=json          (transform) one JSON line per progress step on
                           standard error
  --firmware-dir DIR       (transform, images) the maker&apos;s images from DIR
                           (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
                           zk37e.bin; a series without its file keeps the
                           built-in image); else QUORLEX_FIRMWARE_DIR, else
                           the FirmwareFolder setting. Checked before anything
                           is sent (SHA256SUMS, its signature: man quorlex-cli)
  --allow-stand-in-images  (transform) FOR TEST BENCHES ONLY: lets a stand-in
                           image go to a writer reached through HID (an
                           emulated one). Never a default; a real writer given
                           a stand-in is left without working firmware
  --base-url URL           (updates) the site to scan instead of the setting
  --language CODE          the language of the texts for people (else the
                           Language setting, else the system&apos;s); what
                           machines read stays as it is. CODE is one of:
                           %1
  --help                   this text
  --version                the program&apos;s version

Exit codes: 0 success, 1 transfer or verification failed, 2 usage error,
3 no writer found, 4 the series&apos; image is a stand-in and the writer is
reached through HID: nothing was sent (doctor: a writer found but none can
be opened), 5 an image from the firmware folder was refused: nothing was
sent (images: one of them is refused).
</source>
        <translation>Aufruf: quorlex-cli BEFEHL [OPTIONEN]

Befehle:
  list                     die vorhandenen Programmiergeräte (Pfad,
                           Hersteller:Produkt)
  info                     verbinden und das Versionsbyte, die Geräte-ID und
                           die Konfigurationswörter des Bootloaders zeigen
  transform --series NAME  das Programmiergerät mit dem Firmware-Abbild einer
                           Baureihe neu beschreiben: &quot;ZK31A&quot;, &quot;ZK32A, ZK33A&quot;
                           (oder ZK32A, ZK33A), &quot;ZK34A&quot;, &quot;ZK36A&quot;, &quot;ZK37E&quot; oder
                           ihre Position 0 bis 4
  transform --all ...      alle vorhandenen Programmiergeräte zugleich neu
                           beschreiben, je ein Prozess, mit einer Übersicht
  images                   das Abbild jeder Baureihe: Quelle, Größe, Prüfsumme,
                           SHA-256 und Status (Platzhalter, gelistet,
                           signiert, ungeprüft, abgelehnt und warum); es wird
                           nichts gesendet
  watch --series NAME ...  alle vorhandenen und später eingesteckten
                           Programmiergeräte neu beschreiben, je ein Prozess,
                           mit CSV-Protokoll (--log FILE); siehe
                           „quorlex-cli watch --help“
  updates                  die Seiten des Herstellers nach Softwareversionen
                           durchsuchen
  doctor                   prüfen, warum sich ein Programmiergerät nicht öffnen
                           lässt (Geräteknoten, udev-Regel, Sitzung am
                           Arbeitsplatz, Bibliotheksversionen)

Optionen:
  --device PATH            nur das Programmiergerät unter PATH verwenden
  --simulate[=OPTIONS]     das simulierte Programmiergerät verwenden; OPTIONS
                           sind KEY=VALUE-Paare wie version=34,spoil=7,delay=2
  --trace FILE             jeden Bericht in beide Richtungen in FILE
                           aufzeichnen (eine Datei oder eine Pipe, die ein
                           Programm liest)
  --json                   (list, info, transform, images, updates) ein
                           JSON-Dokument statt des Textes auf der
                           Standardausgabe
  --progress=json          (transform) eine JSON-Zeile je Fortschrittsschritt
                           auf der Standardfehlerausgabe
  --firmware-dir DIR       (transform, images) die Abbilder des Herstellers aus
                           DIR (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
                           zk37e.bin; eine Baureihe ohne ihre Datei behält das
                           eingebaute Abbild); sonst QUORLEX_FIRMWARE_DIR, sonst
                           die Einstellung FirmwareFolder. Vor dem Senden
                           geprüft (SHA256SUMS, seine Signatur: man quorlex-cli)
  --allow-stand-in-images  (transform) NUR FÜR TESTAUFBAUTEN: lässt ein
                           Platzhalter-Abbild an ein über HID erreichtes
                           (emuliertes) Programmiergerät gehen. Nie
                           voreingestellt; ein echtes Programmiergerät mit
                           einem Platzhalter bleibt ohne funktionierende
                           Firmware
  --base-url URL           (updates) die zu durchsuchende Seite statt der
                           Einstellung
  --language CODE          die Sprache der Texte für Menschen (sonst die
                           Einstellung Language, sonst die des Systems); was
                           Maschinen lesen, bleibt gleich. CODE ist eines von:
                           %1
  --help                   dieser Text
  --version                die Version des Programms

Exit-Codes: 0 Erfolg, 1 Übertragung oder Prüfung fehlgeschlagen,
2 Aufruffehler, 3 kein Programmiergerät gefunden, 4 das Abbild der Baureihe
ist ein Platzhalter und das Programmiergerät wird über HID erreicht: nichts
gesendet (doctor: ein Programmiergerät gefunden, aber keines lässt sich öffnen),
5 ein Abbild aus dem Firmware-Ordner wurde abgelehnt: nichts gesendet (images:
eines davon ist abgelehnt).
</translation>
    </message>
</context>
<context>
    <name>QtWindow</name>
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
  --language CODE       show the window in this language instead of the
                        one chosen in the window menu or the system&apos;s;
                        CODE is one of: %1
  --help                show this text
  --version             show the version

The maker&apos;s firmware images (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,
zk37e.bin) are taken from the folder named by QUORLEX_FIRMWARE_DIR=DIR, else
from the one chosen with &quot;Firmware folder...&quot; in the window menu. A series
the folder lacks keeps its built-in image, a stand-in that is never sent to
a writer reached through USB.
</source>
        <translation>Aufruf: quorlex [--simulate[=OPTIONEN]] [--language CODE]
Beschreibt das USB-Programmiergerät über seinen Bootloader neu, damit es
eine andere IC-Baureihe bedient: verbinden, IC-Baureihe wählen, „Umwandeln“
drücken.

  --simulate[=OPTIONEN] das simulierte Programmiergerät statt USB verwenden;
                        F8 oder das Fenstermenü zieht es ab und steckt es
                        wieder ein. OPTIONEN sind durch Kommas getrennte
                        SCHLÜSSEL=WERT-Angaben: version, devid, config0,
                        config1, delay (ms je Antwort), spoil, short,
                        stale, silent, unplug (Paketnummern), writer,
                        absent, count, trace=DATEI
  --language CODE       das Fenster in dieser Sprache zeigen statt in der im
                        Fenstermenü gewählten oder der des Systems; CODE ist
                        eines von: %1
  --help                diesen Text zeigen
  --version             die Version zeigen

Die Firmware-Abbilder des Herstellers (zk31a.bin, zk32a.bin, zk34a.bin,
zk36a.bin, zk37e.bin) werden aus dem Ordner in QUORLEX_FIRMWARE_DIR=ORDNER
genommen, sonst aus dem mit „Firmware-Ordner...“ im Fenstermenü gewählten.
Eine Baureihe, die dem Ordner fehlt, behält ihr eingebautes Abbild, einen
Platzhalter, der nie an ein über USB erreichtes Programmiergerät geht.
</translation>
    </message>
</context>
<context>
    <name>Window</name>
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
</TS>
