<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePlaces</name>
    <message>
        <source>cannot reach the device manager (udev)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program has kept %1 locked for %2 s; close it or try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a pipe that no program reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was deleted or moved away while watch ran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be found again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was moved away or replaced by another file while watch ran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was deleted while watch ran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2; the trace is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flush to disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>empty item in simulator options &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad value &quot;%1&quot; for simulator option &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown simulator option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simulator option &quot;arrive&quot; gives %1 times for count=%2 writers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; names no writer (count=%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simulator option &quot;%1=0&quot; can never fire: packet numbers start at 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; can never fire: the tool&apos;s packets carry odd numbers (even ones only after the first sync timed out, as with silent=1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
