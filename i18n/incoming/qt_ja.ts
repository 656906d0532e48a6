<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QtWindow</name>
    <message>
        <source>--language needs a language code</source>
        <translation>--language には言語コードが必要です</translation>
    </message>
    <message>
        <source>--language: no language %1 (one of %2)</source>
        <translation>--language: 言語 %1 はありません（%2 のいずれか）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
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
        <translation>使い方: quorlex [--simulate[=オプション]] [--language コード]
USB ライターをブートローダー経由で書き換え、別の IC シリーズに
対応させます。接続し、IC シリーズを選んで「変換」を押してください。

  --simulate[=オプション]
                        USB の代わりに模擬ライターを使います。F8 または
                        ウィンドウ メニューで抜き差しできます。オプションは
                        コンマ区切りの キー=値 の項目です: version、devid、
                        config0、config1、delay（応答ごとのミリ秒）、
                        spoil、short、stale、silent、unplug（パケット
                        番号）、writer、absent、count、trace=ファイル
  --language コード     ウィンドウをこの言語（en、zh_CN、zh_TW、ja、de）で
                        表示します。ウィンドウ メニューで選んだ言語や
                        システムの言語より優先されます
  --help                このヘルプを表示します
  --version             バージョンを表示します

メーカーのファームウェア イメージ（zk31a.bin、zk32a.bin、zk34a.bin、
zk36a.bin、zk37e.bin）は QUORLEX_FIRMWARE_DIR=フォルダー で指定した
フォルダーから、指定がなければウィンドウ メニューの「ファームウェア
フォルダー...」で選んだフォルダーから読み込みます。フォルダーにない
シリーズには内蔵イメージを使います。これは代替イメージで、USB 経由の
ライターには決して送られません。
</translation>
    </message>
    <message>
        <source>quorlex: %1
Try &apos;quorlex --help&apos;.
</source>
        <translation>quorlex: %1
「quorlex --help」を参照してください。
</translation>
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
<context>
    <name>WindowImages</name>
    <message>
        <source>built in</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>Built into this program</source>
        <translation>このプログラムに内蔵</translation>
    </message>
    <message>
        <source>SHA-256 %1</source>
        <translation>SHA-256 %1</translation>
    </message>
    <message>
        <source>Signed with the key %1</source>
        <translation>鍵 %1 で署名済み</translation>
    </message>
    <message>
        <source>The firmware folder could not be remembered: %1</source>
        <translation>ファームウェア フォルダーの設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 names the firmware folder %2, which is used before the one chosen here.</source>
        <translation>%1 がファームウェア フォルダー %2 を指定しており、ここで選んだフォルダーより優先されます。</translation>
    </message>
</context>
</TS>
