<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Boxes</name>
    <message>
        <source>No Source</source>
        <translation>ソースがありません</translation>
    </message>
    <message>
        <source>The image could not be prepared: %1.</source>
        <translation>ファームウェアイメージを準備できませんでした：%1。</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>タイムアウトしました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>No such USB device</source>
        <translation>USB デバイスが見つかりません</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Close the program that is using it and try again.</source>
        <translation>USB デバイスが見つかりません
%1 のライターは見つかりましたが、開けません：%2。使用中のプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Install %3 (see the user guide) and plug the writer in again.</source>
        <translation>USB デバイスが見つかりません
%1 のライターは見つかりましたが、開けません：%2。%3 をインストールして（ユーザーガイドを参照）、ライターを差し直してください。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Plug the writer in again; quorlex-cli doctor tells more.</source>
        <translation>USB デバイスが見つかりません
%1 のライターは見つかりましたが、開けません：%2。ライターを差し直してください。詳しくは quorlex-cli doctor で確認できます。</translation>
    </message>
    <message>
        <source>The image of this series is not the one that was checked; choose the series again.</source>
        <translation>このシリーズのファームウェアイメージは検査済みのものではありません。シリーズを選択し直してください。</translation>
    </message>
    <message>
        <source>The image of %1 is not the one that was checked; choose the series again.</source>
        <translation>%1 のファームウェアイメージは検査済みのものではありません。シリーズを選択し直してください。</translation>
    </message>
    <message>
        <source>Verification failed: the writer did not report its checksum (image checksum %1).</source>
        <translation>検証に失敗しました：ライターがチェックサムを返しませんでした（イメージのチェックサム %1）。</translation>
    </message>
    <message>
        <source>Verification failed: the writer&apos;s checksum %1 differs from the image&apos;s checksum %2.</source>
        <translation>検証に失敗しました：ライターのチェックサム %1 がイメージのチェックサム %2 と一致しません。</translation>
    </message>
    <message>
        <source>Download success!</source>
        <translation>書き込みが完了しました。</translation>
    </message>
    <message>
        <source>Please choose [IC Serial]!</source>
        <translation>[シリーズ] を選択してください。</translation>
    </message>
</context>
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>シグナル %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>不明な言語「%1」です。使える言語：%2</translation>
    </message>
    <message>
        <source>no writer found (0416:a316): check the cable, and tie the update pin to ground before plugging the writer in</source>
        <translation>ライターが見つかりません（0416:a316）：ケーブルを確認し、ライターを差し込む前に更新ピンを GND に接続してください</translation>
    </message>
    <message>
        <source>writer %1 can be opened</source>
        <translation>ライター %1 を開けます</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; close that program and try again</source>
        <translation>ライター %1 は見つかりましたが開けません：%2。そのプログラムを閉じてからもう一度お試しください</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: permission denied; install %2 (see the user guide) and plug the writer in again</source>
        <translation>ライター %1 は見つかりましたが開けません：アクセス権がありません。%2 をインストールし（ユーザーガイドを参照）、ライターを差し直してください</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; plug the writer in again</source>
        <translation>ライター %1 は見つかりましたが開けません：%2。ライターを差し直してください</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>（不明）</translation>
    </message>
    <message>
        <source>Qt %1 (the window&apos;s toolkit)</source>
        <translation>Qt %1（ウィンドウのツールキット）</translation>
    </message>
    <message>
        <source>Qt not used: built without the window</source>
        <translation>Qt は未使用：ウィンドウなしでビルドされています</translation>
    </message>
    <message>
        <source>built in</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1（鍵 %2）</translation>
    </message>
    <message>
        <source>the %1 setting</source>
        <translation>%1 設定</translation>
    </message>
    <message>
        <source>none (the built-in images)</source>
        <translation>なし（内蔵のファームウェアイメージ）</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1（%2 から）</translation>
    </message>
    <message>
        <source>configured (SHA256SUMS must be signed with it)</source>
        <translation>設定済み（SHA256SUMS はこの鍵で署名されている必要があります）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Firmware folder:</source>
        <translation>ファームウェアフォルダー:</translation>
    </message>
    <message>
        <source>Trusted key:</source>
        <translation>信頼された鍵:</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>チェックサム</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>拒否：%1</translation>
    </message>
    <message>
        <source>A stand-in is no firmware: it is never sent to a writer reached through the system&apos;s HID.</source>
        <translation>代替イメージはファームウェアではありません：システムの HID 経由でつながるライターには決して送られません。</translation>
    </message>
    <message>
        <source>permission denied; %1</source>
        <translation>アクセス権がありません。%1</translation>
    </message>
    <message>
        <source>(found but cannot open: %1)</source>
        <translation>（見つかりましたが開けません：%1）</translation>
    </message>
    <message>
        <source>No writer found.</source>
        <translation>ライターが見つかりません。</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli --help&apos;.</source>
        <translation>「quorlex-cli --help」を参照してください。</translation>
    </message>
    <message>
        <source>--progress takes =json</source>
        <translation>--progress に指定できるのは =json だけです</translation>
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
        <translation>%1 のファームウェアイメージを準備できませんでした：%2</translation>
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
    <message>
        <source>install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again</source>
        <translation>udev ルールファイル 60-quorlex.rules をインストールし（README を参照）、ライターを差し直してください</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: access denied</source>
        <translation>ライターは見つかりましたが開けません：アクセスが拒否されました</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: permission denied; %1</source>
        <translation>ライターは見つかりましたが開けません：アクセス権がありません。%1</translation>
    </message>
    <message>
        <source>the writer&apos;s boot loader did not complete the handshake</source>
        <translation>ライターのブートローダーがハンドシェイクを完了しませんでした</translation>
    </message>
    <message>
        <source>the transform was refused: %1</source>
        <translation>変換は拒否されました：%1</translation>
    </message>
    <message>
        <source>the download failed at %1%; the writer keeps its boot loader, try again</source>
        <translation>書き込みが %1% で失敗しました。ライターのブートローダーは残っているので、もう一度お試しください</translation>
    </message>
    <message>
        <source>%1 (the download failed at %2%)</source>
        <translation>%1（書き込みは %2% で失敗）</translation>
    </message>
    <message>
        <source>cannot find a temporary folder for the session&apos;s image: %1</source>
        <translation>セッションのイメージを置く一時フォルダーが見つかりません：%1</translation>
    </message>
    <message>
        <source>cannot make a private folder in %1: %2</source>
        <translation>%1 に専用フォルダーを作れません：%2</translation>
    </message>
    <message>
        <source>the session&apos;s image %1 is not the one that was checked (its SHA-256 differs)</source>
        <translation>セッションのイメージ %1 は検査済みのものではありません（SHA-256 が異なります）</translation>
    </message>
    <message>
        <source>ended by signal %1</source>
        <translation>シグナル %1 で終了しました</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>WRITER</source>
        <translation>ライター</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>DETAIL</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>%1 of %2 writers succeeded.</source>
        <translation>ライター %2 台中 %1 台が成功しました。</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the writers&apos; processes</source>
        <translation>ライターごとのプロセスを起動するための、このプログラムのファイルが見つかりません</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <translation>プロセスを起動できません：%1</translation>
    </message>
    <message>
        <source>Try &apos;quorlex-cli watch --help&apos;.</source>
        <translation>「quorlex-cli watch --help」を参照してください。</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1</source>
        <translation>--jobs には 1 以上の数を指定してください</translation>
    </message>
    <message>
        <source>--count takes a number from 1</source>
        <translation>--count には 1 以上の数を指定してください</translation>
    </message>
    <message>
        <source>--log needs a file</source>
        <translation>--log にはファイルが必要です</translation>
    </message>
    <message>
        <source>--sim-fd takes a descriptor</source>
        <translation>--sim-fd にはディスクリプターを指定してください</translation>
    </message>
    <message>
        <source>unknown option %1 for watch</source>
        <translation>watch の不明なオプション %1</translation>
    </message>
    <message>
        <source>watch needs --series NAME</source>
        <translation>watch には --series NAME が必要です</translation>
    </message>
    <message>
        <source>an attempt needs --device PATH</source>
        <translation>試行には --device PATH が必要です</translation>
    </message>
    <message>
        <source>an attempt needs its session&apos;s prepared image and SHA-256</source>
        <translation>試行にはセッションの準備済みイメージとその SHA-256 が必要です</translation>
    </message>
    <message>
        <source>--device, --sim-fd and a prepared image belong to an attempt</source>
        <translation>--device、--sim-fd と準備済みイメージは試行用です</translation>
    </message>
    <message>
        <source>given up on a second interrupt; re-flash this writer</source>
        <translation>2 回目の中断で中止しました。このライターをもう一度書き換えてください</translation>
    </message>
    <message>
        <source>the writer was pulled out during the transform</source>
        <translation>変換中にライターが取り外されました</translation>
    </message>
    <message>
        <source>the record %1 starts with another header than this version&apos;s (an older record?); nothing is appended to it: name a new file</source>
        <translation>記録 %1 の見出し行はこのバージョンのものと異なります（古い記録？）。追記しません：新しいファイル名を指定してください</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>記録 %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>cannot read the log %1 to check its header</source>
        <translation>見出し行を確かめるための記録 %1 を読めません</translation>
    </message>
    <message>
        <source>cannot write the log %1 (%2): %3</source>
        <translation>記録 %1 に書き込めません（%2）：%3</translation>
    </message>
    <message>
        <source>cannot find this program&apos;s file to start the attempts&apos; processes</source>
        <translation>試行ごとのプロセスを起動するための、このプログラムのファイルが見つかりません</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed (interrupted).</source>
        <translation>試行 %1 回：成功 %2 回、失敗 %3 回（中断）。</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed.</source>
        <translation>試行 %1 回：成功 %2 回、失敗 %3 回。</translation>
    </message>
    <message>
        <source>stopped: the log cannot be written</source>
        <translation>停止：記録に書き込めません</translation>
    </message>
    <message>
        <source>stopped: the trace cannot be written</source>
        <translation>停止：トレースに書き込めません</translation>
    </message>
    <message>
        <source>finishing (Ctrl-C again gives them up)…</source>
        <translation>終了処理中（もう一度 Ctrl-C で中止）…</translation>
    </message>
    <message>
        <source>giving up…</source>
        <translation>中止しています…</translation>
    </message>
    <message>
        <source>finishing the last attempts…</source>
        <translation>最後の試行を終えています…</translation>
    </message>
    <message>
        <source>waiting for writers…</source>
        <translation>ライターを待っています…</translation>
    </message>
    <message>
        <source>%1 done, %2 failed, %3 running, %4</source>
        <translation>完了 %1、失敗 %2、実行中 %3、%4</translation>
    </message>
    <message>
        <source>%1; no new attempt starts; not recorded: %2</source>
        <translation>%1。新しい試行は始めません。記録されなかった行：%2</translation>
    </message>
    <message>
        <source>not recorded: %1</source>
        <translation>記録されなかった行：%1</translation>
    </message>
    <message>
        <source>%1; no new attempt starts</source>
        <translation>%1。新しい試行は始めません</translation>
    </message>
    <message>
        <source>the attempt&apos;s process did not start</source>
        <translation>試行のプロセスが起動しませんでした</translation>
    </message>
    <message>
        <source>the attempt&apos;s process ended without a report</source>
        <translation>試行のプロセスが報告なしに終了しました</translation>
    </message>
    <message>
        <source>%1  %2  %3  image %4  writer %5  %6 %7</source>
        <translation>%1  %2  %3  イメージ %4  ライター %5  %6 %7</translation>
    </message>
    <message>
        <source>cannot wait for the session&apos;s events: %1</source>
        <translation>セッションのイベントを待てません：%1</translation>
    </message>
    <message>
        <source>the attempt on %1 had not ended %2 s after its report; it was ended</source>
        <translation>%1 の試行は報告の %2 秒後になっても終わらなかったため、終了させました</translation>
    </message>
    <message>
        <source>the attempt&apos;s process %1</source>
        <translation>試行のプロセス：%1</translation>
    </message>
</context>
<context>
    <name>CliDoctor</name>
    <message>
        <source>run udevadm control --reload-rules &amp;&amp; udevadm trigger, then plug the writer in again</source>
        <translation>udevadm control --reload-rules &amp;&amp; udevadm trigger を実行してから、ライターを差し直してください</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 がインストールされていません</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 を起動できません：%2</translation>
    </message>
    <message>
        <source>%1 did not answer within 5 seconds</source>
        <translation>%1 が 5 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>%1 ended by signal %2</source>
        <translation>%1 がシグナル %2 で終了しました</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)</source>
        <translation>%1 が失敗しました（終了ステータス %2）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>node %1: a simulated writer has no device node</source>
        <translation>ノード %1：模擬ライターにはデバイスノードがありません</translation>
    </message>
    <message>
        <source>node %1 cannot be examined: %2</source>
        <translation>ノード %1 を調べられません：%2</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may read and write it</source>
        <translation>ノード %1：所有者 %2、モード %3、ACL %4。%5 は読み書きできます</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may not read and write it: install %6 so that udev gives the user at the desk access, and plug the writer in again</source>
        <translation>ノード %1：所有者 %2、モード %3、ACL %4。%5 は読み書きできません：%6 をインストールして udev が端末の前の利用者にアクセス権を与えるようにし、ライターを差し直してください</translation>
    </message>
    <message>
        <source>%1 masks the rule (empty file or link to /dev/null): remove it, then %2</source>
        <translation>%1 がルールを無効にしています（空のファイルか /dev/null へのリンク）：削除し、%2</translation>
    </message>
    <message>
        <source>%1 is installed: %2</source>
        <translation>%1 はインストール済みです：%2</translation>
    </message>
    <message>
        <source>%1 is not installed where udev reads it (%2): copy it to /etc/udev/rules.d/ (see the user guide), then %3</source>
        <translation>%1 が udev の読む場所（%2）にインストールされていません：/etc/udev/rules.d/ にコピーし（ユーザーガイドを参照）、%3</translation>
    </message>
    <message>
        <source>uaccess tag: no writer node to ask udev about</source>
        <translation>uaccess タグ：udev に問い合わせるライターのノードがありません</translation>
    </message>
    <message>
        <source>uaccess tag of %1 not checked: %2</source>
        <translation>%1 の uaccess タグは確認していません：%2</translation>
    </message>
    <message>
        <source>udev gave %1 the uaccess tag</source>
        <translation>udev は %1 に uaccess タグを付けています</translation>
    </message>
    <message>
        <source>udev did not give %1 the uaccess tag: install %2, then %3</source>
        <translation>udev は %1 に uaccess タグを付けていません：%2 をインストールし、%3</translation>
    </message>
    <message>
        <source>seat session not checked: %1</source>
        <translation>シートのセッションは確認していません：%1</translation>
    </message>
    <message>
        <source>session %1 of %2 is active at %3</source>
        <translation>%2 のセッション %1 は %3 でアクティブです</translation>
    </message>
    <message>
        <source>the sessions of %1 at a seat are not in the foreground: switch to it (uaccess gives the writer to the active session only)</source>
        <translation>%1 のシート上のセッションが前面にありません：そのセッションに切り替えてください（uaccess はアクティブなセッションにだけライターを渡します）</translation>
    </message>
    <message>
        <source>%1 has no session at a seat (a remote login does not count): log in at the machine itself, where uaccess gives the writer to the user at the desk</source>
        <translation>%1 にはシート上のセッションがありません（リモートログインは含みません）：そのマシンの前でログインしてください。uaccess は端末の前の利用者にライターを渡します</translation>
    </message>
    <message>
        <source>interface %1: may be read and written</source>
        <translation>インターフェース %1：読み書きできます</translation>
    </message>
    <message>
        <source>interface %1: another program holds the writer; close it (another Quorlex, say)</source>
        <translation>インターフェース %1：別のプログラムがライターを使っています。それを閉じてください（たとえば別の Quorlex）</translation>
    </message>
    <message>
        <source>interface %1: access denied; another program may hold the writer exclusively, or a security product blocks HID access: close it and plug the writer in again</source>
        <translation>インターフェース %1：アクセスが拒否されました。別のプログラムがライターを占有しているか、セキュリティ製品が HID へのアクセスを妨げています：それを閉じて、ライターを差し直してください</translation>
    </message>
    <message>
        <source>interface %1: gone; plug the writer in again</source>
        <translation>インターフェース %1：なくなりました。ライターを差し直してください</translation>
    </message>
    <message>
        <source>interface %1: cannot be opened: %2</source>
        <translation>インターフェース %1：開けません：%2</translation>
    </message>
    <message>
        <source>interface %1: a simulated writer has no device</source>
        <translation>インターフェース %1：模擬ライターにはデバイスがありません</translation>
    </message>
    <message>
        <source>Windows gives HID access to every user: no driver, rule or administrator right is needed</source>
        <translation>Windows はすべてのユーザーに HID へのアクセスを許しています：ドライバー、ルール、管理者権限は不要です</translation>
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
        <translation>使い方: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                          [--simulate[=OPTIONS]] [--firmware-dir DIR]
                          [--allow-stand-in-images]

接続中のすべてのライターと、後から差し込まれるライターを、シリーズの
イメージで何台も同時に書き換えます。--count 回の試行が終わるか Ctrl-C が
押されるまで続けます（実行中の試行は最後まで行います。もう一度押すと
中止します）。差したままのライターは、差し直すまで書き換えられません。

  --series NAME     シリーズ（transform と同じ）
  --jobs K          同時に最大 K 回の試行（既定：接続中のライターの数）
  --count N         N 回の試行で終了
  --log FILE        試行ごとに CSV を 1 行 FILE（通常のファイル）に追記。
                    見出し行がこのバージョンのものでない FILE（古い記録）には
                    追記せず、最初の試行の前にセッションを止めます
  --json            イベントごとに JSON オブジェクトを 1 つ標準出力に出力
  --simulate[=...]  模擬ライター（例：count=3,arrive=0:2:4）
  --firmware-dir D  D にあるメーカーのイメージ（なければ
                    QUORLEX_FIRMWARE_DIR、次に FirmwareFolder 設定）。
                    イメージは最初の試行の前に一度検査し、すべての試行で
                    送ります
  --language CODE   人が読む文章の言語（%1）。記録と
                    JSON イベントは変わりません
  --allow-stand-in-images
                    テストベンチ専用：代替イメージを HID 経由のライター
                    （エミュレートされたもの）に送ることを許可します。
                    既定では無効です

終了コード: 0 すべての試行が成功、1 いずれかが失敗したか記録に書き込めない
（または見出し行が違う）、2 使い方の誤り、4 シリーズのイメージが代替イメージで
ライターが HID 経由（何も送信せず）、5 ファームウェアフォルダーのイメージが
拒否された（何も送信せず）、130 中断。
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
    <name>CliImageState</name>
    <message>
        <source>stand-in</source>
        <translation>代替</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>記載済み</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>署名済み</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未検証</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>拒否</translation>
    </message>
</context>
<context>
    <name>CliResult</name>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>no writer</source>
        <translation>ライターなし</translation>
    </message>
    <message>
        <source>no-writer</source>
        <translation>ライターなし</translation>
    </message>
    <message>
        <source>verify-failed</source>
        <translation>検証失敗</translation>
    </message>
    <message>
        <source>transfer-failed</source>
        <translation>転送失敗</translation>
    </message>
    <message>
        <source>unplugged</source>
        <translation>取り外し</translation>
    </message>
    <message>
        <source>stand-in-image</source>
        <translation>代替イメージ</translation>
    </message>
    <message>
        <source>image-refused</source>
        <translation>イメージ拒否</translation>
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
    <name>DevicePlaces</name>
    <message>
        <source>cannot reach the device manager (udev)</source>
        <translation>デバイスマネージャー（udev）に接続できません</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 はシンボリックリンクです</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 は別のユーザーのものです</translation>
    </message>
    <message>
        <source>another program has kept %1 locked for %2 s; close it or try again</source>
        <translation>別のプログラムが %1 を %2 秒間ロックしたままです。そのプログラムを閉じるか、もう一度お試しください</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 は読み取り専用です</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may have</source>
        <translation>%1 は %2 バイトあり、イメージに許される %3 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 は読み取り中に変更されました</translation>
    </message>
</context>
<context>
    <name>Images</name>
    <message>
        <source>%1 is malformed: line %2 is not &quot;SHA256 (name) = hash&quot;</source>
        <translation>%1 の形式が正しくありません：%2 行目が「SHA256 (name) = hash」ではありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 is not &quot;hash  name&quot; as sha256sum writes it</source>
        <translation>%1 の形式が正しくありません：%2 行目が sha256sum の出力する「hash  name」ではありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 ends in a lone backslash</source>
        <translation>%1 の形式が正しくありません：%2 行目が単独のバックスラッシュで終わっています</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has an unknown escape in its name</source>
        <translation>%1 の形式が正しくありません：%2 行目のファイル名に不明なエスケープがあります</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has no SHA-256 of 64 hex digits</source>
        <translation>%1 の形式が正しくありません：%2 行目に 16 進 64 桁の SHA-256 がありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 names no file</source>
        <translation>%1 の形式が正しくありません：%2 行目にファイル名がありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 lists %3 a second time with another hash</source>
        <translation>%1 の形式が正しくありません：%2 行目で %3 が別のハッシュで再度記載されています</translation>
    </message>
    <message>
        <source>the firmware folder %1 is not a folder that can be read</source>
        <translation>ファームウェアフォルダー %1 は読み取れるフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is missing: this build takes only signed image folders</source>
        <translation>%1 がありません：このビルドは署名付きのイメージフォルダーしか受け付けません</translation>
    </message>
    <message>
        <source>%1 does not verify: %2</source>
        <translation>%1 の検証に失敗しました：%2</translation>
    </message>
    <message>
        <source>%1 and its signature are missing: this build takes only signed image folders</source>
        <translation>%1 とその署名がありません：このビルドは署名付きのイメージフォルダーしか受け付けません</translation>
    </message>
    <message>
        <source>this build carries no image for %1</source>
        <translation>このビルドには %1 のイメージが含まれていません</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 は拒否されました：%2</translation>
    </message>
    <message>
        <source>%1 is not listed in %2</source>
        <translation>%1 は %2 に記載されていません</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that %4 lists</source>
        <translation>%1 の SHA-256 は %2 で、%4 に記載された %3 ではありません</translation>
    </message>
    <message>
        <source>no firmware file for resource %1</source>
        <translation>リソース %1 のファームウェアファイルがありません</translation>
    </message>
    <message>
        <source>firmware file %1</source>
        <translation>ファームウェアファイル %1</translation>
    </message>
    <message>
        <source>firmware file %1 is empty</source>
        <translation>ファームウェアファイル %1 は空です</translation>
    </message>
    <message>
        <source>%1 is an ELF file: give the raw binary image</source>
        <translation>%1 は ELF ファイルです。生のバイナリイメージを指定してください</translation>
    </message>
    <message>
        <source>%1 is a UF2 file: give the raw binary image</source>
        <translation>%1 は UF2 ファイルです。生のバイナリイメージを指定してください</translation>
    </message>
    <message>
        <source>%1 is an Intel HEX file: give the raw binary image</source>
        <translation>%1 は Intel HEX ファイルです。生のバイナリイメージを指定してください</translation>
    </message>
    <message>
        <source>%1 is a Motorola S-record file: give the raw binary image</source>
        <translation>%1 は Motorola S レコードファイルです。生のバイナリイメージを指定してください</translation>
    </message>
    <message>
        <source>stand-in</source>
        <translation>代替イメージ</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>記載済み</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>署名済み</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>未検証</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 は空です</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, more than the %3 an image may hold</source>
        <translation>%1 は %2 バイトあり、イメージの上限 %3 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes: too short for a flash image&apos;s vector table</source>
        <translation>%1 は %2 バイトしかなく、フラッシュイメージのベクタテーブルには短すぎます</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its first word %2 is no initial stack pointer in SRAM (0x20000000 and up)</source>
        <translation>%1 は生のフラッシュイメージではありません：先頭ワード %2 が SRAM（0x20000000 以上）の初期スタックポインターではありません</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its second word %2 is no reset handler (the Thumb bit is clear)</source>
        <translation>%1 は生のフラッシュイメージではありません：2 番目のワード %2 がリセットハンドラーではありません（Thumb ビットが立っていません）</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its reset handler %2 lies outside its %3 bytes</source>
        <translation>%1 は生のフラッシュイメージではありません：リセットハンドラー %2 が %3 バイトの範囲外にあります</translation>
    </message>
    <message>
        <source>This build carries no firmware for %1: its built-in image is a stand-in. Give the maker&apos;s images: choose their folder with &quot;Firmware folder...&quot; in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR.</source>
        <translation>このビルドには %1 のファームウェアが含まれていません。内蔵イメージは代替イメージです。メーカーのイメージを指定してください：ウィンドウメニューの「ファームウェアフォルダー...」でそのフォルダーを選ぶか、--firmware-dir または QUORLEX_FIRMWARE_DIR で指定します。</translation>
    </message>
    <message>
        <source>no image with resource id %1 in this build</source>
        <translation>このビルドにはリソース ID %1 のイメージがありません</translation>
    </message>
    <message>
        <source>the image with resource id %1 cannot be loaded</source>
        <translation>リソース ID %1 のイメージを読み込めません</translation>
    </message>
    <message>
        <source>no IC series at position %1</source>
        <translation>位置 %1 に IC シリーズがありません</translation>
    </message>
    <message>
        <source>the application-data folder cannot be determined or created</source>
        <translation>アプリケーションデータフォルダーを特定または作成できません</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the image was prepared</source>
        <translation>イメージの準備中に %1 が別のプログラムによって変更されました</translation>
    </message>
    <message>
        <source>the prepared image of %1</source>
        <translation>%1 の準備済みイメージ</translation>
    </message>
    <message>
        <source>%1 was refused</source>
        <translation>%1 は拒否されました</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, which no image may hold</source>
        <translation>%1 は %2 バイトで、イメージとして許されない大きさです</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not the %3 that was checked</source>
        <translation>%1 の SHA-256 は %2 で、検査済みの %3 ではありません</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>the trusted public key has more than one key line</source>
        <translation>信頼された公開鍵に鍵の行が複数あります</translation>
    </message>
    <message>
        <source>the trusted public key is not a minisign public key</source>
        <translation>信頼された公開鍵は minisign の公開鍵ではありません</translation>
    </message>
    <message>
        <source>the trusted public key is not an Ed25519 minisign key</source>
        <translation>信頼された公開鍵は Ed25519 の minisign 鍵ではありません</translation>
    </message>
    <message>
        <source>the signature library could not start</source>
        <translation>署名ライブラリを開始できませんでした</translation>
    </message>
    <message>
        <source>it is not a minisign signature file</source>
        <translation>minisign の署名ファイルではありません</translation>
    </message>
    <message>
        <source>its signature algorithm is unknown</source>
        <translation>署名アルゴリズムが不明です</translation>
    </message>
    <message>
        <source>it was made with key %1, not with the trusted key %2</source>
        <translation>信頼された鍵 %2 ではなく、鍵 %1 で作成されています</translation>
    </message>
    <message>
        <source>its signature does not match the signed file</source>
        <translation>署名が署名対象のファイルと一致しません</translation>
    </message>
    <message>
        <source>its trusted comment was changed after signing</source>
        <translation>信頼されたコメントが署名後に変更されています</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Quorlex command line</source>
        <translation>Quorlex コマンドライン</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation>パイプであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>デバイスであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file</source>
        <translation>ブロックデバイスであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>ソケットであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>フォルダーであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation>ブロックデバイスです</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>読み取り専用です</translation>
    </message>
    <message>
        <source>it is a pipe that no program reads</source>
        <translation>どのプログラムも読み取っていないパイプです</translation>
    </message>
    <message>
        <source>it was deleted or moved away while watch ran</source>
        <translation>watch の実行中に削除または移動されました</translation>
    </message>
    <message>
        <source>it cannot be found again: %1</source>
        <translation>再び見つけられません：%1</translation>
    </message>
    <message>
        <source>it was moved away or replaced by another file while watch ran</source>
        <translation>watch の実行中に移動されたか、別のファイルに置き換えられました</translation>
    </message>
    <message>
        <source>it was deleted while watch ran</source>
        <translation>watch の実行中に削除されました</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2</source>
        <translation>トレース %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>cannot write the trace %1: %2; the trace is incomplete</source>
        <translation>トレース %1 に書き込めません：%2。トレースは不完全です</translation>
    </message>
    <message>
        <source>not open</source>
        <translation>開かれていません</translation>
    </message>
    <message>
        <source>lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>size</source>
        <translation>サイズの取得</translation>
    </message>
    <message>
        <source>write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>flush to disk</source>
        <translation>ディスクへのフラッシュ</translation>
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
        <translation>--language：言語 %1 はありません（%2 のいずれか）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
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
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a control character</source>
        <translation>%1 の値に制御文字が含まれています</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made: %2</source>
        <translation>%1 のフォルダーを作成できません：%2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 を置き換えられません：%2</translation>
    </message>
    <message>
        <source>the environment variable %1</source>
        <translation>環境変数 %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>%1 is not an http or https address: %2</source>
        <translation>%1 は http または https のアドレスではありません：%2</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>empty item in simulator options &quot;%1&quot;</source>
        <translation>シミュレーターオプション「%1」に空の項目があります</translation>
    </message>
    <message>
        <source>bad value &quot;%1&quot; for simulator option &quot;%2&quot;</source>
        <translation>シミュレーターオプション「%2」の値「%1」が正しくありません</translation>
    </message>
    <message>
        <source>unknown simulator option &quot;%1&quot;</source>
        <translation>不明なシミュレーターオプション「%1」</translation>
    </message>
    <message>
        <source>simulator option &quot;arrive&quot; gives %1 times for count=%2 writers</source>
        <translation>シミュレーターオプション「arrive」の時刻は %1 個ですが、ライターは count=%2 台です</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; names no writer (count=%3)</source>
        <translation>シミュレーターオプション「%1=%2」に該当するライターがありません（count=%3）</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=0&quot; can never fire: packet numbers start at 1</source>
        <translation>シミュレーターオプション「%1=0」は決して発動しません：パケット番号は 1 から始まります</translation>
    </message>
    <message>
        <source>simulator option &quot;%1=%2&quot; can never fire: the tool&apos;s packets carry odd numbers (even ones only after the first sync timed out, as with silent=1)</source>
        <translation>シミュレーターオプション「%1=%2」は決して発動しません：このツールのパケット番号は奇数です（偶数になるのは最初の同期がタイムアウトした後だけです。silent=1 の場合など）</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Ver %1</source>
        <translation>Ver %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>--base-url is not an http or https address: %1</source>
        <translation>--base-url は http または https のアドレスではありません：%1</translation>
    </message>
    <message>
        <source>%1: Ver %2  %3</source>
        <translation>%1：Ver %2  %3</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1：見つかりません</translation>
    </message>
    <message>
        <source>%1 of %2 packages not found under %3</source>
        <translation>%3 で %2 個中 %1 個のパッケージが見つかりません</translation>
    </message>
</context>
<context>
    <name>Win32Window</name>
    <message>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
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
        <source>Connection Check</source>
        <translation>接続チェック</translation>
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
        <translation>ファームウェアフォルダー(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;About Quorlex...</source>
        <translation>Quorlex について(&amp;A)...</translation>
    </message>
    <message>
        <source>Unplug simulated writer</source>
        <translation>模擬ライターを取り外す</translation>
    </message>
    <message>
        <source>Plug in simulated writer</source>
        <translation>模擬ライターを差し込む</translation>
    </message>
    <message>
        <source>Firmware folder</source>
        <translation>ファームウェアフォルダー</translation>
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
        <translation>ライターファームウェア変換ツール</translation>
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
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>オペレーティングシステムのメモリまたは
リソースが不足しています。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>指定されたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>指定されたパスが見つかりません。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>オペレーティングシステムにより、
指定されたファイルへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>操作を完了するのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE ファイルが無効です
（Win32 の .EXE ではないか、.EXE イメージにエラーがあります）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>共有違反が発生しました。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>ファイル名の関連付けが
不完全か無効です。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>要求がタイムアウトしたため、
DDE トランザクションを完了できませんでした。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE トランザクションが失敗しました。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>ほかの DDE トランザクションが
処理中だったため、DDE トランザクションを
完了できませんでした。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>指定されたファイル拡張子に
関連付けられたアプリケーションがありません。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>指定されたダイナミックリンクライブラリが見つかりません。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>不明なエラー（%1）が発生しました。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>ハイパーリンクを開けません：

%1</translation>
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
        <translation>言語の設定を保存できませんでした：%1</translation>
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
        <translation>ファームウェアフォルダーの設定を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>%1 names the firmware folder %2, which is used before the one chosen here.</source>
        <translation>%1 がファームウェアフォルダー %2 を指定しており、ここで選んだフォルダーより優先されます。</translation>
    </message>
</context>
</TS>
