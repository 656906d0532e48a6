<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Desktop</name>
    <message>
        <source>Quorlex</source>
        <translation>Quorlex</translation>
    </message>
    <message>
        <source>Writer firmware transform</source>
        <translation>ライターのファームウェア変換</translation>
    </message>
    <message>
        <source>Re-flash a USB writer so that it serves another IC series</source>
        <translation>USB ライターのファームウェアを書き換えて、別の IC シリーズに対応させます</translation>
    </message>
    <message>
        <source>programmer;writer;firmware;flash;ISP;</source>
        <translation>ライター;書き込み器;ファームウェア;書き込み;ISP;programmer;writer;firmware;flash;</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex コマンドライン</translation>
    </message>
</context>
</TS>
