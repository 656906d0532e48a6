<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Win32Window</name>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex: %1
「quorlex --help」で使い方を確認してください。
</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>The language could not be remembered: %1</source>
        <translation>言語の設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Quorlex shows the language you chose the next time it starts.</source>
        <translation>選択した言語は、Quorlex の次回起動時から表示されます。</translation>
    </message>
</context>
</TS>
