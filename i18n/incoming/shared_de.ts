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
Das Programmiergerät unter %1 wurde gefunden, lässt sich aber nicht öffnen: %2. Stecken Sie das Programmiergerät erneut ein; quorlex-cli doctor verrät mehr.</translation>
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
    <name>Images</name>
    <message>
        <source>%1 is malformed: line %2 is not &quot;SHA256 (name) = hash&quot;</source>
        <translation>%1 ist fehlerhaft: Zeile %2 ist nicht &quot;SHA256 (name) = hash&quot;</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 is not &quot;hash  name&quot; as sha256sum writes it</source>
        <translation>%1 ist fehlerhaft: Zeile %2 ist nicht &quot;hash  name&quot;, wie sha256sum es schreibt</translation>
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
        <translation>%1 lässt sich nicht prüfen: %2</translation>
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
        <translation>Simuliertes Programmiergerät anschließen</translation>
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
        <translation>Unbekannter Fehler (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>Hyperlink kann nicht geöffnet werden:

%1</translation>
    </message>
</context>
</TS>
