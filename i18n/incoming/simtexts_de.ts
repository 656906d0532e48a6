<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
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
</TS>
