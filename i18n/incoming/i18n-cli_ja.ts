<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unknown language "%1"; the languages are: %2</source>
        <translation>不明な言語「%1」です。使える言語: %2</translation>
    </message>
    <message>
        <source>no writer found (0416:a316): check the cable, and tie the update pin to ground before plugging the writer in</source>
        <translation>ライターが見つかりません (0416:a316): ケーブルを確認し、ライターを差し込む前に更新ピンを GND に接続してください</translation>
    </message>
    <message>
        <source>writer %1 can be opened</source>
        <translation>ライター %1 を開けます</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; close that program and try again</source>
        <translation>ライター %1 は見つかりましたが開けません: %2。そのプログラムを閉じてからもう一度お試しください</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: permission denied; install %2 (see the user guide) and plug the writer in again</source>
        <translation>ライター %1 は見つかりましたが開けません: アクセス権がありません。%2 をインストールし (ユーザーガイドを参照)、ライターを差し直してください</translation>
    </message>
    <message>
        <source>writer %1 was found but cannot be opened: %2; plug the writer in again</source>
        <translation>ライター %1 は見つかりましたが開けません: %2。ライターを差し直してください</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(不明)</translation>
    </message>
    <message>
        <source>Qt %1 (the window's toolkit)</source>
        <translation>Qt %1 (ウィンドウのツールキット)</translation>
    </message>
    <message>
        <source>Qt not used: built without the window</source>
        <translation>Qt は未使用: ウィンドウなしでビルドされています</translation>
    </message>
    <message>
        <source>built in</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (鍵 %2)</translation>
    </message>
    <message>
        <source>the %1 setting</source>
        <translation>設定 %1</translation>
    </message>
    <message>
        <source>none (the built-in images)</source>
        <translation>なし (内蔵のファームウェアイメージ)</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <translation>%1 (%2 から)</translation>
    </message>
    <message>
        <source>configured (SHA256SUMS must be signed with it)</source>
        <translation>設定済み (SHA256SUMS はこの鍵で署名されている必要があります)</translation>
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
        <translation>信頼する鍵:</translation>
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
        <translation>拒否: %1</translation>
    </message>
    <message>
        <source>A stand-in is no firmware: it is never sent to a writer reached through the system's HID.</source>
        <translation>代替イメージはファームウェアではありません: システムの HID 経由でつながるライターには決して送られません。</translation>
    </message>
    <message>
        <source>permission denied; %1</source>
        <translation>アクセス権がありません。%1</translation>
    </message>
    <message>
        <source>(found but cannot open: %1)</source>
        <translation>(見つかりましたが開けません: %1)</translation>
    </message>
    <message>
        <source>No writer found.</source>
        <translation>ライターが見つかりません。</translation>
    </message>
    <message>
        <source>Try 'quorlex-cli --help'.</source>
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
        <source>a prepared image is for one writer's process of transform --all</source>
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
        <source>unknown series "%1"</source>
        <translation>不明なシリーズ「%1」</translation>
    </message>
    <message>
        <source>a trace records one writer; it cannot be used with --all</source>
        <translation>トレースが記録するのは 1 台のライターだけなので、--all とは一緒に使えません</translation>
    </message>
    <message>
        <source>install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again</source>
        <translation>udev ルールファイル 60-quorlex.rules をインストールし (README を参照)、ライターを差し直してください</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: access denied</source>
        <translation>ライターは見つかりましたが開けません: アクセスが拒否されました</translation>
    </message>
    <message>
        <source>a writer was found but cannot be opened: permission denied; %1</source>
        <translation>ライターは見つかりましたが開けません: アクセス権がありません。%1</translation>
    </message>
    <message>
        <source>the writer's boot loader did not complete the handshake</source>
        <translation>ライターのブートローダーがハンドシェイクを完了しませんでした</translation>
    </message>
    <message>
        <source>the transform was refused: %1</source>
        <translation>変換は拒否されました: %1</translation>
    </message>
    <message>
        <source>the download failed at %1%; the writer keeps its boot loader, try again</source>
        <translation>書き込みが %1% で失敗しました。ライターのブートローダーは残っているので、もう一度お試しください</translation>
    </message>
    <message>
        <source>%1 (the download failed at %2%)</source>
        <translation>%1 (書き込みは %2% で失敗)</translation>
    </message>
    <message>
        <source>cannot find a temporary folder for the session's image: %1</source>
        <translation>セッションのイメージを置く一時フォルダーが見つかりません: %1</translation>
    </message>
    <message>
        <source>cannot make a private folder in %1: %2</source>
        <translation>%1 に専用フォルダーを作れません: %2</translation>
    </message>
    <message>
        <source>the session's image %1 is not the one that was checked (its SHA-256 differs)</source>
        <translation>セッションのイメージ %1 は検査済みのものではありません (SHA-256 が異なります)</translation>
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
        <source>cannot find this program's file to start the writers' processes</source>
        <translation>ライターごとのプロセスを起動するための、このプログラムのファイルが見つかりません</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <translation>プロセスを起動できません: %1</translation>
    </message>
    <message>
        <source>Try 'quorlex-cli watch --help'.</source>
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
        <translation>watch に不明なオプション %1</translation>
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
        <source>an attempt needs its session's prepared image and SHA-256</source>
        <translation>試行にはセッションの準備済みイメージとその SHA-256 が必要です</translation>
    </message>
    <message>
        <source>--device, --sim-fd and a prepared image belong to an attempt</source>
        <translation>--device、--sim-fd と準備済みイメージは試行用です</translation>
    </message>
    <message>
        <source>given up on a second interrupt; re-flash this writer</source>
        <translation>2 回目の中断で中止しました。このライターを再書き込みしてください</translation>
    </message>
    <message>
        <source>the writer was pulled out during the transform</source>
        <translation>変換中にライターが抜かれました</translation>
    </message>
    <message>
        <source>the record %1 starts with another header than this version's (an older record?); nothing is appended to it: name a new file</source>
        <translation>記録 %1 の見出し行はこのバージョンのものと異なります (古い記録?)。追記しません: 新しいファイル名を指定してください</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>記録 %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>cannot read the log %1 to check its header</source>
        <translation>見出し行を確かめるための記録 %1 を読めません</translation>
    </message>
    <message>
        <source>cannot write the log %1 (%2): %3</source>
        <translation>記録 %1 に書き込めません (%2): %3</translation>
    </message>
    <message>
        <source>cannot find this program's file to start the attempts' processes</source>
        <translation>試行ごとのプロセスを起動するための、このプログラムのファイルが見つかりません</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed (interrupted).</source>
        <translation>試行 %1 回: 成功 %2 回、失敗 %3 回 (中断)。</translation>
    </message>
    <message>
        <source>%1 attempts: %2 succeeded, %3 failed.</source>
        <translation>試行 %1 回: 成功 %2 回、失敗 %3 回。</translation>
    </message>
    <message>
        <source>stopped: the log cannot be written</source>
        <translation>停止: 記録に書き込めません</translation>
    </message>
    <message>
        <source>stopped: the trace cannot be written</source>
        <translation>停止: トレースに書き込めません</translation>
    </message>
    <message>
        <source>finishing (Ctrl-C again gives them up)…</source>
        <translation>終了処理中 (もう一度 Ctrl-C で中止)…</translation>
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
        <translation>%1。新しい試行は始めません。記録されなかった行: %2</translation>
    </message>
    <message>
        <source>not recorded: %1</source>
        <translation>記録されなかった行: %1</translation>
    </message>
    <message>
        <source>%1; no new attempt starts</source>
        <translation>%1。新しい試行は始めません</translation>
    </message>
    <message>
        <source>the attempt's process did not start</source>
        <translation>試行のプロセスが起動しませんでした</translation>
    </message>
    <message>
        <source>the attempt's process ended without a report</source>
        <translation>試行のプロセスが報告なしに終了しました</translation>
    </message>
    <message>
        <source>%1  %2  %3  image %4  writer %5  %6 %7</source>
        <translation>%1  %2  %3  イメージ %4  ライター %5  %6 %7</translation>
    </message>
    <message>
        <source>cannot wait for the session's events: %1</source>
        <translation>セッションのイベントを待てません: %1</translation>
    </message>
    <message>
        <source>the attempt on %1 had not ended %2 s after its report; it was ended</source>
        <translation>%1 の試行は報告の %2 秒後になっても終わらなかったため、終了させました</translation>
    </message>
    <message>
        <source>the attempt's process %1</source>
        <translation>試行のプロセス: %1</translation>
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
        <translation>%1 を起動できません: %2</translation>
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
        <translation>%1 が失敗しました (終了ステータス %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>node %1: a simulated writer has no device node</source>
        <translation>ノード %1: シミュレートされたライターにはデバイスノードがありません</translation>
    </message>
    <message>
        <source>node %1 cannot be examined: %2</source>
        <translation>ノード %1 を調べられません: %2</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may read and write it</source>
        <translation>ノード %1: 所有者 %2、モード %3、ACL %4。%5 は読み書きできます</translation>
    </message>
    <message>
        <source>node %1: owner %2, mode %3, ACL %4; %5 may not read and write it: install %6 so that udev gives the user at the desk access, and plug the writer in again</source>
        <translation>ノード %1: 所有者 %2、モード %3、ACL %4。%5 は読み書きできません: %6 をインストールして udev が端末の前の利用者にアクセス権を与えるようにし、ライターを差し直してください</translation>
    </message>
    <message>
        <source>%1 masks the rule (empty file or link to /dev/null): remove it, then %2</source>
        <translation>%1 がルールを無効にしています (空のファイルか /dev/null へのリンク): 削除し、%2</translation>
    </message>
    <message>
        <source>%1 is installed: %2</source>
        <translation>%1 はインストール済みです: %2</translation>
    </message>
    <message>
        <source>%1 is not installed where udev reads it (%2): copy it to /etc/udev/rules.d/ (see the user guide), then %3</source>
        <translation>%1 が udev の読む場所 (%2) にインストールされていません: /etc/udev/rules.d/ にコピーし (ユーザーガイドを参照)、%3</translation>
    </message>
    <message>
        <source>uaccess tag: no writer node to ask udev about</source>
        <translation>uaccess タグ: udev に問い合わせるライターのノードがありません</translation>
    </message>
    <message>
        <source>uaccess tag of %1 not checked: %2</source>
        <translation>%1 の uaccess タグは確認していません: %2</translation>
    </message>
    <message>
        <source>udev gave %1 the uaccess tag</source>
        <translation>udev は %1 に uaccess タグを付けています</translation>
    </message>
    <message>
        <source>udev did not give %1 the uaccess tag: install %2, then %3</source>
        <translation>udev は %1 に uaccess タグを付けていません: %2 をインストールし、%3</translation>
    </message>
    <message>
        <source>seat session not checked: %1</source>
        <translation>シートのセッションは確認していません: %1</translation>
    </message>
    <message>
        <source>session %1 of %2 is active at %3</source>
        <translation>%2 のセッション %1 は %3 でアクティブです</translation>
    </message>
    <message>
        <source>the sessions of %1 at a seat are not in the foreground: switch to it (uaccess gives the writer to the active session only)</source>
        <translation>%1 のシート上のセッションが前面にありません: そのセッションに切り替えてください (uaccess はアクティブなセッションにだけライターを渡します)</translation>
    </message>
    <message>
        <source>%1 has no session at a seat (a remote login does not count): log in at the machine itself, where uaccess gives the writer to the user at the desk</source>
        <translation>%1 にはシート上のセッションがありません (リモートログインは数えません): そのマシンの前でログインしてください。uaccess は端末の前の利用者にライターを渡します</translation>
    </message>
    <message>
        <source>interface %1: may be read and written</source>
        <translation>インターフェース %1: 読み書きできます</translation>
    </message>
    <message>
        <source>interface %1: another program holds the writer; close it (another Quorlex, say)</source>
        <translation>インターフェース %1: 別のプログラムがライターを使っています。それを閉じてください (たとえば別の Quorlex)</translation>
    </message>
    <message>
        <source>interface %1: access denied; another program may hold the writer exclusively, or a security product blocks HID access: close it and plug the writer in again</source>
        <translation>インターフェース %1: アクセスが拒否されました。別のプログラムがライターを占有しているか、セキュリティ製品が HID へのアクセスを妨げています: それを閉じて、ライターを差し直してください</translation>
    </message>
    <message>
        <source>interface %1: gone; plug the writer in again</source>
        <translation>インターフェース %1: なくなりました。ライターを差し直してください</translation>
    </message>
    <message>
        <source>interface %1: cannot be opened: %2</source>
        <translation>インターフェース %1: 開けません: %2</translation>
    </message>
    <message>
        <source>interface %1: a simulated writer has no device</source>
        <translation>インターフェース %1: シミュレートされたライターにはデバイスがありません</translation>
    </message>
    <message>
        <source>Windows gives HID access to every user: no driver, rule or administrator right is needed</source>
        <translation>Windows はすべてのユーザーに HID へのアクセスを許しています: ドライバー、ルール、管理者権限は不要です</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Usage: quorlex-cli COMMAND [OPTIONS]

Commands:
  list                     the writers present (path, vendor:product)
  info                     connect and show the boot loader's version byte,
                           device id and configuration words
  transform --series NAME  re-flash the writer with the image of a series:
                           "ZK31A", "ZK32A, ZK33A" (or ZK32A, ZK33A), "ZK34A",
                           "ZK36A", "ZK37E", or its position 0 to 4
  transform --all ...      re-flash every writer present at once, one process
                           each, and print a summary table
  images                   the image of each series: its source, size, sum,
                           SHA-256 and state (stand-in, listed, signed,
                           unverified, refused and why); nothing is sent
  watch --series NAME ...  re-flash every writer present or plugged in later,
                           one process each, with a CSV record (--log FILE);
                           see 'quorlex-cli watch --help'
  updates                  scan the maker's pages for software versions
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
  --firmware-dir DIR       (transform, images) the maker's images from DIR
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
  --language CODE          the language of the texts for people: en, zh_CN,
                           zh_TW, ja, de (else the Language setting, else the
                           system's); what machines read stays as it is
  --help                   this text
  --version                the program's version

Exit codes: 0 success, 1 transfer or verification failed, 2 usage error,
3 no writer found, 4 the series' image is a stand-in and the writer is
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
                           再書き込み: "ZK31A"、"ZK32A, ZK33A" (または ZK32A、
                           ZK33A)、"ZK34A"、"ZK36A"、"ZK37E"、または番号 0〜4
  transform --all ...      接続されているすべてのライターを同時に再書き込み
                           (1 台に 1 プロセス) し、まとめの表を表示
  images                   各シリーズのファームウェアイメージ: ソース、サイズ、
                           チェックサム、SHA-256、状態 (代替、記載済み、
                           署名済み、未検証、拒否とその理由)。何も送信しません
  watch --series NAME ...  接続中のライターと後から差し込まれたライターを
                           すべて再書き込み (1 台に 1 プロセス)、CSV の記録
                           付き (--log FILE)。'quorlex-cli watch --help' を参照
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
  --language CODE          人が読む文章の言語: en、zh_CN、zh_TW、ja、de
                           (指定がなければ Language 設定、次にシステムの
                           言語)。機械が読む出力は変わりません
  --help                   この説明
  --version                プログラムのバージョン

終了コード: 0 成功、1 転送または検証の失敗、2 使い方の誤り、
3 ライターが見つからない、4 シリーズのイメージが代替イメージで、ライターが
HID 経由: 何も送信していません (doctor: ライターは見つかったがどれも開けない)、
5 ファームウェアフォルダーのイメージが拒否された: 何も送信していません
(images: いずれかが拒否された)。
</translation>
    </message>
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
                    a FILE whose header is not this version's (an older
                    record) is not appended to: the session stops before
                    its first attempt
  --json            one JSON object per event on standard output
  --simulate[=...]  simulated writers, e.g. count=3,arrive=0:2:4
  --firmware-dir D  the maker's images from D (else QUORLEX_FIRMWARE_DIR, else
                    the FirmwareFolder setting); the image is checked once,
                    before the first attempt, and every attempt sends it
  --language CODE   the language of the texts for people (en, zh_CN, zh_TW,
                    ja, de); the record and the JSON events stay as they are
  --allow-stand-in-images
                    FOR TEST BENCHES ONLY: lets a stand-in image go to writers
                    reached through HID (emulated ones); never a default

Exit codes: 0 every attempt succeeded, 1 one failed or the log could not
be written (or holds another header), 2 usage error, 4 the series' image
is a stand-in and the writers are reached through HID (nothing sent),
5 the image from the firmware folder was refused (nothing sent),
130 interrupted.
</source>
        <translation>使い方: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]
                          [--simulate[=OPTIONS]] [--firmware-dir DIR]
                          [--allow-stand-in-images]

接続中のすべてのライターと、後から差し込まれるライターを、シリーズの
イメージで何台も同時に再書き込みします。--count 回の試行が終わるか Ctrl-C が
押されるまで続けます (実行中の試行は最後まで行います。もう一度押すと中止)。
差したままのライターは、差し直すまで再書き込みされません。

  --series NAME     シリーズ (transform と同じ)
  --jobs K          同時に最大 K 回の試行 (既定: 接続中のライターの数)
  --count N         N 回の試行で終了
  --log FILE        試行ごとに CSV を 1 行 FILE (通常のファイル) に追記。
                    見出し行がこのバージョンのものでない FILE (古い記録) には
                    追記せず、最初の試行の前にセッションを止めます
  --json            イベントごとに JSON オブジェクトを 1 つ標準出力に出す
  --simulate[=...]  シミュレートされたライター (例: count=3,arrive=0:2:4)
  --firmware-dir D  D にあるメーカーのイメージ (なければ QUORLEX_FIRMWARE_DIR、
                    次に FirmwareFolder 設定)。イメージは最初の試行の前に
                    一度検査し、すべての試行で送ります
  --language CODE   人が読む文章の言語 (en、zh_CN、zh_TW、ja、de)。記録と
                    JSON イベントは変わりません
  --allow-stand-in-images
                    テストベンチ専用: 代替イメージを HID 経由のライター
                    (エミュレートされたもの) に送ることを許す。既定では無効

終了コード: 0 すべての試行が成功、1 いずれかが失敗したか記録に書き込めない
(または見出し行が違う)、2 使い方の誤り、4 シリーズのイメージが代替イメージで
ライターが HID 経由 (何も送信せず)、5 ファームウェアフォルダーのイメージが
拒否された (何も送信せず)、130 中断。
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
</TS>
