<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChildProcess</name>
    <message>
        <source>ended by signal %1</source>
        <translation>シグナル %1 で終了しました</translation>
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
</TS>
