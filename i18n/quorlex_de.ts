<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Boxes</name>
    <message>
        <source>No Source</source>
        <translation>Keine Quelle</translation>
    </message>
    <message>
        <source>The image could not be prepared: %1.</source>
        <translation>Das Firmware-Abbild konnte nicht vorbereitet werden: %1.</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>Zeitüberschreitung!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>ein anderes Programm verwendet es</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>No such USB device</source>
        <translation>USB-Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Close the program that is using it and try again.</source>
        <translation>USB-Gerät nicht gefunden
Das Programmiergerät unter %1 wurde gefunden, lässt sich aber nicht öffnen: %2. Schließen Sie das Programm, das es verwendet, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Install %3 (see the user guide) and plug the writer in again.</source>
        <translation>USB-Gerät nicht gefunden
Das Programmiergerät unter %1 wurde gefunden, lässt sich aber nicht öffnen: %2. Installieren Sie %3 (siehe Benutzerhandbuch) und stecken Sie das Programmiergerät erneut ein.</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Plug the writer in again; quorlex-cli doctor tells more.</source>
        <translation>USB-Gerät nicht gefunden
Das Programmiergerät unter %1 wurde gefunden, lässt sich aber nicht öffnen: %2. Stecken Sie das Programmiergerät erneut ein; Näheres zeigt quorlex-cli doctor.</translation>
    </message>
    <message>
        <source>The image of this series is not the one that was checked; choose the series again.</source>
        <translation>Das Firmware-Abbild dieser Baureihe ist nicht das geprüfte; wählen Sie die Baureihe erneut.</translation>
    </message>
    <message>
        <source>The image of %1 is not the one that was checked; choose the series again.</source>
        <translation>Das Firmware-Abbild von %1 ist nicht das geprüfte; wählen Sie die Baureihe erneut.</translation>
    </message>
    <message>
        <source>Verification failed: the writer did not report its checksum (image checksum %1).</source>
        <translation>Prüfung fehlgeschlagen: Das Programmiergerät hat seine Prüfsumme nicht gemeldet (Prüfsumme des Abbilds %1).</translation>
    </message>
    <message>
        <source>Verification failed: the writer&apos;s checksum %1 differs from the image&apos;s checksum %2.</source>
        <translation>Prüfung fehlgeschlagen: Die Prüfsumme %1 des Programmiergeräts weicht von der Prüfsumme %2 des Abbilds ab.</translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation>Übertragung erfolgreich!</translation>
    </message>
    <message>
        <source>Please choose [IC Serial]!</source>
        <translation>Bitte wählen Sie die [Baureihe]!</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>unbekannte Sprache „%1“; verfügbar sind: %2</translation>
    </message>
    <message>
        <source>no writer found (0416:a316): check the cable, and tie the update pin to ground before plugging the writer in</source>
        <translation>kein Programmiergerät gefunden (0416:a316): Prüfen Sie das Kabel, und legen Sie den Update-Pin auf Masse, bevor Sie das Programmiergerät einstecken</translation>
    </message>
    <message>
        <source>writer %1 can be opened</source>
        <translation>Programmiergerät %1 lässt sich öffnen</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; close that program and try again</source>
        <translation>Programmiergerät %1 wurde gefunden, lässt sich aber nicht öffnen: %2; schließen Sie das andere Programm, und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: permission denied; install %2 (see the user guide) and plug the writer in again</source>
        <translation>Programmiergerät %1 wurde gefunden, lässt sich aber nicht öffnen: keine Berechtigung; installieren Sie %2 (siehe Benutzerhandbuch), und stecken Sie das Programmiergerät erneut ein</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; plug the writer in again</source>
        <translation>Programmiergerät %1 wurde gefunden, lässt sich aber nicht öffnen: %2; stecken Sie das Programmiergerät erneut ein</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>Qt %1 (the window&apos;s toolkit)</source>
        <translation>Qt %1 (das Toolkit des Fensters)</translation>
    </message>
    <message>
        <source>Qt not used: built without the window</source>
        <translation>Qt nicht verwendet: ohne Fenster gebaut</translation>
    </message>
    <message>
        <source>built in</source>
        <translation>eingebaut</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (Schlüssel %2)</translation>
    </message>
    <message>
        <source>the %1 setting</source>
        <translation>der Einstellung %1</translation>
    </message>
    <message>
        <source>none (the built-in images)</source>
        <translation>keiner (die eingebauten Firmware-Abbilder)</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (aus %2)</translation>
    </message>
    <message>
        <source>configured (SHA256SUMS must be signed with it)</source>
        <translation>eingerichtet (SHA256SUMS muss damit signiert sein)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Firmware folder:</source>
        <translation>Firmware-Ordner:</translation>
    </message>
    <message>
        <source>Trusted key:</source>
        <translation>Vertrauenswürdiger Schlüssel:</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>BAUREIHE</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>PRÜFSUMME</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>QUELLE</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
    <message>
        <source>A stand-in is no firmware: it is never sent to a writer reached through the system&apos;s HID.</source>
        <translation>Ein Platzhalter ist keine Firmware: Er wird nie an ein Programmiergerät gesendet, das über das HID des Systems erreicht wird.</translation>
    </message>
    <message>
        <source>permission denied; %1</source>
        <translation>keine Berechtigung; %1</translation>
    </message>
    <message>
        <source>(found but cannot open: %1)</source>
        <translation>(gefunden, lässt sich aber nicht öffnen: %1)</translation>
    </message>
    <message>
        <source>No writer found.</source>
        <translation>Kein Programmiergerät gefunden.</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli --help&apos;.</source>
        <translation>Siehe „quorlex-cli --help“.</translation>
    </message>
    <message>
        <source>--progress takes =json</source>
        <translation>--progress erlaubt nur =json</translation>
    </message>
    <message>
        <source>--firmware-dir needs a folder</source>
        <translation>--firmware-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>transform needs --series NAME</source>
        <translation>transform braucht --series NAME</translation>
    </message>
    <message>
        <source>--series belongs to transform</source>
        <translation>--series gehört zu transform</translation>
    </message>
    <message>
        <source>--base-url belongs to updates</source>
        <translation>--base-url gehört zu updates</translation>
    </message>
    <message>
        <source>--json belongs to list, info, transform and updates</source>
        <translation>--json gehört zu list, info, transform und updates</translation>
    </message>
    <message>
        <source>--progress belongs to transform</source>
        <translation>--progress gehört zu transform</translation>
    </message>
    <message>
        <source>--firmware-dir belongs to transform and images</source>
        <translation>--firmware-dir gehört zu transform und images</translation>
    </message>
    <message>
        <source>--all belongs to transform</source>
        <translation>--all gehört zu transform</translation>
    </message>
    <message>
        <source>--allow-stand-in-images belongs to transform and watch</source>
        <translation>--allow-stand-in-images gehört zu transform und watch</translation>
    </message>
    <message>
        <source>a prepared image belongs to transform</source>
        <translation>ein vorbereitetes Abbild gehört zu transform</translation>
    </message>
    <message>
        <source>images takes no writer options</source>
        <translation>images erlaubt keine Optionen für Programmiergeräte</translation>
    </message>
    <message>
        <source>--all and --device exclude each other</source>
        <translation>--all und --device schließen einander aus</translation>
    </message>
    <message>
        <source>--trace records one writer; it cannot be used with --all</source>
        <translation>--trace zeichnet ein Programmiergerät auf; es lässt sich nicht mit --all verwenden</translation>
    </message>
    <message>
        <source>a prepared image needs its SHA-256, and the SHA-256 its image</source>
        <translation>ein vorbereitetes Abbild braucht seine SHA-256 und die SHA-256 ihr Abbild</translation>
    </message>
    <message>
        <source>a prepared image is for one writer&apos;s process of transform --all</source>
        <translation>ein vorbereitetes Abbild ist für den Prozess eines Programmiergeräts von transform --all</translation>
    </message>
    <message>
        <source>the image of %1 could not be prepared: %2</source>
        <translation>das Firmware-Abbild von %1 ließ sich nicht vorbereiten: %2</translation>
    </message>
    <message>
        <source>the catalog has no bytes for it</source>
        <translation>der Katalog hat keine Daten dafür</translation>
    </message>
    <message>
        <source>Writer:</source>
        <translation>Programmiergerät:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Device id:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>updates takes no writer options</source>
        <translation>updates erlaubt keine Optionen für Programmiergeräte</translation>
    </message>
    <message>
        <source>unknown series &quot;%1&quot;</source>
        <translation>unbekannte Baureihe „%1“</translation>
    </message>
    <message>
        <source>a trace records one writer; it cannot be used with --all</source>
        <translation>ein Mitschnitt zeichnet ein Programmiergerät auf; er lässt sich nicht mit --all verwenden</translation>
    </message>
    <message>
        <source>install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again</source>
        <translation>installieren Sie die udev-Regeldatei 60-quorlex.rules (siehe README), und stecken Sie das Programmiergerät erneut ein</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: access denied</source>
        <translation>ein Programmiergerät wurde gefunden, lässt sich aber nicht öffnen: Zugriff verweigert</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: permission denied; %1</source>
        <translation>ein Programmiergerät wurde gefunden, lässt sich aber nicht öffnen: keine Berechtigung; %1</translation>
    </message>
    <message>
        <source>the writer&apos;s boot loader did not complete the handshake</source>
        <translation>der Bootloader des Programmiergeräts hat den Verbindungsaufbau nicht abgeschlossen</translation>
    </message>
    <message>
        <source>the transform was refused: %1</source>
        <translation>die Umwandlung wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>the download failed at %1%; the writer keeps its boot loader, try again</source>
        <translation>die Übertragung ist bei %1% fehlgeschlagen; das Programmiergerät behält seinen Bootloader, versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 (the download failed at %2%)</source>
        <translation>%1 (die Übertragung ist bei %2% fehlgeschlagen)</translation>
    </message>
    <message>
        <source>cannot find a temporary folder for the session&apos;s image: %1</source>
        <translation>kein temporärer Ordner für das Abbild der Sitzung zu finden: %1</translation>
    </message>
    <message>
        <source>cannot make a private folder in %1: %2</source>
        <translation>in %1 lässt sich kein privater Ordner anlegen: %2</translation>
    </message>
    <message>
        <source>the session&apos;s image %1 is not the one that was checked (its SHA-256 differs)</source>
        <translation>das Abbild der Sitzung %1 ist nicht das geprüfte (seine SHA-256 weicht ab)</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>ABBILD</translation>
    </message>
    <message>
        <source>WRITER</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>DETAIL</source>
        <translation>DETAIL</translation>
    </message>
    <message>
        <source>%1 of %2 writers succeeded.</source>
        <translation>%1 von %2 Programmiergeräten erfolgreich.</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the writers&apos; processes</source>
        <translation>die Datei dieses Programms ist nicht zu finden, um die Prozesse der Programmiergeräte zu starten</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <translation>ein Prozess lässt sich nicht starten: %1</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli watch --help&apos;.</source>
        <translation>Siehe „quorlex-cli watch --help“.</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1</source>
        <translation>--jobs erwartet eine Zahl ab 1</translation>
    </message>
    <message>
        <source>--count takes a number from 1</source>
        <translation>--count erwartet eine Zahl ab 1</translation>
    </message>
    <message>
        <source>--log needs a file</source>
        <translation>--log braucht eine Datei</translation>
    </message>
    <message>
        <source>--sim-fd takes a descriptor</source>
        <translation>--sim-fd erwartet einen Deskriptor</translation>
    </message>
    <message>
        <source>unknown option %1 for watch</source>
        <translation>unbekannte Option %1 für watch</translation>
    </message>
    <message>
        <source>watch needs --series NAME</source>
        <translation>watch braucht --series NAME</translation>
    </message>
    <message>
        <source>an attempt needs --device PATH</source>
        <translation>ein Versuch braucht --device PATH</translation>
    </message>
    <message>
        <source>an attempt needs its session&apos;s prepared image and SHA-256</source>
        <translation>ein Versuch braucht das vorbereitete Abbild seiner Sitzung und dessen SHA-256</translation>
    </message>
    <message>
        <source>--device, --sim-fd and a prepared image belong to an attempt</source>
        <translation>--device, --sim-fd und ein vorbereitetes Abbild gehören zu einem Versuch</translation>
    </message>
    <message>
        <source>given up on a second interrupt; re-flash this writer</source>
        <translation>beim zweiten Abbruch aufgegeben; beschreiben Sie dieses Programmiergerät neu</translation>
    </message>
    <message>
        <source>the writer was pulled out during the transform</source>
        <translation>das Programmiergerät wurde während der Umwandlung abgezogen</translation>
    </message>
    <message>
        <source>the record %1 starts with another header than this version&apos;s (an older record?); nothing is appended to it: name a new file</source>
        <translation>das Protokoll %1 beginnt mit einer anderen Kopfzeile als der dieser Version (ein älteres Protokoll?); es wird nichts angehängt: Geben Sie eine neue Datei an</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>das Protokoll %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot read the log %1 to check its header</source>
        <translation>das Protokoll %1 lässt sich nicht lesen, um seine Kopfzeile zu prüfen</translation>
    </message>
    <message>
        <source>cannot write the log %1 (%2): %3</source>
        <translation>das Protokoll %1 lässt sich nicht schreiben (%2): %3</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the attempts&apos; processes</source>
        <translation>die Datei dieses Programms ist nicht zu finden, um die Prozesse der Versuche zu starten</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed (interrupted).</source>
        <translation>%1 Versuche: %2 erfolgreich, %3 fehlgeschlagen (abgebrochen).</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed.</source>
        <translation>%1 Versuche: %2 erfolgreich, %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>stopped: the log cannot be written</source>
        <translation>angehalten: das Protokoll lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>stopped: the trace cannot be written</source>
        <translation>angehalten: der Mitschnitt lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>finishing (Ctrl-C again gives them up)…</source>
        <translation>die laufenden Versuche werden abgeschlossen (erneut Strg+C gibt sie auf)…</translation>
    </message>
    <message>
        <source>giving up…</source>
        <translation>wird aufgegeben…</translation>
    </message>
    <message>
        <source>finishing the last attempts…</source>
        <translation>die letzten Versuche werden abgeschlossen…</translation>
    </message>
    <message>
        <source>waiting for writers…</source>
        <translation>warten auf Programmiergeräte…</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, %3 running, %4</source>
        <translation>%1 fertig, %2 fehlgeschlagen, %3 laufend, %4</translation>
    </message>
    <message>
        <source>%1; no new attempt starts; not recorded: %2</source>
        <translation>%1; es beginnt kein neuer Versuch; nicht aufgezeichnet: %2</translation>
    </message>
    <message>
        <source>not recorded: %1</source>
        <translation>nicht aufgezeichnet: %1</translation>
    </message>
    <message>
        <source>%1; no new attempt starts</source>
        <translation>%1; es beginnt kein neuer Versuch</translation>
    </message>
    <message>
        <source>the attempt&apos;s process did not start</source>
        <translation>der Prozess des Versuchs ist nicht gestartet</translation>
    </message>
    <message>
        <source>the attempt&apos;s process ended without a report</source>
        <translation>der Prozess des Versuchs endete ohne Bericht</translation>
    </message>
    <message>
        <source>%1  %2  %3  image %4  writer %5  %6 %7</source>
        <translation>%1  %2  %3  Abbild %4  Gerät %5  %6 %7</translation>
    </message>
    <message>
        <source>cannot wait for the session&apos;s events: %1</source>
        <translation>auf die Ereignisse der Sitzung lässt sich nicht warten: %1</translation>
    </message>
    <message>
        <source>the attempt on %1 had not ended %2 s after its report; it was ended</source>
        <translation>der Versuch an %1 war %2 s nach seinem Bericht nicht beendet; er wurde beendet</translation>
    </message>
    <message>
        <source>the attempt&apos;s process %1</source>
        <translation>der Prozess des Versuchs: %1</translation>
    </message>
</context>
<context>
    <name>CliDoctor</name>
    <message>
        <source>run udevadm control --reload-rules &amp;&amp; udevadm trigger, then plug the writer in again</source>
        <translation>führen Sie udevadm control --reload-rules &amp;&amp; udevadm trigger aus, und stecken Sie das Programmiergerät erneut ein</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 lässt sich nicht starten: %2</translation>
    </message>
    <message>
        <source>%1 did not answer within 5 seconds</source>
        <translation>%1 hat nicht innerhalb von 5 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>%1 ended by signal %2</source>
        <translation>%1 durch Signal %2 beendet</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)</source>
        <translation>%1 fehlgeschlagen (Exit-Status %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>node %1: a simulated writer has no device node</source>
        <translation>Knoten %1: ein simuliertes Programmiergerät hat keinen Geräteknoten</translation>
    </message>
    <message>
        <source>node %1 cannot be examined: %2</source>
        <translation>Knoten %1 lässt sich nicht untersuchen: %2</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may read and write it</source>
        <translation>Knoten %1: Eigentümer %2, Modus %3, ACL %4; %5 darf ihn lesen und schreiben</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may not read and write it: install %6 so that udev gives the user at the desk access, and plug the writer in again</source>
        <translation>Knoten %1: Eigentümer %2, Modus %3, ACL %4; %5 darf ihn nicht lesen und schreiben: Installieren Sie %6, damit udev dem Benutzer am Platz Zugriff gibt, und stecken Sie das Programmiergerät erneut ein</translation>
    </message>
    <message>
        <source>%1 masks the rule (empty file or link to /dev/null): remove it, then %2</source>
        <translation>%1 verdeckt die Regel (leere Datei oder Verweis auf /dev/null): Entfernen Sie die Datei; danach %2</translation>
    </message>
    <message>
        <source>%1 is installed: %2</source>
        <translation>%1 ist installiert: %2</translation>
    </message>
    <message>
        <source>%1 is not installed where udev reads it (%2): copy it to /etc/udev/rules.d/ (see the user guide), then %3</source>
        <translation>%1 ist nicht dort installiert, wo udev liest (%2): Kopieren Sie die Datei nach /etc/udev/rules.d/ (siehe Benutzerhandbuch); danach %3</translation>
    </message>
    <message>
        <source>uaccess tag: no writer node to ask udev about</source>
        <translation>uaccess-Markierung: kein Knoten eines Programmiergeräts, nach dem udev zu fragen wäre</translation>
    </message>
    <message>
        <source>uaccess tag of %1 not checked: %2</source>
        <translation>uaccess-Markierung von %1 nicht geprüft: %2</translation>
    </message>
    <message>
        <source>udev gave %1 the uaccess tag</source>
        <translation>udev hat %1 die uaccess-Markierung gegeben</translation>
    </message>
    <message>
        <source>udev did not give %1 the uaccess tag: install %2, then %3</source>
        <translation>udev hat %1 keine uaccess-Markierung gegeben: Installieren Sie %2; danach %3</translation>
    </message>
    <message>
        <source>seat session not checked: %1</source>
        <translation>Sitzung am Arbeitsplatz nicht geprüft: %1</translation>
    </message>
    <message>
        <source>session %1 of %2 is active at %3</source>
        <translation>Sitzung %1 von %2 ist an %3 aktiv</translation>
    </message>
    <message>
        <source>the sessions of %1 at a seat are not in the foreground: switch to it (uaccess gives the writer to the active session only)</source>
        <translation>die Sitzungen von %1 am Arbeitsplatz sind nicht im Vordergrund: Wechseln Sie zu einer davon (uaccess gibt das Programmiergerät nur der aktiven Sitzung)</translation>
    </message>
    <message>
        <source>%1 has no session at a seat (a remote login does not count): log in at the machine itself, where uaccess gives the writer to the user at the desk</source>
        <translation>%1 hat keine Sitzung am Arbeitsplatz (eine entfernte Anmeldung zählt nicht): Melden Sie sich am Rechner selbst an, wo uaccess dem Benutzer am Platz das Programmiergerät gibt</translation>
    </message>
    <message>
        <source>interface %1: may be read and written</source>
        <translation>Schnittstelle %1: darf gelesen und geschrieben werden</translation>
    </message>
    <message>
        <source>interface %1: another program holds the writer; close it (another Quorlex, say)</source>
        <translation>Schnittstelle %1: ein anderes Programm hält das Programmiergerät; schließen Sie es (etwa ein anderes Quorlex)</translation>
    </message>
    <message>
        <source>interface %1: access denied; another program may hold the writer exclusively, or a security product blocks HID access: close it and plug the writer in again</source>
        <translation>Schnittstelle %1: Zugriff verweigert; ein anderes Programm hält das Programmiergerät womöglich exklusiv, oder ein Sicherheitsprodukt sperrt den HID-Zugriff: Schließen Sie es, und stecken Sie das Programmiergerät erneut ein</translation>
    </message>
    <message>
        <source>interface %1: gone; plug the writer in again</source>
        <translation>Schnittstelle %1: verschwunden; stecken Sie das Programmiergerät erneut ein</translation>
    </message>
    <message>
        <source>interface %1: cannot be opened: %2</source>
        <translation>Schnittstelle %1: lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>interface %1: a simulated writer has no device</source>
        <translation>Schnittstelle %1: ein simuliertes Programmiergerät hat kein Gerät</translation>
    </message>
    <message>
        <source>Windows gives HID access to every user: no driver, rule or administrator right is needed</source>
        <translation>Windows gibt jedem Benutzer HID-Zugriff: weder Treiber noch Regel noch Administratorrechte sind nötig</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                         [--simulate[=OPTIONS]] [--firmware-dir DIR]
                         [--allow-stand-in-images]

Re-flashes every writer present and every writer plugged in later with the
image of a series, several at once, until --count attempts have ended or
Ctrl-C is pressed (running attempts finish; press it again to give them up).
A writer left plugged in is not re-flashed until it is plugged in again.

  --series NAME     the series, as for transform
  --jobs K          at most K attempts at a time (default: every writer present)
  --count N         end after N attempts
  --log FILE        append one CSV row per attempt to FILE (a regular file);
                    a FILE whose header is not this version&apos;s (an older
                    record) is not appended to: the session stops before
                    its first attempt
  --json            one JSON object per event on standard output
  --simulate[=...]  simulated writers, e.g. count=3,arrive=0:2:4
  --firmware-dir D  the maker&apos;s images from D (else QUORLEX_FIRMWARE_DIR, else
                    the FirmwareFolder setting); the image is checked once,
                    before the first attempt, and every attempt sends it
  --language CODE   the language of the texts for people; the record and
                    the JSON events stay as they are. CODE is one of:
                    %1
  --allow-stand-in-images
                    FOR TEST BENCHES ONLY: lets a stand-in image go to writers
                    reached through HID (emulated ones); never a default

Exit codes: 0 every attempt succeeded, 1 one failed or the log could not
be written (or holds another header), 2 usage error, 4 the series&apos; image
is a stand-in and the writers are reached through HID (nothing sent),
5 the image from the firmware folder was refused (nothing sent),
130 interrupted.
</source>
        <translation>Aufruf: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                          [--simulate[=OPTIONS]] [--firmware-dir DIR]
                          [--allow-stand-in-images]

Beschreibt jedes vorhandene und jedes später eingesteckte Programmiergerät mit
dem Abbild einer Baureihe neu, mehrere zugleich, bis --count Versuche beendet
sind oder Strg+C gedrückt wird (laufende Versuche werden zu Ende geführt;
erneut drücken gibt sie auf). Ein eingesteckt gelassenes Programmiergerät wird
erst wieder neu beschrieben, wenn es erneut eingesteckt wird.

  --series NAME     die Baureihe, wie bei transform
  --jobs K          höchstens K Versuche zugleich (Vorgabe: jedes vorhandene
                    Programmiergerät)
  --count N         nach N Versuchen enden
  --log FILE        je Versuch eine CSV-Zeile an FILE (eine normale Datei)
                    anhängen; an eine FILE, deren Kopfzeile nicht die dieser
                    Version ist (ein älteres Protokoll), wird nichts angehängt:
                    die Sitzung endet vor ihrem ersten Versuch
  --json            ein JSON-Objekt je Ereignis auf der Standardausgabe
  --simulate[=...]  simulierte Programmiergeräte, z. B. count=3,arrive=0:2:4
  --firmware-dir D  die Abbilder des Herstellers aus D (sonst
                    QUORLEX_FIRMWARE_DIR, sonst die Einstellung FirmwareFolder);
                    das Abbild wird einmal vor dem ersten Versuch geprüft, und
                    jeder Versuch sendet es
  --language CODE   die Sprache der Texte für Menschen; das Protokoll und die
                    JSON-Ereignisse bleiben gleich. CODE ist eines von:
                    %1
  --allow-stand-in-images
                    NUR FÜR TESTAUFBAUTEN: lässt ein Platzhalter-Abbild an über
                    HID erreichte (emulierte) Programmiergeräte gehen; nie
                    voreingestellt

Exit-Codes: 0 jeder Versuch erfolgreich, 1 einer fehlgeschlagen oder das
Protokoll ließ sich nicht schreiben (oder hat eine andere Kopfzeile),
2 Aufruffehler, 4 das Abbild der Baureihe ist ein Platzhalter und die
Programmiergeräte werden über HID erreicht (nichts gesendet), 5 das Abbild aus
dem Firmware-Ordner wurde abgelehnt (nichts gesendet), 130 abgebrochen.
</translation>
    </message>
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
    <name>CliImageState</name>
    <message>
        <source>stand-in</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>gelistet</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>signiert</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
</context>
<context>
    <name>CliResult</name>
    <message>
        <source>success</source>
        <translation>erfolgreich</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>no writer</source>
        <translation>kein Programmiergerät</translation>
    </message>
    <message>
        <source>no-writer</source>
        <translation>kein Programmiergerät</translation>
    </message>
    <message>
        <source>verify-failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>transfer-failed</source>
        <translation>Übertragung fehlgeschlagen</translation>
    </message>
    <message>
        <source>unplugged</source>
        <translation>abgezogen</translation>
    </message>
    <message>
        <source>stand-in-image</source>
        <translation>Platzhalter-Abbild</translation>
    </message>
    <message>
        <source>image-refused</source>
        <translation>Abbild abgelehnt</translation>
    </message>
</context>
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
        <translation>Ein USB-Programmiergerät neu beschreiben, damit es eine andere IC-Baureihe bedient</translation>
    </message>
    <message>
        <source>programmer;writer;firmware;flash;ISP;</source>
        <translation>Programmiergerät;Programmer;Firmware;Flashen;Brenner;ISP;writer;flash;</translation>
    </message>
</context>
<context>
    <name>DevicePlaces</name>
    <message>
        <source>cannot reach the device manager (udev)</source>
        <translation>der Gerätemanager (udev) ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>another program has kept %1 locked for %2 s; close it or try again</source>
        <translation>ein anderes Programm hält %1 seit %2 s gesperrt; beenden Sie es oder versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may have</source>
        <translation>%1 enthält %2 Byte, mehr als die %3, die ein Abbild haben darf</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 hat sich beim Lesen geändert</translation>
    </message>
</context>
<context>
    <name>Images</name>
    <message>
        <source>%1 is malformed: line %2 is not &quot;SHA256 (name) = hash&quot;</source>
        <translation>%1 ist fehlerhaft: Zeile %2 ist nicht „SHA256 (name) = hash“</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 is not &quot;hash  name&quot; as sha256sum writes it</source>
        <translation>%1 ist fehlerhaft: Zeile %2 ist nicht „hash  name“, wie sha256sum es schreibt</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 ends in a lone backslash</source>
        <translation>%1 ist fehlerhaft: Zeile %2 endet mit einem einzelnen Backslash</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has an unknown escape in its name</source>
        <translation>%1 ist fehlerhaft: Zeile %2 enthält im Namen eine unbekannte Escape-Folge</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has no SHA-256 of 64 hex digits</source>
        <translation>%1 ist fehlerhaft: Zeile %2 hat keine SHA-256 aus 64 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 names no file</source>
        <translation>%1 ist fehlerhaft: Zeile %2 nennt keine Datei</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 lists %3 a second time with another hash</source>
        <translation>%1 ist fehlerhaft: Zeile %2 führt %3 ein zweites Mal mit anderem Hash auf</translation>
    </message>
    <message>
        <source>the firmware folder %1 is not a folder that can be read</source>
        <translation>der Firmware-Ordner %1 ist kein lesbarer Ordner</translation>
    </message>
    <message>
        <source>%1 is missing: this build takes only signed image folders</source>
        <translation>%1 fehlt: Dieser Build nimmt nur signierte Abbild-Ordner an</translation>
    </message>
    <message>
        <source>%1 does not verify: %2</source>
        <translation>Prüfung von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 and its signature are missing: this build takes only signed image folders</source>
        <translation>%1 und seine Signatur fehlen: Dieser Build nimmt nur signierte Abbild-Ordner an</translation>
    </message>
    <message>
        <source>this build carries no image for %1</source>
        <translation>dieser Build enthält kein Abbild für %1</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 wird abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 is not listed in %2</source>
        <translation>%1 ist nicht in %2 aufgeführt</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that %4 lists</source>
        <translation>%1 hat die SHA-256 %2, nicht die %3, die %4 aufführt</translation>
    </message>
    <message>
        <source>no firmware file for resource %1</source>
        <translation>keine Firmware-Datei für Ressource %1</translation>
    </message>
    <message>
        <source>firmware file %1</source>
        <translation>Firmware-Datei %1</translation>
    </message>
    <message>
        <source>firmware file %1 is empty</source>
        <translation>Firmware-Datei %1 ist leer</translation>
    </message>
    <message>
        <source>%1 is an ELF file: give the raw binary image</source>
        <translation>%1 ist eine ELF-Datei: Geben Sie das rohe Binärabbild an</translation>
    </message>
    <message>
        <source>%1 is a UF2 file: give the raw binary image</source>
        <translation>%1 ist eine UF2-Datei: Geben Sie das rohe Binärabbild an</translation>
    </message>
    <message>
        <source>%1 is an Intel HEX file: give the raw binary image</source>
        <translation>%1 ist eine Intel-HEX-Datei: Geben Sie das rohe Binärabbild an</translation>
    </message>
    <message>
        <source>%1 is a Motorola S-record file: give the raw binary image</source>
        <translation>%1 ist eine Motorola-S-Record-Datei: Geben Sie das rohe Binärabbild an</translation>
    </message>
    <message>
        <source>stand-in</source>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>gelistet</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>signiert</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may hold</source>
        <translation>%1 umfasst %2 Bytes, mehr als die %3, die ein Abbild umfassen darf</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes: too short for a flash image&apos;s vector table</source>
        <translation>%1 umfasst %2 Bytes: zu kurz für die Vektortabelle eines Flash-Abbilds</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its first word %2 is no initial stack pointer in SRAM (0x20000000 and up)</source>
        <translation>%1 ist kein rohes Flash-Abbild: Sein erstes Wort %2 ist kein anfänglicher Stapelzeiger im SRAM (ab 0x20000000)</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its second word %2 is no reset handler (the Thumb bit is clear)</source>
        <translation>%1 ist kein rohes Flash-Abbild: Sein zweites Wort %2 ist kein Reset-Handler (das Thumb-Bit ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its reset handler %2 lies outside its %3 bytes</source>
        <translation>%1 ist kein rohes Flash-Abbild: Sein Reset-Handler %2 liegt außerhalb seiner %3 Bytes</translation>
    </message>
    <message>
        <source>This build carries no firmware for %1: its built-in image is a stand-in. Give the maker&apos;s images: choose their folder with &quot;Firmware folder...&quot; in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR.</source>
        <translation>Dieser Build enthält keine Firmware für %1: Sein eingebautes Abbild ist ein Platzhalter. Geben Sie die Abbilder des Herstellers an: Wählen Sie ihren Ordner mit „Firmware-Ordner...“ im Fenstermenü, oder nennen Sie ihn mit --firmware-dir oder QUORLEX_FIRMWARE_DIR.</translation>
    </message>
    <message>
        <source>no image with resource id %1 in this build</source>
        <translation>kein Abbild mit der Ressourcen-ID %1 in diesem Build</translation>
    </message>
    <message>
        <source>the image with resource id %1 cannot be loaded</source>
        <translation>das Abbild mit der Ressourcen-ID %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>no IC series at position %1</source>
        <translation>keine IC-Baureihe an Position %1</translation>
    </message>
    <message>
        <source>the application-data folder cannot be determined or created</source>
        <translation>der Anwendungsdatenordner kann nicht ermittelt oder angelegt werden</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the image was prepared</source>
        <translation>%1 wurde von einem anderen Programm geändert, während das Abbild vorbereitet wurde</translation>
    </message>
    <message>
        <source>the prepared image of %1</source>
        <translation>das vorbereitete Abbild von %1</translation>
    </message>
    <message>
        <source>%1 was refused</source>
        <translation>%1 wurde abgelehnt</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, which no image may hold</source>
        <translation>%1 umfasst %2 Bytes, so viele darf kein Abbild umfassen</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that was checked</source>
        <translation>%1 hat die SHA-256 %2, nicht die geprüfte %3</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>the trusted public key has more than one key line</source>
        <translation>der vertrauenswürdige öffentliche Schlüssel hat mehr als eine Schlüsselzeile</translation>
    </message>
    <message>
        <source>the trusted public key is not a minisign public key</source>
        <translation>der vertrauenswürdige öffentliche Schlüssel ist kein minisign-Schlüssel</translation>
    </message>
    <message>
        <source>the trusted public key is not an Ed25519 minisign key</source>
        <translation>der vertrauenswürdige öffentliche Schlüssel ist kein Ed25519-minisign-Schlüssel</translation>
    </message>
    <message>
        <source>the signature library could not start</source>
        <translation>die Signaturbibliothek konnte nicht starten</translation>
    </message>
    <message>
        <source>it is not a minisign signature file</source>
        <translation>sie ist keine minisign-Signaturdatei</translation>
    </message>
    <message>
        <source>its signature algorithm is unknown</source>
        <translation>ihr Signaturverfahren ist unbekannt</translation>
    </message>
    <message>
        <source>it was made with key %1, not with the trusted key %2</source>
        <translation>sie wurde mit dem Schlüssel %1 erstellt, nicht mit dem vertrauenswürdigen Schlüssel %2</translation>
    </message>
    <message>
        <source>its signature does not match the signed file</source>
        <translation>ihre Signatur passt nicht zur signierten Datei</translation>
    </message>
    <message>
        <source>its trusted comment was changed after signing</source>
        <translation>ihr vertrauenswürdiger Kommentar wurde nach dem Signieren geändert</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex-Befehlszeile</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation>es ist eine Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>es ist ein Blockgerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation>es ist ein Blockgerät</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a pipe that no program reads</source>
        <translation>es ist eine Pipe, die kein Programm liest</translation>
    </message>
    <message>
        <source>it was deleted or moved away while watch ran</source>
        <translation>die Datei wurde gelöscht oder verschoben, während watch lief</translation>
    </message>
    <message>
        <source>it cannot be found again: %1</source>
        <translation>die Datei lässt sich nicht wiederfinden: %1</translation>
    </message>
    <message>
        <source>it was moved away or replaced by another file while watch ran</source>
        <translation>die Datei wurde verschoben oder durch eine andere ersetzt, während watch lief</translation>
    </message>
    <message>
        <source>it was deleted while watch ran</source>
        <translation>die Datei wurde gelöscht, während watch lief</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2</source>
        <translation>der Mitschnitt %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2; the trace is incomplete</source>
        <translation>der Mitschnitt %1 lässt sich nicht schreiben: %2; der Mitschnitt ist unvollständig</translation>
    </message>
    <message>
        <source>not open</source>
        <translation>nicht geöffnet</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe ermitteln</translation>
    </message>
    <message>
        <source>write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>flush to disk</source>
        <translation>auf die Platte bringen</translation>
    </message>
</context>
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
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex: %1
Siehe „quorlex --help“.
</translation>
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
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a control character</source>
        <translation>der Wert von %1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made: %2</source>
        <translation>der Ordner von %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>die Umgebungsvariable %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 is not an http or https address: %2</source>
        <translation>%1 ist keine http- oder https-Adresse: %2</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>empty item in simulator options &quot;%1&quot;</source>
        <translation>leerer Eintrag in den Simulatoroptionen „%1“</translation>
    </message>
    <message>
        <source>bad value &quot;%1&quot; for simulator option &quot;%2&quot;</source>
        <translation>ungültiger Wert „%1“ für die Simulatoroption „%2“</translation>
    </message>
    <message>
        <source>unknown simulator option &quot;%1&quot;</source>
        <translation>unbekannte Simulatoroption „%1“</translation>
    </message>
    <message>
        <source>simulator option &quot;arrive&quot; gives %1 times for count=%2 writers</source>
        <translation>die Simulatoroption „arrive“ nennt %1 Zeiten für count=%2 Programmiergeräte</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; names no writer (count=%3)</source>
        <translation>die Simulatoroption „%1=%2“ nennt kein Programmiergerät (count=%3)</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=0&quot; can never fire: packet numbers start at 1</source>
        <translation>die Simulatoroption „%1=0“ kann nie greifen: die Paketnummern beginnen bei 1</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; can never fire: the tool&apos;s packets carry odd numbers (even ones only after the first sync timed out, as with silent=1)</source>
        <translation>die Simulatoroption „%1=%2“ kann nie greifen: die Pakete des Werkzeugs tragen ungerade Nummern (gerade erst, wenn die erste Synchronisierung in eine Zeitüberschreitung lief, wie bei silent=1)</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Ver %1</source>
        <translation>Vers. %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>--base-url is not an http or https address: %1</source>
        <translation>--base-url ist keine http- oder https-Adresse: %1</translation>
    </message>
    <message>
        <source>%1: Ver %2  %3</source>
        <translation>%1: Vers. %2  %3</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: nicht gefunden</translation>
    </message>
    <message>
        <source>%1 of %2 packages not found under %3</source>
        <translation>%1 von %2 Paketen unter %3 nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Win32Window</name>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>IC Serial:</source>
        <translation>Baureihe:</translation>
    </message>
    <message>
        <source>Connection Check</source>
        <translation>Verbindungsprüfung</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Close Quorlex</source>
        <translation>Quorlex schließen</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software-Updates</translation>
    </message>
    <message>
        <source>Show the software updates</source>
        <translation>Software-Updates anzeigen</translation>
    </message>
    <message>
        <source>Back to the connection check</source>
        <translation>Zurück zur Verbindungsprüfung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Firmware folder...</source>
        <translation>&amp;Firmware-Ordner...</translation>
    </message>
    <message>
        <source>&amp;About Quorlex...</source>
        <translation>Ü&amp;ber Quorlex...</translation>
    </message>
    <message>
        <source>Unplug simulated writer</source>
        <translation>Simuliertes Programmiergerät abziehen</translation>
    </message>
    <message>
        <source>Plug in simulated writer</source>
        <translation>Simuliertes Programmiergerät einstecken</translation>
    </message>
    <message>
        <source>Firmware folder</source>
        <translation>Firmware-Ordner</translation>
    </message>
    <message>
        <source>ZK37E Writer Software </source>
        <translation>ZK37E-Writer-Software </translation>
    </message>
    <message>
        <source>ZK37E IDE Software </source>
        <translation>ZK37E-IDE-Software </translation>
    </message>
    <message>
        <source>ZK31 IDE Software </source>
        <translation>ZK31-IDE-Software </translation>
    </message>
    <message>
        <source>ZK32 IDE Software </source>
        <translation>ZK32-IDE-Software </translation>
    </message>
    <message>
        <source>ZK33 IDE Software </source>
        <translation>ZK33-IDE-Software </translation>
    </message>
    <message>
        <source>ZK34 IDE Software </source>
        <translation>ZK34-IDE-Software </translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>Vers. 1.0</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>About Quorlex</source>
        <translation>Über Quorlex</translation>
    </message>
    <message>
        <source>Quorlex, Version 1.2</source>
        <translation>Quorlex, Version 1.2</translation>
    </message>
    <message>
        <source>Writer firmware transform tool</source>
        <translation>Programmiergerät-Firmware-Tool</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Baureihe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Abbild</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Dem Betriebssystem fehlt es
an Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem hat den Zugriff
auf die angegebene Datei verweigert.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Der Speicher reichte nicht aus, um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Es ist eine Freigabeverletzung aufgetreten. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateinamenzuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, da die Anforderung abgelaufen ist.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, da andere DDE-Transaktionen
verarbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der angegebenen Dateinamenerweiterung ist
keine Anwendung zugeordnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene Dynamic Link Library wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ein unbekannter Fehler (%1) ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Hyperlink kann nicht geöffnet werden:

%1</translation>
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
