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
        <translation>ファームウェアイメージを準備できませんでした: %1。</translation>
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
        <translation>アクセス許可がありません</translation>
    </message>
    <message>
        <source>No such USB device</source>
        <translation>USB デバイスが見つかりません</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Close the program that is using it and try again.</source>
        <translation>USB デバイスが見つかりません
%1 のライターは見つかりましたが、開けません: %2。使用中のプログラムを終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Install %3 (see the user guide) and plug the writer in again.</source>
        <translation>USB デバイスが見つかりません
%1 のライターは見つかりましたが、開けません: %2。%3 をインストールして (ユーザーガイドを参照)、ライターを接続し直してください。</translation>
    </message>
    <message>
        <source>No such USB device
The writer at %1 was found but cannot be opened: %2. Plug the writer in again; quorlex-cli doctor tells more.</source>
        <translation>USB デバイスが見つかりません
%1 のライターは見つかりましたが、開けません: %2。ライターを接続し直してください。詳しくは quorlex-cli doctor で確認できます。</translation>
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
        <translation>検証に失敗しました: ライターがチェックサムを返しませんでした (イメージのチェックサム %1)。</translation>
    </message>
    <message>
        <source>Verification failed: the writer&apos;s checksum %1 differs from the image&apos;s checksum %2.</source>
        <translation>検証に失敗しました: ライターのチェックサム %1 がイメージのチェックサム %2 と一致しません。</translation>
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
    <name>Images</name>
    <message>
        <source>%1 is malformed: line %2 is not &quot;SHA256 (name) = hash&quot;</source>
        <translation>%1 の形式が正しくありません: %2 行目が &quot;SHA256 (name) = hash&quot; ではありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 is not &quot;hash  name&quot; as sha256sum writes it</source>
        <translation>%1 の形式が正しくありません: %2 行目が sha256sum の出力する &quot;hash  name&quot; ではありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 ends in a lone backslash</source>
        <translation>%1 の形式が正しくありません: %2 行目が単独のバックスラッシュで終わっています</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has an unknown escape in its name</source>
        <translation>%1 の形式が正しくありません: %2 行目のファイル名に不明なエスケープがあります</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 has no SHA-256 of 64 hex digits</source>
        <translation>%1 の形式が正しくありません: %2 行目に 16 進 64 桁の SHA-256 がありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 names no file</source>
        <translation>%1 の形式が正しくありません: %2 行目にファイル名がありません</translation>
    </message>
    <message>
        <source>%1 is malformed: line %2 lists %3 a second time with another hash</source>
        <translation>%1 の形式が正しくありません: %2 行目で %3 が別のハッシュで再度記載されています</translation>
    </message>
    <message>
        <source>the firmware folder %1 is not a folder that can be read</source>
        <translation>ファームウェア フォルダー %1 は読み取れるフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is missing: this build takes only signed image folders</source>
        <translation>%1 がありません: このビルドは署名付きのイメージフォルダーしか受け付けません</translation>
    </message>
    <message>
        <source>%1 does not verify: %2</source>
        <translation>%1 を検証できません: %2</translation>
    </message>
    <message>
        <source>%1 and its signature are missing: this build takes only signed image folders</source>
        <translation>%1 とその署名がありません: このビルドは署名付きのイメージフォルダーしか受け付けません</translation>
    </message>
    <message>
        <source>this build carries no image for %1</source>
        <translation>このビルドには %1 のイメージが含まれていません</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 は拒否されました: %2</translation>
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
        <translation>%1 は Motorola S レコード ファイルです。生のバイナリイメージを指定してください</translation>
    </message>
    <message>
        <source>stand-in</source>
        <translation>代替イメージ</translation>
    </message>
    <message>
        <source>listed</source>
        <translation>リスト記載</translation>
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
        <translation>%1 は生のフラッシュイメージではありません: 先頭ワード %2 が SRAM (0x20000000 以上) の初期スタックポインターではありません</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its second word %2 is no reset handler (the Thumb bit is clear)</source>
        <translation>%1 は生のフラッシュイメージではありません: 2 番目のワード %2 がリセットハンドラーではありません (Thumb ビットが立っていません)</translation>
    </message>
    <message>
        <source>%1 is no raw flash image: its reset handler %2 lies outside its %3 bytes</source>
        <translation>%1 は生のフラッシュイメージではありません: リセットハンドラー %2 が %3 バイトの範囲外にあります</translation>
    </message>
    <message>
        <source>This build carries no firmware for %1: its built-in image is a stand-in. Give the maker&apos;s images: choose their folder with &quot;Firmware folder...&quot; in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR.</source>
        <translation>このビルドには %1 のファームウェアが含まれていません。内蔵イメージは代替イメージです。メーカーのイメージを指定してください: ウィンドウ メニューの「ファームウェア フォルダー...」でそのフォルダーを選ぶか、--firmware-dir または QUORLEX_FIRMWARE_DIR で指定します。</translation>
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
        <translation>アプリケーション データ フォルダーを特定または作成できません</translation>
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
        <translation>(なし)</translation>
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
    <name>Settings</name>
    <message>
        <source>the value of %1 holds a control character</source>
        <translation>%1 の値に制御文字が含まれています</translation>
    </message>
    <message>
        <source>the folder of %1 cannot be made: %2</source>
        <translation>%1 のフォルダーを作成できません: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 を置き換えられません: %2</translation>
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
        <translation>%1 は http または https のアドレスではありません: %2</translation>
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
        <translation>--base-url は http または https のアドレスではありません: %1</translation>
    </message>
    <message>
        <source>%1: Ver %2  %3</source>
        <translation>%1: Ver %2  %3</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: 見つかりません</translation>
    </message>
    <message>
        <source>%1 of %2 packages not found under %3</source>
        <translation>%3 で %2 個中 %1 個のパッケージが見つかりません</translation>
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
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>オペレーティング システムのメモリまたは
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
        <translation>オペレーティング システムにより、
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
(Win32 の .EXE ではないか、.EXE イメージにエラーがあります)。</translation>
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
        <translation>指定されたダイナミック リンク ライブラリが見つかりません。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>不明なエラー (%1) が発生しました。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

%1</source>
        <translation>ハイパーリンクを開けません:

%1</translation>
    </message>
</context>
</TS>
