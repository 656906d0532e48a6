<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;quorlex-cli --help&apos;.</source>
        <translation>「quorlex-cli --help」を参照してください。</translation>
    </message>
    <message>
        <source>--progress takes =json</source>
        <translation>--progress に指定できるのは =json だけです</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--firmware-dir needs a folder</source>
        <translation>--firmware-dir にはフォルダーが必要です</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド %1</translation>
    </message>
    <message>
        <source>transform needs --series NAME</source>
        <translation>transform には --series NAME が必要です</translation>
    </message>
    <message>
        <source>--series belongs to transform</source>
        <translation>--series は transform 用のオプションです</translation>
    </message>
    <message>
        <source>--base-url belongs to updates</source>
        <translation>--base-url は updates 用のオプションです</translation>
    </message>
    <message>
        <source>--json belongs to list, info, transform and updates</source>
        <translation>--json は list、info、transform、updates 用のオプションです</translation>
    </message>
    <message>
        <source>--progress belongs to transform</source>
        <translation>--progress は transform 用のオプションです</translation>
    </message>
    <message>
        <source>--firmware-dir belongs to transform and images</source>
        <translation>--firmware-dir は transform と images 用のオプションです</translation>
    </message>
    <message>
        <source>--all belongs to transform</source>
        <translation>--all は transform 用のオプションです</translation>
    </message>
    <message>
        <source>--allow-stand-in-images belongs to transform and watch</source>
        <translation>--allow-stand-in-images は transform と watch 用のオプションです</translation>
    </message>
    <message>
        <source>a prepared image belongs to transform</source>
        <translation>準備済みイメージは transform 用です</translation>
    </message>
    <message>
        <source>images takes no writer options</source>
        <translation>images にはライターのオプションを指定できません</translation>
    </message>
    <message>
        <source>--all and --device exclude each other</source>
        <translation>--all と --device は同時に指定できません</translation>
    </message>
    <message>
        <source>--trace records one writer; it cannot be used with --all</source>
        <translation>--trace が記録するのは 1 台のライターだけなので、--all とは一緒に使えません</translation>
    </message>
    <message>
        <source>a prepared image needs its SHA-256, and the SHA-256 its image</source>
        <translation>準備済みイメージにはその SHA-256 が、SHA-256 にはそのイメージが必要です</translation>
    </message>
    <message>
        <source>a prepared image is for one writer&apos;s process of transform --all</source>
        <translation>準備済みイメージは transform --all のライターごとのプロセス用です</translation>
    </message>
    <message>
        <source>the image of %1 could not be prepared: %2</source>
        <translation>%1 のファームウェアイメージを準備できませんでした: %2</translation>
    </message>
    <message>
        <source>the catalog has no bytes for it</source>
        <translation>カタログにそのデータがありません</translation>
    </message>
    <message>
        <source>Writer:</source>
        <translation>ライター:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Device id:</source>
        <translation>デバイス ID:</translation>
    </message>
    <message>
        <source>updates takes no writer options</source>
        <translation>updates にはライターのオプションを指定できません</translation>
    </message>
    <message>
        <source>unknown series &quot;%1&quot;</source>
        <translation>不明なシリーズ「%1」</translation>
    </message>
    <message>
        <source>a trace records one writer; it cannot be used with --all</source>
        <translation>トレースが記録するのは 1 台のライターだけなので、--all とは一緒に使えません</translation>
    </message>
</context>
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
  list                     接続されているライター (パス、ベンダー:製品)
  info                     接続して、ブートローダーのバージョンバイト、
                           デバイス ID、コンフィギュレーションワードを表示
  transform --series NAME  シリーズのファームウェアイメージでライターを
                           再書き込み: &quot;ZK31A&quot;、&quot;ZK32A, ZK33A&quot; (または ZK32A、
                           ZK33A)、&quot;ZK34A&quot;、&quot;ZK36A&quot;、&quot;ZK37E&quot;、または番号 0〜4
  transform --all ...      接続されているすべてのライターを同時に再書き込み
                           (1 台に 1 プロセス) し、まとめの表を表示
  images                   各シリーズのファームウェアイメージ: ソース、サイズ、
                           チェックサム、SHA-256、状態 (代替、記載済み、
                           署名済み、未検証、拒否とその理由)。何も送信しません
  watch --series NAME ...  接続中のライターと後から差し込まれたライターを
                           すべて再書き込み (1 台に 1 プロセス)、CSV の記録
                           付き (--log FILE)。&apos;quorlex-cli watch --help&apos; を参照
  updates                  メーカーのページでソフトウェアのバージョンを調べる
  doctor                   ライターを開けない理由を調べる (デバイスノード、
                           udev ルール、シートのセッション、ライブラリの版)

オプション:
  --device PATH            PATH のライターだけを使う
  --simulate[=OPTIONS]     シミュレートされたライターを使う。OPTIONS は
                           KEY=VALUE の組 (例: version=34,spoil=7,delay=2)
  --trace FILE             両方向のすべてのレポートを FILE に記録
                           (ファイル、またはプログラムが読むパイプ)
  --json                   (list、info、transform、images、updates) 文章の
                           代わりに JSON 文書を 1 つ標準出力に出す
  --progress=json          (transform) 進捗の 1 段階ごとに JSON を 1 行
                           標準エラー出力に出す
  --firmware-dir DIR       (transform、images) DIR にあるメーカーのイメージを
                           使う (zk31a.bin、zk32a.bin、zk34a.bin、zk36a.bin、
                           zk37e.bin。ファイルのないシリーズは内蔵イメージの
                           まま)。指定がなければ QUORLEX_FIRMWARE_DIR、次に
                           FirmwareFolder 設定。送信の前に検査します
                           (SHA256SUMS とその署名: man quorlex-cli)
  --allow-stand-in-images  (transform) テストベンチ専用: 代替イメージを HID
                           経由のライター (エミュレートされたもの) に送る
                           ことを許す。既定では決して有効になりません。本物の
                           ライターに代替イメージを送ると、動作する
                           ファームウェアがなくなります
  --base-url URL           (updates) 設定の代わりに調べるサイト
  --language CODE          人が読む文章の言語 (指定がなければ Language 設定、
                           次にシステムの言語)。機械が読む出力は変わりません。
                           CODE は次のいずれか:
                           %1
  --help                   この説明
  --version                プログラムのバージョン

終了コード: 0 成功、1 転送または検証の失敗、2 使い方の誤り、
3 ライターが見つからない、4 シリーズのイメージが代替イメージで、ライターが
HID 経由: 何も送信していません (doctor: ライターは見つかったがどれも開けない)、
5 ファームウェアフォルダーのイメージが拒否された: 何も送信していません
(images: いずれかが拒否された)。
</translation>
    </message>
</context>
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
                        ウィンドウ メニューで抜き差しできます。オプションは
                        コンマ区切りの キー=値 の項目です: version、devid、
                        config0、config1、delay（応答ごとのミリ秒）、
                        spoil、short、stale、silent、unplug（パケット
                        番号）、writer、absent、count、trace=ファイル
  --language コード     ウィンドウをこの言語で表示します。ウィンドウ メニューで
                        選んだ言語やシステムの言語より優先されます。
                        コードは次のいずれか: %1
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
</context>
<context>
    <name>Window</name>
    <message>
        <source>Transform</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>IC Serial:</source>
        <translation>シリーズ:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connection Check</source>
        <translation>接続チェック</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Minimize the window</source>
        <translation>ウィンドウを最小化します</translation>
    </message>
    <message>
        <source>Close Quorlex</source>
        <translation>Quorlex を閉じます</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Show the software updates</source>
        <translation>ソフトウェアの更新を表示します</translation>
    </message>
    <message>
        <source>Back to the connection check</source>
        <translation>接続チェックに戻ります</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Firmware folder...</source>
        <translation>ファームウェア フォルダー(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;About Quorlex...</source>
        <translation>Quorlex について(&amp;A)...</translation>
    </message>
    <message>
        <source>Unplug simulated writer</source>
        <translation>シミュレーション ライターを取り外す</translation>
    </message>
    <message>
        <source>Plug in simulated writer</source>
        <translation>シミュレーション ライターを接続する</translation>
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
    <message>
        <source>Firmware folder</source>
        <translation>ファームウェア フォルダー</translation>
    </message>
    <message>
        <source>ZK37E Writer Software </source>
        <translation>ZK37E ライターソフト </translation>
    </message>
    <message>
        <source>ZK37E IDE Software </source>
        <translation>ZK37E IDE ソフト </translation>
    </message>
    <message>
        <source>ZK31 IDE Software </source>
        <translation>ZK31 IDE ソフト </translation>
    </message>
    <message>
        <source>ZK32 IDE Software </source>
        <translation>ZK32 IDE ソフト </translation>
    </message>
    <message>
        <source>ZK33 IDE Software </source>
        <translation>ZK33 IDE ソフト </translation>
    </message>
    <message>
        <source>ZK34 IDE Software </source>
        <translation>ZK34 IDE ソフト </translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>Ver 1.0</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 をダウンロード</translation>
    </message>
    <message>
        <source>About Quorlex</source>
        <translation>Quorlex について</translation>
    </message>
    <message>
        <source>Quorlex, Version 1.2</source>
        <translation>Quorlex バージョン 1.2</translation>
    </message>
    <message>
        <source>Writer firmware transform tool</source>
        <translation>ライター ファームウェア変換ツール</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
</context>
</TS>
