<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>使い方: quorlex-cli コマンド [オプション]

コマンド:
  list                     接続されているライター（パス、ベンダー:製品）
  info                     接続して、ブートローダーのバージョンバイト、
                           デバイス ID、コンフィギュレーションワードを表示
  transform --series NAME  シリーズのファームウェアイメージでライターを
                           書き換え：&quot;ZK31A&quot;、&quot;ZK32A, ZK33A&quot;（または ZK32A、
                           ZK33A）、&quot;ZK34A&quot;、&quot;ZK36A&quot;、&quot;ZK37E&quot;、または番号 0〜4
  transform --all ...      接続されているすべてのライターを同時に書き換え
                           （1 台に 1 プロセス）、まとめの表を表示
  images                   各シリーズのファームウェアイメージ：ソース、
                           サイズ、チェックサム、SHA-256、状態（代替、
                           記載済み、署名済み、未検証、拒否とその理由）。
                           何も送信しません
  watch --series NAME ...  接続中のライターと後から差し込まれたライターを
                           すべて書き換え（1 台に 1 プロセス）、CSV の記録
                           付き（--log FILE）。「quorlex-cli watch --help」を
                           参照
  updates                  メーカーのページでソフトウェアのバージョンを
                           調べます
  doctor                   ライターを開けない理由を調べます（デバイス
                           ノード、udev ルール、シートのセッション、
                           ライブラリのバージョン）

オプション:
  --device PATH            PATH のライターだけを使います
  --simulate[=OPTIONS]     模擬ライターを使います。OPTIONS は KEY=VALUE の
                           組（例：version=34,spoil=7,delay=2）
  --trace FILE             両方向のすべてのレポートを FILE に記録
                           （ファイル、またはプログラムが読むパイプ）
  --json                   （list、info、transform、images、updates）文章の
                           代わりに JSON 文書を 1 つ標準出力に出力します
  --progress=json          （transform）進捗の 1 段階ごとに JSON を 1 行
                           標準エラー出力に出力します
  --firmware-dir DIR       （transform、images）DIR にあるメーカーの
                           イメージを使います（zk31a.bin、zk32a.bin、
                           zk34a.bin、zk36a.bin、zk37e.bin。ファイルのない
                           シリーズは内蔵イメージのまま）。指定がなければ
                           QUORLEX_FIRMWARE_DIR、次に FirmwareFolder 設定。
                           送信の前に検査します（SHA256SUMS とその署名：
                           man quorlex-cli）
  --allow-stand-in-images  （transform）テストベンチ専用：代替イメージを
                           HID 経由のライター（エミュレートされたもの）に
                           送ることを許可します。既定では決して有効に
                           なりません。本物のライターに代替イメージを
                           送ると、動作するファームウェアがなくなります
  --base-url URL           （updates）設定の代わりに調べるサイト
  --language CODE          人が読む文章の言語（指定がなければ Language 設定、
                           次にシステムの言語）。機械が読む出力は変わりません。
                           CODE は次のいずれかです：
                           %1
  --help                   この説明
  --version                プログラムのバージョン

終了コード: 0 成功、1 転送または検証の失敗、2 使い方の誤り、
3 ライターが見つからない、4 シリーズのイメージが代替イメージで、
ライターが HID 経由：何も送信していません（doctor：ライターは見つかったが
どれも開けない）、5 ファームウェアフォルダーのイメージが拒否された：
何も送信していません（images：いずれかが拒否された）。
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
        <translation>使い方: quorlex [--simulate[=オプション]] [--language コード]
USB ライターをブートローダー経由で書き換え、別の IC シリーズに
対応させます。接続し、IC シリーズを選んで「変換」を押してください。

  --simulate[=オプション]
                        USB の代わりに模擬ライターを使います。F8 または
                        ウィンドウメニューで抜き差しできます。オプションは
                        コンマ区切りの キー=値 の項目です：version、devid、
                        config0、config1、delay（応答ごとのミリ秒）、
                        spoil、short、stale、silent、unplug（パケット
                        番号）、writer、absent、count、trace=ファイル
  --language コード     ウィンドウをこの言語で表示します。ウィンドウメニューで
                        選んだ言語やシステムの言語より優先されます。
                        コードは次のいずれかです：%1
  --help                このヘルプを表示します
  --version             バージョンを表示します

メーカーのファームウェアイメージ（zk31a.bin、zk32a.bin、zk34a.bin、
zk36a.bin、zk37e.bin）は QUORLEX_FIRMWARE_DIR=フォルダー で指定した
フォルダーから、指定がなければウィンドウメニューの「ファームウェア
フォルダー...」で選んだフォルダーから読み込みます。フォルダーにない
シリーズには内蔵イメージを使います。これは代替イメージで、USB 経由の
ライターには決して送られません。
</translation>
    </message>
</context>
<context>
    <name>Window</name>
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
        <translation>言語の設定を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Quorlex shows the language you chose the next time it starts.</source>
        <translation>選択した言語は、Quorlex の次回起動時から表示されます。</translation>
    </message>
</context>
</TS>
