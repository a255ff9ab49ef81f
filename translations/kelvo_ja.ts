<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BackupFile</name>
    <message>
        <source>%1 bytes instead of %2</source>
        <translation>%1 バイト（%2 バイトのはず）</translation>
    </message>
    <message>
        <source>block %1: %2</source>
        <translation>ブロック %1：%2</translation>
    </message>
    <message>
        <source>block %1 is for slot %2</source>
        <translation>ブロック %1 はスロット %2 用です</translation>
    </message>
    <message>
        <source>an all-presets file</source>
        <translation>全プリセットファイル</translation>
    </message>
    <message>
        <source>The file %1 does not hold %2: %3.</source>
        <translation>ファイル %1 には%2がありません：%3。</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>stopped by %1 while opening %2 (%3)</source>
        <translation>%2 を開いている間に %1 で停止しました（%3）</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for %2 on %3</source>
        <translation>%3 で %2 を待っている間に %1 で停止しました</translation>
    </message>
    <message>
        <source>no answer from the processor on %1: %2 did not arrive within %3 s</source>
        <translation>%1 のプロセッサーから応答がありません：%2 が %3 秒以内に届きませんでした</translation>
    </message>
    <message>
        <source>stopped by %1: %2</source>
        <translation>%1 で停止しました：%2</translation>
    </message>
    <message>
        <source> -- answered No (give --yes to answer Yes)</source>
        <translation> -- 「いいえ」と回答（--yes で「はい」と回答）</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation>（--help を参照）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;%2 (see --help)</source>
        <translation>不明なコマンド &quot;%1&quot;%2（--help を参照）</translation>
    </message>
    <message>
        <source> (did you mean %1?)</source>
        <translation>（%1 のことですか？）</translation>
    </message>
    <message>
        <source>%1 does not take --%2%3</source>
        <translation>%1 は --%2%3 を取りません</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace にはファイル名が必要です</translation>
    </message>
    <message>
        <source>the trace</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>%1 で停止しました</translation>
    </message>
    <message>
        <source> (the command itself was done)</source>
        <translation>（コマンド自体は完了しました）</translation>
    </message>
    <message>
        <source>test takes no words</source>
        <translation>test は引数を取りません</translation>
    </message>
    <message>
        <source>stopped by %1 while waiting for the answer to the USB test on %2</source>
        <translation>%2 で USB テストの応答を待っている間に %1 で停止しました</translation>
    </message>
    <message>
        <source>the processor on %1 did not answer the USB test within %2 s</source>
        <translation>%1 のプロセッサーが %2 秒以内に USB テストに応答しませんでした</translation>
    </message>
    <message>
        <source>pin-reset takes no words</source>
        <translation>pin-reset は引数を取りません</translation>
    </message>
    <message>
        <source>the PIN reset could not be sent</source>
        <translation>PIN リセットを送信できませんでした</translation>
    </message>
    <message>
        <source>the PIN reset answer (code 8)</source>
        <translation>PIN リセットの応答（コード 8）</translation>
    </message>
    <message>
        <source>cannot read the password file: </source>
        <translation>パスワードファイルを読み込めません：</translation>
    </message>
    <message>
        <source>stopped by %1 at the password prompt</source>
        <translation>パスワード入力中に %1 で停止しました</translation>
    </message>
    <message>
        <source>no password given (no terminal to ask on; use --password-file)</source>
        <translation>パスワードがありません（尋ねる端末がありません。--password-file を使ってください）</translation>
    </message>
    <message>
        <source>  done</source>
        <translation>  完了</translation>
    </message>
    <message>
        <source>  interrupted</source>
        <translation>  中断</translation>
    </message>
    <message>
        <source>  FAILED</source>
        <translation>  失敗</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the password file</source>
        <translation>パスワードファイル</translation>
    </message>
    <message>
        <source>flash needs exactly one image file</source>
        <translation>flash にはイメージファイルがちょうど 1 つ必要です</translation>
    </message>
    <message>
        <source>flash needs --port (one for each processor)</source>
        <translation>flash には --port が必要です（プロセッサーごとに 1 つ）</translation>
    </message>
    <message>
        <source>a port is named twice</source>
        <translation>同じポートが 2 回指定されています</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Service password:</source>
        <translation>サービスパスワード：</translation>
    </message>
    <message>
        <source>--password-file goes with --service</source>
        <translation>--password-file は --service と一緒に使います</translation>
    </message>
    <message>
        <source>%1: %2 bytes, %3 blocks, %4, sha256 %5</source>
        <translation>%1：%2 バイト、%3 ブロック、%4、sha256 %5</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>サービスのみ</translation>
    </message>
    <message>
        <source>%1: done, %2 blocks</source>
        <translation>%1：完了、%2 ブロック</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1：失敗：%2</translation>
    </message>
    <message>
        <source>the update is done, but the report %1 could not be written: %2</source>
        <translation>アップデートは完了しましたが、レポート %1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>cannot write the report %1: %2</source>
        <translation>レポート %1 を書き込めません：%2</translation>
    </message>
    <message>
        <source>stopped by %1 during the update: %2</source>
        <translation>アップデート中に %1 で停止しました：%2</translation>
    </message>
    <message>
        <source>%1 of %2 processors failed</source>
        <translation>%2 台中 %1 台のプロセッサーが失敗しました</translation>
    </message>
    <message>
        <source>set-service-password takes no words; the password is asked for, or read with --password-file</source>
        <translation>set-service-password は引数を取りません。パスワードは尋ねるか --password-file で読み込みます</translation>
    </message>
    <message>
        <source>New service password:</source>
        <translation>新しいサービスパスワード：</translation>
    </message>
    <message>
        <source>Repeat it:</source>
        <translation>もう一度入力：</translation>
    </message>
    <message>
        <source>the two entries differ</source>
        <translation>2 回の入力が一致しません</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>パスワードが空です</translation>
    </message>
    <message>
        <source>the password dialog takes at most 16 characters</source>
        <translation>パスワードダイアログは最大 16 文字です</translation>
    </message>
    <message>
        <source>cannot store the password in </source>
        <translation>パスワードを保存できません：</translation>
    </message>
    <message>
        <source>backup takes no words; name the file with -o FILE</source>
        <translation>backup は引数を取りません。ファイルは -o ファイル で指定してください</translation>
    </message>
    <message>
        <source>backup needs -o FILE</source>
        <translation>backup には -o ファイル が必要です</translation>
    </message>
    <message>
        <source>the restore was not started</source>
        <translation>復元を開始しませんでした</translation>
    </message>
    <message>
        <source>named with --port</source>
        <translation>--port で指定</translation>
    </message>
    <message>
        <source>ports takes no words</source>
        <translation>ports は引数を取りません</translation>
    </message>
    <message>
        <source>watching ports (udev); Ctrl+C ends</source>
        <translation>ポートを監視中（udev）。Ctrl+C で終了</translation>
    </message>
    <message>
        <source>watching ports (polling); Ctrl+C ends</source>
        <translation>ポートを監視中（ポーリング）。Ctrl+C で終了</translation>
    </message>
    <message>
        <source>stopped by %1 on %2 while waiting for %3</source>
        <translation>%2 で %3 を待っている間に %1 で停止しました</translation>
    </message>
    <message>
        <source>within %1 s</source>
        <translation>%1 秒以内に</translation>
    </message>
    <message>
        <source>because the port was lost</source>
        <translation>ポートが失われたため</translation>
    </message>
    <message>
        <source>no answer from %1: %2 did not arrive %3</source>
        <translation>%1 から応答がありません：%2 が届きませんでした（%3）</translation>
    </message>
    <message>
        <source>the slot must be a number from 0 to 15, not &quot;%1&quot;</source>
        <translation>スロットは 0 から 15 の数字でなければなりません（&quot;%1&quot; は不可）</translation>
    </message>
    <message>
        <source>presets list takes no further words</source>
        <translation>presets list はこれ以上引数を取りません</translation>
    </message>
    <message>
        <source>presets get needs a slot</source>
        <translation>presets get にはスロットが必要です</translation>
    </message>
    <message>
        <source>presets get needs -o FILE</source>
        <translation>presets get には -o ファイル が必要です</translation>
    </message>
    <message>
        <source>presets put needs a single preset file</source>
        <translation>presets put には単一プリセットファイルが必要です</translation>
    </message>
    <message>
        <source>presets reset needs a slot</source>
        <translation>presets reset にはスロットが必要です</translation>
    </message>
    <message>
        <source>presets rename needs a slot and a name</source>
        <translation>presets rename にはスロットと名前が必要です</translation>
    </message>
    <message>
        <source>presets needs list, get, put, reset or rename</source>
        <translation>presets には list、get、put、reset、rename のいずれかが必要です</translation>
    </message>
    <message>
        <source>unknown presets command &quot;%1&quot;%2</source>
        <translation>不明な presets コマンド &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>doctor takes no words</source>
        <translation>doctor は引数を取りません</translation>
    </message>
    <message>
        <source>stopped by %1 while looking at %2</source>
        <translation>%2 を調べている間に %1 で停止しました</translation>
    </message>
    <message>
        <source>no serial ports found; name a port with --port</source>
        <translation>シリアルポートが見つかりません。--port でポートを指定してください</translation>
    </message>
    <message>
        <source>the passphrase file</source>
        <translation>パスフレーズファイル</translation>
    </message>
    <message>
        <source>cannot read the passphrase file %1: %2</source>
        <translation>パスフレーズファイル %1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>the passphrase file %1 holds no passphrase</source>
        <translation>パスフレーズファイル %1 にパスフレーズがありません</translation>
    </message>
    <message>
        <source>the drawing</source>
        <translation>図面</translation>
    </message>
    <message>
        <source>%1 is empty: not a drawing</source>
        <translation>%1 は空です：図面ではありません</translation>
    </message>
    <message>
        <source>topology dump needs one FILE</source>
        <translation>topology dump にはファイルが 1 つ必要です</translation>
    </message>
    <message>
        <source>topology check needs one FILE</source>
        <translation>topology check にはファイルが 1 つ必要です</translation>
    </message>
    <message>
        <source>topology rekey needs IN and OUT</source>
        <translation>topology rekey には入力と出力が必要です</translation>
    </message>
    <message>
        <source>the new passphrase is empty; the drawing would be written without encryption</source>
        <translation>新しいパスフレーズが空です。図面が暗号化されずに書き込まれます</translation>
    </message>
    <message>
        <source>the output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>unknown topology command &quot;%1&quot;%2</source>
        <translation>不明な topology コマンド &quot;%1&quot;%2</translation>
    </message>
    <message>
        <source>trace needs what to do: to-pcapng</source>
        <translation>trace には操作が必要です：to-pcapng</translation>
    </message>
    <message>
        <source>unknown trace action &quot;%1&quot;</source>
        <translation>不明な trace 操作 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>to-pcapng takes a trace and an output file</source>
        <translation>to-pcapng にはトレースと出力ファイルが必要です</translation>
    </message>
    <message>
        <source>%1 is the trace being read; write the capture elsewhere</source>
        <translation>%1 は読み込み中のトレースです。キャプチャーは別の場所に書いてください</translation>
    </message>
    <message>
        <source>%1 holds no frame</source>
        <translation>%1 にはフレームがありません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 を書き込めません：%2</translation>
    </message>
    <message>
        <source>%1: %2 frames of %3 port(s)</source>
        <translation>%1：%2 フレーム、%3 ポート</translation>
    </message>
    <message>
        <source>%1 did not finish within %2 s</source>
        <translation>%1 が %2 秒以内に終わりませんでした</translation>
    </message>
    <message>
        <source>%1 failed (exit status %2)%3</source>
        <translation>%1 が失敗しました（終了ステータス %2）%3</translation>
    </message>
    <message>
        <source>%1: the udev rule %2 is in place.</source>
        <translation>%1：udev ルール %2 は設定済みです。</translation>
    </message>
    <message>
        <source>Hint: for the adapter of %1, &apos;%2&apos; writes %3%4:
%5</source>
        <translation>ヒント：%1 のアダプターについて、&apos;%2&apos; は %3%4 を書き込みます：
%5</translation>
    </message>
    <message>
        <source> (replacing what it holds now)</source>
        <translation>（現在の内容を置き換えます）</translation>
    </message>
    <message>
        <source>no USB serial adapter found: plug the processor in or name its port with --port</source>
        <translation>USB シリアルアダプターが見つかりません：プロセッサーを接続するか、--port でそのポートを指定してください</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is never replaced</source>
        <translation>%1 は通常のファイルではありません。置き換えることはありません</translation>
    </message>
    <message>
        <source>%1 exists and holds another rule; give --yes to replace it</source>
        <translation>%1 は既にあり、別のルールを含んでいます。--yes で置き換えます</translation>
    </message>
    <message>
        <source>the udev rules folder %1 does not exist: is udev installed?</source>
        <translation>udev ルールフォルダー %1 がありません：udev はインストールされていますか？</translation>
    </message>
    <message>
        <source>%1 is in place:
%2</source>
        <translation>%1 は設定済みです：
%2</translation>
    </message>
    <message>
        <source>The rule for %1 goes into %2:
%3</source>
        <translation>%1 のルールは %2 に書き込みます：
%3</translation>
    </message>
    <message>
        <source>%1 can be written by root only; run
  %2</source>
        <translation>%1 は root だけが書き込めます。次を実行してください
  %2</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev reads the new rule by itself at the next device event; unplug the adapter and plug it in again.</source>
        <translation>%1 を実行できませんでした（%2）：udev は次のデバイスイベントで新しいルールを自動的に読み込みます。アダプターを抜いて挿し直してください。</translation>
    </message>
    <message>
        <source>%1; the rule is written: unplug the adapter and plug it in again</source>
        <translation>%1。ルールは書き込みました：アダプターを抜いて挿し直してください</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port now follows them.</source>
        <translation>udev がルールを再読み込みしました。アダプターのポートは今後それに従います。</translation>
    </message>
    <message>
        <source>%1 is a port on a serial server; a udev rule belongs on the computer that the adapter is plugged into</source>
        <translation>%1 はシリアルサーバーのポートです。udev ルールはアダプターを接続したコンピューターに置きます</translation>
    </message>
    <message>
        <source>%1 does not exist: is the adapter plugged in?</source>
        <translation>%1 は存在しません：アダプターは接続されていますか？</translation>
    </message>
    <message>
        <source>%1 is a pseudo-terminal, not a USB serial adapter: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1 は疑似端末で、USB シリアルアダプターではありません：udev ルールに使う USB ベンダー ID と製品 ID がありません</translation>
    </message>
    <message>
        <source>%1 (%2) is not a device on a bus (%3 has no device): it has no USB vendor and product ID for a udev rule</source>
        <translation>%1（%2）はバス上のデバイスではありません（%3 にデバイスがありません）：udev ルールに使う USB ベンダー ID と製品 ID がありません</translation>
    </message>
    <message>
        <source>%1: the USB IDs in %2 are not four hex digits each (&quot;%3&quot;, &quot;%4&quot;)</source>
        <translation>%1：%2 の USB ID がそれぞれ 16 進 4 桁ではありません（&quot;%3&quot;、&quot;%4&quot;）</translation>
    </message>
    <message>
        <source>%1 (%2) is not on USB: it has no USB vendor and product ID for a udev rule</source>
        <translation>%1（%2）は USB 上にありません：udev ルールに使う USB ベンダー ID と製品 ID がありません</translation>
    </message>
    <message>
        <source>Service password changed. It is kept as a salted hash in %1 (section [settings], key %2).</source>
        <translation>サービスパスワードを変更しました。ソルト付きハッシュとして %1 に保存されています（[settings] セクション、キー %2）。</translation>
    </message>
    <message>
        <source>the capture</source>
        <translation>キャプチャー</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing was written</source>
        <translation>%1 を書き込めません：%2。何も書き込んでいません</translation>
    </message>
    <message>
        <source> (did you mean --%1?)</source>
        <translation>（--%1 のことですか？）</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port にはポート名が必要です</translation>
    </message>
    <message>
        <source>--baud needs a positive whole number, not &quot;%1&quot;</source>
        <translation>--baud には正の整数が必要です（&quot;%1&quot; は不可）</translation>
    </message>
    <message>
        <source>--timeout needs seconds from 0 to 86400, not &quot;%1&quot;</source>
        <translation>--timeout には 0 から 86400 までの秒数が必要です（&quot;%1&quot; は不可）</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli </source>
        <translation>使い方：kelvo-cli </translation>
    </message>
    <message>
        <source>name the port with --port P</source>
        <translation>--port P でポートを指定してください</translation>
    </message>
    <message>
        <source>this command takes one --port</source>
        <translation>このコマンドは --port を 1 つだけ取ります</translation>
    </message>
    <message>
        <source>the settings file %1</source>
        <translation>設定ファイル %1</translation>
    </message>
    <message>
        <source>%1 %2 is the same file as %3; an output is never a file the command reads or writes otherwise</source>
        <translation>%1 %2 は %3 と同じファイルです。出力がコマンドの読み書きする別のファイルになることはありません</translation>
    </message>
    <message>
        <source>%1 %2 exists; give --yes to replace it</source>
        <translation>%1 %2 は既に存在します。--yes で置き換えます</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>stopped by %1 at the question whether to replace %2</source>
        <translation>%2 を置き換えるかの質問中に %1 で停止しました</translation>
    </message>
    <message>
        <source>%1 exists; not replaced</source>
        <translation>%1 は既に存在します。置き換えていません</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli [options] COMMAND [words]

Services the processor over its USB serial port.

Commands:
</source>
        <translation>使い方：kelvo-cli [オプション] コマンド [引数]

USB シリアルポート経由でプロセッサーを保守します。

コマンド：
</translation>
    </message>
    <message>
        <source>
Options for every command:
</source>
        <translation>
全コマンド共通のオプション：
</translation>
    </message>
    <message>
        <source>
Each wait for the processor is bounded: 5 s for an answer unless --timeout S says
otherwise (test: 1 s; flash: 10 s for each reply during the update).
Ctrl-C (or SIGTERM, SIGHUP) stops a command wherever it is: the processor gets
SIGNOFF, the command says where it stopped and exits 130; a second Ctrl-C ends it at once.
Files: an output (-o, --report, --trace) is never a file the command also reads, never
a link, a FIFO or a device, and an existing one is replaced only with --yes.
Logs: --trace FILE or -v; or QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot; (frames),
&quot;kelvo.link.debug=true&quot;, &quot;kelvo.firmware.debug=true&quot;, &quot;kelvo.presets.debug=true&quot;.

Exit status: 0 done, 1 the processor did not answer or the link failed, 2 usage or bad
input (nothing was sent), 130 interrupted.
`kelvo-cli COMMAND --help` tells more about a command.
</source>
        <translation>
プロセッサーの待ち時間にはすべて上限があります：--timeout S で指定しない限り応答ごとに 5 秒
（test：1 秒、flash：アップデート中の各応答に 10 秒）。
Ctrl-C（または SIGTERM、SIGHUP）はどこにいてもコマンドを停止します：プロセッサーに
SIGNOFF を送り、停止した位置を示して 130 で終了します。2 回目の Ctrl-C で即座に終了します。
ファイル：出力（-o、--report、--trace）は、コマンドが読み込むファイル、
リンク、FIFO、デバイスには決してならず、既存の出力は --yes のときだけ置き換えられます。
ログ：--trace ファイル または -v、または QT_LOGGING_RULES=&quot;kelvo.link.frames.debug=true&quot;（フレーム）、
&quot;kelvo.link.debug=true&quot;、&quot;kelvo.firmware.debug=true&quot;、&quot;kelvo.presets.debug=true&quot;。

終了ステータス：0 完了、1 プロセッサーが応答しないか接続に失敗、2 使い方または
入力の誤り（何も送信していません）、130 中断。
`kelvo-cli コマンド --help` でコマンドの詳細を表示します。
</translation>
    </message>
    <message>
        <source>Usage: kelvo-cli %1

%2
</source>
        <translation>使い方：kelvo-cli %1

%2
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
オプション：
</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Refuse empty input!</source>
        <translation>空の入力は受け付けません！</translation>
    </message>
    <message>
        <source>a preset name has at most %1 characters</source>
        <translation>プリセット名は最大 %1 文字です</translation>
    </message>
    <message>
        <source>a preset name holds only plain ASCII characters</source>
        <translation>プリセット名には通常の ASCII 文字しか使えません</translation>
    </message>
    <message>
        <source>restore needs one all-presets file (or --saved [N])</source>
        <translation>restore には全プリセットファイルが 1 つ必要です（または --saved [N]）</translation>
    </message>
    <message>
        <source>the history was not written: %1</source>
        <translation>履歴を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>restore --saved takes at most one number</source>
        <translation>restore --saved に指定できる数は 1 つまでです</translation>
    </message>
    <message>
        <source>restore --saved N needs N from 1 (the newest)</source>
        <translation>restore --saved N の N は 1（最新）以上が必要です</translation>
    </message>
    <message>
        <source>no presets were saved before an update of %1 (in %2)</source>
        <translation>%1 のアップデート前に保存されたプリセットはありません（%2 内）</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n saved backup(s) in %2; there is no number %3</source>
        <translation>
            <numerusform>%1 には %2 に %n 件の保存済みバックアップがあります。番号 %3 はありません</numerusform>
        </translation>
    </message>
    <message>
        <source>restoring %1 (saved backup %2 of %3 for %4)</source>
        <translation>%1 を復元しています（%4 の保存済みバックアップ %2/%3）</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; no backup is taken</source>
        <translation>サービスのみ：プロセッサーはローダー中のためプリセットを送信できません。バックアップは作成されません</translation>
    </message>
    <message>
        <source>--no-backup: the presets are not saved before the update</source>
        <translation>--no-backup：アップデート前にプリセットは保存されません</translation>
    </message>
    <message>
        <source>%1: presets saved to %2</source>
        <translation>%1：プリセットを %2 に保存しました</translation>
    </message>
    <message>
        <source>history takes no words</source>
        <translation>history には語を指定できません</translation>
    </message>
    <message>
        <source>--last needs a whole number from 1</source>
        <translation>--last には 1 以上の整数が必要です</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of %1 could not be read and were skipped</source>
        <translation>
            <numerusform>%1 の %n 行を読み取れなかったためスキップしました</numerusform>
        </translation>
    </message>
    <message>
        <source>--fix and --unfix undo each other; give one</source>
        <translation>--fix と --unfix は互いに打ち消し合います。どちらか一方を指定してください</translation>
    </message>
    <message>
        <source>nothing was saved to %1</source>
        <translation>%1 には何も保存されていません</translation>
    </message>
    <message>
        <source>Preset %1 uploaded from %2.</source>
        <translation>プリセット %1 を %2 からアップロードしました。</translation>
    </message>
    <message>
        <source>Preset %1 reset.</source>
        <translation>プリセット %1 をリセットしました。</translation>
    </message>
    <message>
        <source>Preset %1 renamed to %2.</source>
        <translation>プリセット %1 の名前を %2 に変更しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _)</source>
        <translation>「%1」は単純なテーブル名ではありません（英字、数字、_）</translation>
    </message>
    <message>
        <source>topology recover needs FILE and OUT</source>
        <translation>topology recover には ファイル と 出力 が必要です</translation>
    </message>
    <message>
        <source>OUT is the journal of FILE</source>
        <translation>出力 は ファイル のジャーナルです</translation>
    </message>
    <message>
        <source>topology example needs one FILE</source>
        <translation>topology example には ファイル が 1 つ必要です</translation>
    </message>
    <message>
        <source>the passphrase is empty; the drawing would be written without encryption</source>
        <translation>パスフレーズが空です。図面が暗号化されずに書き込まれます</translation>
    </message>
    <message>
        <source>cannot write the example drawing: %1</source>
        <translation>サンプル図面を書き込めません：%1</translation>
    </message>
    <message>
        <source>Wrote %1: an example drawing of %2 modules and %3 lines.</source>
        <translation>%1 を書き込みました：モジュール %2 個とライン %3 本のサンプル図面です。</translation>
    </message>
    <message>
        <source>topology needs dump, check, rekey, recover or example</source>
        <translation>topology には dump、check、rekey、recover、example のいずれかが必要です</translation>
    </message>
    <message>
        <source>%1 frame(s) longer than %2 bytes (the first on line %3) keep only their first %2 bytes in %4: Wireshark reads no longer packet</source>
        <translation>%2 バイトを超えるフレーム %1 個（最初は %3 行目）は %4 で先頭 %2 バイトのみ保持されます：Wireshark はそれより長いパケットを読みません</translation>
    </message>
    <message>
        <source>nothing to fix on Windows: COM ports need no rule; an adapter that needs its maker&apos;s driver is named without --fix</source>
        <translation>Windows では修正するものはありません。COM ポートにルールは不要です。メーカーのドライバーが必要なアダプターは --fix なしでも示されます</translation>
    </message>
    <message>
        <source>the udev rules folder %1 is a symbolic link (to %2); no rule is written through it</source>
        <translation>udev ルールフォルダー %1 はシンボリックリンクです（%2 へ）。それを経由してルールを書き込むことはしません</translation>
    </message>
    <message>
        <source>Writing %1:
%2</source>
        <translation>%1 を書き込みます：
%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <translation>%1 は通常のファイルではありません。そのままにします</translation>
    </message>
    <message>
        <source>%1 holds a rule that kelvo-cli did not write; give --yes to remove it</source>
        <translation>%1 には kelvo-cli が書いていないルールがあります。削除するには --yes を指定してください</translation>
    </message>
    <message>
        <source>No udev rule of kelvo-cli doctor --fix is in %1.</source>
        <translation>%1 には kelvo-cli doctor --fix の udev ルールはありません。</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <translation>%1 を削除できません</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <translation>%1 を削除しました。</translation>
    </message>
    <message>
        <source>%1 could not be run (%2): udev forgets the rule at its next start; unplug the adapter and plug it in again.</source>
        <translation>%1 を実行できませんでした（%2）：udev は次回起動時にルールを忘れます。アダプターを抜いて差し直してください。</translation>
    </message>
    <message>
        <source>%1; the rule is removed: unplug the adapter and plug it in again</source>
        <translation>%1。ルールは削除されました：アダプターを抜いて差し直してください</translation>
    </message>
    <message>
        <source>udev reloaded its rules; the adapter&apos;s port is back to the system&apos;s own.</source>
        <translation>udev がルールを再読み込みしました。アダプターのポートはシステム本来の設定に戻りました。</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>Saves all 16 Global Presets into one all-presets file.</source>
        <translation>16 個のグローバルプリセットをすべて 1 つの全プリセットファイルに保存します。</translation>
    </message>
    <message>
        <source>Asks the processor for every preset and writes the 4832-byte all-presets file under exactly the name given (by convention NAME.ept). An existing FILE is replaced only with --yes or after a question on a terminal; otherwise, and for anything but a regular file, exit status 2 before anything is sent. The file is written only when every slot arrived and each reply is a preset that restore would take; otherwise exit status 1 and FILE is left as it was. Each reply is awaited for --timeout S (5 s).
Exit status: 0 written, 1 no answer or not written, 2 usage, 130 interrupted.</source>
        <translation>プロセッサーに各プリセットを要求し、4832 バイトの全プリセットファイルを指定した名前（慣例では NAME.ept）そのままで書き込みます。既存のファイルは --yes か端末での確認の後にのみ置き換えられ、それ以外の場合や通常のファイル以外では、何も送信する前に終了ステータス 2 になります。すべてのスロットが届き、各応答が restore で受け付けられるプリセットである場合にのみ書き込み、そうでなければ終了ステータス 1 でファイルは元のままです。各応答は --timeout S（5 秒）待ちます。
終了ステータス：0 書き込み済み、1 応答なしまたは未書き込み、2 使い方の誤り、130 中断。</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>書き込むファイル。</translation>
    </message>
    <message>
        <source>Uploads an all-presets file into the processor.</source>
        <translation>全プリセットファイルをプロセッサーにアップロードします。</translation>
    </message>
    <message>
        <source>Tests the connection (&quot;Test USB&quot;).</source>
        <translation>接続をテストします（「Test USB」）。</translation>
    </message>
    <message>
        <source>Sends USBTEST and waits for the processor&apos;s answer, 1 s unless --timeout S says otherwise.
Exit status 0 when it answered, 1 when not.</source>
        <translation>USBTEST を送り、プロセッサーの応答を待ちます。--timeout S で指定しない限り 1 秒。
応答があれば終了ステータス 0、なければ 1。</translation>
    </message>
    <message>
        <source>Resets the processor&apos;s PIN to the default PIN.</source>
        <translation>プロセッサーの PIN を既定の PIN にリセットします。</translation>
    </message>
    <message>
        <source>Sends PINRESET with the digits of the defaultPin setting (config.ini, section [settings], 6874 when not set; any other value than four digits, or a settings file that cannot be read, is refused with exit status 2, nothing sent) and waits for the answer, 5 s unless --timeout S says otherwise. --config FILE reads the settings from FILE.</source>
        <translation>defaultPin 設定の数字（config.ini の [settings] セクション、未設定なら 6874。4 桁の数字以外の値や読み込めない設定ファイルは終了ステータス 2 で拒否され、何も送信しません）で PINRESET を送り、--timeout S で指定しない限り 5 秒応答を待ちます。--config ファイル で設定をそのファイルから読み込みます。</translation>
    </message>
    <message>
        <source>Settings file (default: config.ini).</source>
        <translation>設定ファイル（既定：config.ini）。</translation>
    </message>
    <message>
        <source>Says what could keep each serial port from opening.</source>
        <translation>各シリアルポートが開けない原因になり得るものを示します。</translation>
    </message>
    <message>
        <source>Write the udev rule for each USB serial adapter and reload udev.</source>
        <translation>各 USB シリアルアダプターの udev ルールを書き込み、udev を再読み込みする。</translation>
    </message>
    <message>
        <source>Read the service password from the first line of FILE.</source>
        <translation>ファイルの 1 行目からサービスパスワードを読み込む。</translation>
    </message>
    <message>
        <source>Writes a firmware image into one or more processors.</source>
        <translation>ファームウェアイメージを 1 台以上のプロセッサーに書き込みます。</translation>
    </message>
    <message>
        <source>&quot;Service only&quot; update.</source>
        <translation>「サービスのみ」アップデート。</translation>
    </message>
    <message>
        <source>Write a JSON record to FILE.</source>
        <translation>JSON レポートをファイルに書き込む。</translation>
    </message>
    <message>
        <source>Changes the password of the &quot;Service only&quot; update.</source>
        <translation>「サービスのみ」アップデートのパスワードを変更します。</translation>
    </message>
    <message>
        <source>The Mender Update Module kelvo-processor and its inventory.</source>
        <translation>Mender アップデートモジュール kelvo-processor とそのインベントリ。</translation>
    </message>
    <message>
        <source>Mender runs /usr/share/mender/modules/v3/kelvo-processor for each state of a
deployment, and that calls this command. The processors are the ports listed in
/etc/kelvo/mender-processors (or the file named by KELVO_MENDER_CONF), one a line:
a device path, rfc2217://HOST:PORT or socket://HOST:PORT; &apos;#&apos; starts a comment;
service-password-file = PATH and settings = PATH serve &quot;Service only&quot; artifacts.
The state lives in /var/lib/kelvo-mender (or KELVO_MENDER_STATE).
Download checks the image as flash does, before any processor is touched.
ArtifactInstall backs up the presets of every processor, then flashes all at once.
ArtifactCommit keeps the image as each processor&apos;s committed image.
SupportsRollback answers Yes when every processor has one (and a preset backup).
ArtifactRollback re-flashes each processor that took the new image with its
committed image and restores its presets. ArtifactFailure writes
last-failure.json; Cleanup removes what the deployment left.
`mender inventory` prints kelvo_processor=PORT, whether it answers the connection
test and the SHA-256 of its committed image.</source>
        <translation>Mender はデプロイメントの各状態で /usr/share/mender/modules/v3/kelvo-processor を実行し、
それがこのコマンドを呼び出します。プロセッサーは
/etc/kelvo/mender-processors（または KELVO_MENDER_CONF で指定したファイル）に 1 行 1 つ記載したポートです：
デバイスパス、rfc2217://HOST:PORT、socket://HOST:PORT。&apos;#&apos; はコメントの開始です。
service-password-file = パス と settings = パス は「サービスのみ」のアーティファクトに使います。
状態は /var/lib/kelvo-mender（または KELVO_MENDER_STATE）に置かれます。
Download はプロセッサーに触れる前に、flash と同じようにイメージを確認します。
ArtifactInstall は各プロセッサーのプリセットをバックアップしてから、全台を同時に書き込みます。
ArtifactCommit はイメージを各プロセッサーの確定イメージとして保持します。
SupportsRollback は全プロセッサーに確定イメージ（とプリセットのバックアップ）があれば「はい」と答えます。
ArtifactRollback は新しいイメージを受け取った各プロセッサーに確定イメージを書き戻し、
プリセットを復元します。ArtifactFailure は
last-failure.json を書き、Cleanup はデプロイメントの残したものを削除します。
`mender inventory` は kelvo_processor=PORT、接続テストに応答するか、
確定イメージの SHA-256 を表示します。</translation>
    </message>
    <message>
        <source>Lists the serial ports.</source>
        <translation>シリアルポートを一覧表示します。</translation>
    </message>
    <message>
        <source>Follow ports as they come and go.</source>
        <translation>ポートの出現と消失を追う。</translation>
    </message>
    <message>
        <source>Lists, downloads, uploads, resets and renames single Global Presets.</source>
        <translation>単一のグローバルプリセットの一覧表示、ダウンロード、アップロード、リセット、名前の変更を行います。</translation>
    </message>
    <message>
        <source>list            the 16 presets as &quot;000.&quot; to &quot;015.&quot; with their names; with --json each slot&apos;s name and the four bytes after it
get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F (317 bytes, by convention NAME.preset), written under exactly that name; an existing F is replaced only with --yes or after a question on a terminal, else exit status 2 before anything is sent
put F           uploads the single preset file F into the slot named inside it; asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) is refused with exit status 2 before anything is sent
reset SLOT      resets the preset of SLOT
rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)
Each wait for the processor is bounded by --timeout S (5 s); --yes answers the questions.
Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad file, 130 interrupted.</source>
        <translation>list            16 個のプリセットを &quot;000.&quot; から &quot;015.&quot; として名前付きで表示。--json では各スロットの名前とその後の 4 バイト
get SLOT -o F   SLOT（0-15）のプリセットを単一プリセットファイル F（317 バイト、慣例では NAME.preset）にその名前そのままでダウンロード。既存の F は --yes か端末での確認の後にのみ置き換え、それ以外は何も送信する前に終了ステータス 2
put F           単一プリセットファイル F を、その中に記されたスロットにアップロード。先に確認（--yes）。正常なプリセット（サイズ、ヘッダー、スロット、チェックサム）でないファイルは何も送信する前に終了ステータス 2 で拒否
reset SLOT      SLOT のプリセットをリセット
rename SLOT N   SLOT のプリセットの名前を N に変更（最大 9 文字、大文字）
プロセッサーの待ち時間はすべて --timeout S（5 秒）で制限されます。--yes で質問に答えます。
終了ステータス：0 完了、1 応答なしまたはファイルを書き込めない、2 使い方またはファイルの誤り、130 中断。</translation>
    </message>
    <message>
        <source>Read the passphrase from the first line of FILE.</source>
        <translation>ファイルの 1 行目からパスフレーズを読み込む。</translation>
    </message>
    <message>
        <source>rekey: the new passphrase, first line of FILE.</source>
        <translation>rekey：新しいパスフレーズ、ファイルの 1 行目。</translation>
    </message>
    <message>
        <source>Converts a trace into a capture for Wireshark and tshark.</source>
        <translation>トレースを Wireshark と tshark 用のキャプチャーに変換します。</translation>
    </message>
    <message>
        <source>For every serial port present and every --port: whether the device exists, whether your user may read and write it (its group), which other processes hold it open, and whether ModemManager or brltty is running. Only processes whose descriptors you may read are searched, so run it with sudo to see every holder. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most); a server set to drop its old user for a new one ends a session in progress. The exit status is 0 whatever is found.

For each USB serial adapter it also shows the udev rule that --fix writes into /etc/udev/rules.d/ (as root; otherwise it prints the sudo line to run): the adapter&apos;s vendor and product ID from sysfs, TAG+=&quot;uaccess&quot; (the user at the seat may use the port), ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; (ModemManager leaves it alone), GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;. udev then reloads its rules (udevadm control --reload, udevadm trigger). A file there with another rule is replaced only with --yes. --fix takes the adapters named with --port, else every one present; a pseudo-terminal or a serial server&apos;s port has no USB IDs and is refused (exit status 2). With --fix the exit status is 0 when the rules are in place, 1 when they could not be written or loaded, 2 when a port has no adapter.
--unfix removes the rules --fix wrote (those of the adapters named with --port, else every one in the folder) and reloads udev; a file there that kelvo-cli did not write is removed only with --yes, a symbolic link never. Exit status 0 when none is left, 1 when one could not be removed, 2 as for --fix.
KELVO_SYSFS_ROOT, KELVO_UDEV_RULES_DIR and KELVO_UDEVADM replace /sys, /etc/udev/rules.d and udevadm (for tests).</source>
        <translation>存在する各シリアルポートと各 --port について：デバイスがあるか、あなたのユーザーが読み書きできるか（そのグループ）、ほかにどのプロセスが開いているか、ModemManager や brltty が動いているかを示します。記述子を読めるプロセスだけを調べるので、すべての保持者を見るには sudo で実行してください。シリアルサーバーのポート（--port rfc2217://HOST:PORT または socket://HOST:PORT）は一度だけ名前解決して接続します（最大 3 秒）。新しいユーザーのために古いユーザーを切るよう設定されたサーバーでは、進行中のセッションが終了します。何が見つかっても終了ステータスは 0 です。

USB シリアルアダプターごとに、--fix が /etc/udev/rules.d/ に書く udev ルールも表示します（root の場合。それ以外は実行すべき sudo の行を表示）：sysfs から得たアダプターのベンダー ID と製品 ID、TAG+=&quot;uaccess&quot;（席にいるユーザーがポートを使える）、ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot;（ModemManager が触らない）、GROUP=&quot;dialout&quot;、MODE=&quot;0660&quot;。その後 udev がルールを再読み込みします（udevadm control --reload、udevadm trigger）。別のルールを持つファイルは --yes のときだけ置き換えます。--fix は --port で指定したアダプター、なければ存在するすべてのアダプターを対象にします。疑似端末やシリアルサーバーのポートには USB ID がないので拒否されます（終了ステータス 2）。--fix では、ルールが揃えば終了ステータス 0、書き込みや読み込みができなければ 1、アダプターのないポートがあれば 2 です。
--unfix は --fix が書いたルール（--port で指定したアダプターのもの、なければフォルダー内のすべて）を削除し、udev を再読み込みします。kelvo-cli が書いていないファイルは --yes のときだけ削除し、シンボリックリンクは決して削除しません。残りがなければ終了ステータス 0、削除できないものがあれば 1、それ以外は --fix と同じく 2。
KELVO_SYSFS_ROOT、KELVO_UDEV_RULES_DIR、KELVO_UDEVADM は /sys、/etc/udev/rules.d、udevadm の代わりになります（テスト用）。</translation>
    </message>
    <message>
        <source>Remove the udev rules --fix wrote and reload udev.</source>
        <translation>--fix が書いた udev ルールを削除し、udev を再読み込みする。</translation>
    </message>
    <message>
        <source>The new password is asked for twice on the terminal without echo, or read
from the first line of --password-file. Only a salted hash is stored, in
the settings file (--config FILE, else config.ini); until one is stored
there, the factory password unlocks &quot;Service only&quot;.</source>
        <translation>新しいパスワードは端末でエコーなしに 2 回尋ねるか、
--password-file の 1 行目から読み込みます。保存されるのはソルト付きハッシュだけで、
設定ファイル（--config ファイル、なければ config.ini）に保存されます。保存されるまでは
工場出荷時のパスワードで「サービスのみ」を使えます。</translation>
    </message>
    <message>
        <source>Reads, checks, re-keys and recovers a topology drawing file, or writes an example.</source>
        <translation>トポロジー図面ファイルの読み込み、チェック、鍵の変更、復旧を行い、またはサンプルを書き出します。</translation>
    </message>
    <message>
        <source>dump FILE: prints the module rows, then the line rows, one a line (JSON events module and line with --json).
check FILE: deciphers the file and runs SQLite&apos;s integrity check; exit status 1 when the file is damaged, 2 when it is whole but not a drawing.
rekey IN OUT: writes IN, read under the passphrase, to OUT under the new passphrase; with the same passphrase OUT is a verbatim copy. OUT is never IN nor any other file named (exit status 2); an existing OUT is replaced only with --yes or after a question on a terminal, written beside it and renamed into place, and never through a symbolic link.
recover FILE OUT: a save that broke off leaves a journal (FILE-journal) beside FILE, which dump, check, rekey and the editor&apos;s Load refuse to roll back because reading never writes. recover rolls it back into OUT, under the same passphrase, and leaves FILE and its journal as they are. OUT follows the rules of rekey.
A drawing is the two tables of the store as the store makes them, nothing else (no other table, view, trigger or index), with at most 10000 module rows and 100000 line rows, in a file of at most 48 MiB; anything else is not a drawing.
example FILE: writes a small drawing (three modules, two lines) under the passphrase, to try the other commands and the editor with; an existing FILE is replaced as OUT of rekey is.
The passphrase is the topology/passphrase setting of the config file (default built in), or the first line of --passphrase-file; the new one the first line of --new-passphrase-file, else the setting. Passphrases are never taken from the command line.
A new passphrase that is empty is refused (it would write the drawing unenciphered).
Files to read must be regular files; an empty file is not a drawing.
Exit status: 0 done (check: no damage), 1 damaged (check) or not written (rekey, recover), 2 a file that cannot be opened as a drawing (missing, not a regular file, empty, wrong passphrase, not a drawing, too many rows, a journal to roll back; recover: no journal to roll back) or another usage error.</source>
        <translation>dump ファイル：モジュールの行、次にラインの行を 1 行ずつ表示します（--json では JSON イベント module と line）。
check ファイル：ファイルを復号し、SQLite の整合性チェックを実行します。壊れていれば終了ステータス 1、無傷でも図面でなければ 2。
rekey 入力 出力：パスフレーズで読んだ入力を新しいパスフレーズで出力に書き込みます。同じパスフレーズなら出力はそのままのコピーです。出力が入力や他の指定ファイルになることはありません（終了ステータス 2）。既存の出力は --yes か端末での確認の後にのみ置き換え、隣に書いてから名前を変えて置き換え、シンボリックリンク経由では決して書きません。
recover ファイル 出力：中断した保存はファイルの隣にジャーナル（ファイル-journal）を残します。読み込みは決して書き込まないため、dump、check、rekey、エディターの読み込みはそれをロールバックしません。recover は同じパスフレーズでそれを出力にロールバックし、ファイルとそのジャーナルはそのままにします。出力は rekey の規則に従います。
図面とは、ストアが作る 2 つのテーブルだけ（他のテーブル、ビュー、トリガー、インデックスなし）で、モジュール行は最大 10000、ライン行は最大 100000、ファイルは最大 48 MiB のものです。それ以外は図面ではありません。
example ファイル：パスフレーズで小さな図面（モジュール 3 つ、ライン 2 本）を書き込み、他のコマンドやエディターを試せるようにします。既存のファイルは rekey の出力と同じように置き換えます。
パスフレーズは設定ファイルの topology/passphrase 設定（既定は組み込み値）か --passphrase-file の 1 行目、新しいものは --new-passphrase-file の 1 行目、なければ設定値です。パスフレーズをコマンドラインから取ることはありません。
空の新しいパスフレーズは拒否されます（図面が暗号化されずに書き込まれるため）。
読み込むファイルは通常のファイルでなければならず、空のファイルは図面ではありません。
終了ステータス：0 完了（check：損傷なし）、1 損傷あり（check）または未書き込み（rekey、recover）、2 図面として開けないファイル（存在しない、通常のファイルでない、空、パスフレーズが違う、図面でない、行が多すぎる、ロールバックすべきジャーナルがある。recover：ロールバックするジャーナルがない）またはその他の使い方の誤り。</translation>
    </message>
    <message>
        <source>dump, check: line table (default LineTable).</source>
        <translation>dump、check：ラインテーブル（既定 LineTable）。</translation>
    </message>
    <message>
        <source>dump, check: module table (default DeviceModTable).</source>
        <translation>dump、check：モジュールテーブル（既定 DeviceModTable）。</translation>
    </message>
    <message>
        <source>TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window&apos;s support log. OUT gets a pcapng capture: one interface per port (link type USER0, named after the port), one packet per frame, outbound when the host sent it and inbound when the processor did, time from the trace&apos;s milliseconds. The trace is read a line at a time; a line longer than 1 MiB, a port name longer than 65535 bytes or a time beyond 2^64 microseconds is refused, and a frame longer than 262144 bytes keeps only its first 262144 bytes (exit status 1). An existing OUT is replaced only with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools (kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT.</source>
        <translation>TRACE は kelvo-cli --trace、kelvo-sim --trace のトレース、またはウィンドウのサポートログです。OUT には pcapng キャプチャーが書かれます：ポートごとに 1 インターフェイス（リンクタイプ USER0、ポート名付き）、フレームごとに 1 パケット、ホストが送ったものは送信、プロセッサーが送ったものは受信、時刻はトレースのミリ秒から取ります。トレースは 1 行ずつ読み込みます。1 MiB を超える行、65535 バイトを超えるポート名、2^64 マイクロ秒を超える時刻は拒否し、262144 バイトを超えるフレームは最初の 262144 バイトだけを残します（終了ステータス 1）。既存の OUT は --yes のときだけ置き換え、OUT がトレース自身になることはありません。kelvo-tools の Lua ディセクター（kelvo.lua）でフレームを解析できます：wireshark -X lua_script:kelvo.lua OUT。</translation>
    </message>
    <message>
        <source>Serial port (repeatable): a device, or a serial server&apos;s port rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>シリアルポート（繰り返し可）：デバイス、またはシリアルサーバーのポート rfc2217://HOST:PORT か socket://HOST:PORT。</translation>
    </message>
    <message>
        <source>Baud rate (default 57600).</source>
        <translation>ボーレート（既定 57600）。</translation>
    </message>
    <message>
        <source>One JSON object per line on stdout.</source>
        <translation>stdout に 1 行 1 つの JSON オブジェクト。</translation>
    </message>
    <message>
        <source>Seconds to wait for each answer.</source>
        <translation>応答ごとの待ち秒数。</translation>
    </message>
    <message>
        <source>Answer Yes to every question (and replace an existing output: -o, --report, --trace).</source>
        <translation>すべての質問に「はい」と答える（既存の出力 -o、--report、--trace も置き換える）。</translation>
    </message>
    <message>
        <source>Write every frame (hex), stage and check to FILE, with milliseconds.</source>
        <translation>各フレーム（16 進）、段階、チェックをミリ秒付きでファイルに書き込む。</translation>
    </message>
    <message>
        <source>The same trace on stderr.</source>
        <translation>同じトレースを stderr に出力。</translation>
    </message>
    <message>
        <source>Show help.</source>
        <translation>ヘルプを表示。</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示。</translation>
    </message>
    <message>
        <source>Sends the 16 presets of FILE slot by slot, each after the processor has acknowledged the one before. A file that is not 16 sound presets (size, headers, slots 0 to 15 in order, checksums) is refused with exit status 2 before anything is sent. Each acknowledgement is awaited for --timeout S (5 s); --yes answers the question (without a terminal and without --yes nothing is sent: exit status 1).
--saved [N] restores the Nth newest (1, the default, is the newest) of the presets saved before an update of the processor on --port, from $XDG_DATA_HOME/kelvo-updater/backups/KEY/.
Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage or bad file, 130 interrupted.</source>
        <translation>ファイルの 16 個のプリセットをスロットごとに、プロセッサーが前のものを確認した後に送ります。16 個の正常なプリセット（サイズ、ヘッダー、順番どおりのスロット 0～15、チェックサム）でないファイルは、何も送信する前に終了ステータス 2 で拒否されます。各確認は --timeout S（5 秒）待ちます。--yes で質問に答えます（端末がなく --yes もない場合は何も送信しません：終了ステータス 1）。
--saved [N] は、--port のプロセッサーのアップデート前に保存されたプリセットのうち、新しい方から N 番目（既定の 1 が最新）を $XDG_DATA_HOME/kelvo-updater/backups/KEY/ から復元します。
終了ステータス：0 16 個すべて確認済み、1 応答なしまたは未確認、2 使い方またはファイルの誤り、130 中断。</translation>
    </message>
    <message>
        <source>Restore a backup saved before an update.</source>
        <translation>アップデート前に保存したバックアップを復元する。</translation>
    </message>
    <message>
        <source>The image is sent in 1024-byte blocks, each when the processor asks for it. The
processor addresses at most 255 blocks, and an image always takes one block more than
its whole kilobytes, so images of 261120 bytes (256 blocks) or more are refused
before anything is sent; 261119 bytes (255 blocks) is the largest. With several
--port options all processors are updated at once, one progress line each.
--service runs the &quot;Service only&quot; update, which needs the service password (asked
on the terminal without echo, or the first line of --password-file).
The update fails when it makes no progress within --timeout S (default 10 s; a
repeated block request or other traffic is no progress) or when the processor ends
it before it has asked for every block, naming the stage and the last block.
Ctrl-C or SIGTERM stops at the block in flight, sends SIGNOFF and exits 130.
Before a &quot;Firmware&quot; update the 16 Global Presets of each processor are saved to
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (the
last 10 per processor are kept; KEY is usb-SERIAL, the by-id name or the port); a
processor whose backup fails is not flashed (exit status 1) unless --no-backup.
&quot;Service only&quot; takes no backup: the loader cannot send the presets. Every run is
added to $XDG_DATA_HOME/kelvo-updater/history.jsonl (see kelvo-cli history).
--report FILE writes a JSON record of the run (result ok, failed or interrupted, the
last block acknowledged, times); an existing FILE is replaced only with --yes; a
report that cannot be written fails the command. Blocks are numbered from 0, as the
processor numbers them, in the report and in every message; the progress line counts
the blocks sent (&quot;12/60 blocks&quot;).
Exit status: 0 every processor done, 1 one failed or the report was not written,
2 usage, image or password refused (nothing sent), 130 interrupted.</source>
        <translation>イメージは 1024 バイトのブロックで、プロセッサーが要求するたびに送られます。
プロセッサーが扱えるのは最大 255 ブロックで、イメージは常にその整数キロバイト数より 1 ブロック多く使うため、
261120 バイト（256 ブロック）以上のイメージは何も送信する前に拒否されます。
最大は 261119 バイト（255 ブロック）です。複数の
--port オプションを指定すると全プロセッサーを同時にアップデートし、それぞれ 1 行の進行状況を表示します。
--service は「サービスのみ」アップデートを行い、サービスパスワードが必要です（
端末でエコーなしに尋ねるか、--password-file の 1 行目）。
--timeout S（既定 10 秒。ブロック要求の繰り返しやその他の通信は進展とみなしません）以内に
進展がないか、プロセッサーがすべてのブロックを要求する前にアップデートを終えると失敗し、
段階と最後のブロックを示します。
Ctrl-C または SIGTERM は送信中のブロックで停止し、SIGNOFF を送って 130 で終了します。
「ファームウェア」アップデートの前に、各プロセッサーの 16 個のグローバルプリセットを
$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept に保存します（
プロセッサーごとに最新 10 個を保持。KEY は usb-SERIAL、by-id 名、またはポート）。
バックアップに失敗したプロセッサーには、--no-backup を指定しない限り書き込みません（終了ステータス 1）。
「サービスのみ」ではバックアップを取りません：ローダーはプリセットを送信できないためです。すべての実行は
$XDG_DATA_HOME/kelvo-updater/history.jsonl に追記されます（kelvo-cli history を参照）。
--report ファイル は実行の JSON レポート（結果 ok、failed、interrupted、
最後に確認されたブロック、時刻）を書き込みます。既存のファイルは --yes のときだけ置き換え、
書き込めないレポートはコマンドを失敗させます。ブロック番号は 0 から始まり、
プロセッサーの番号と同じで、レポートとすべてのメッセージで共通です。進行状況の行は
送信したブロック数を数えます（&quot;12/60 blocks&quot;）。
終了ステータス：0 全プロセッサー完了、1 いずれかが失敗またはレポート未書き込み、
2 使い方、イメージ、パスワードの拒否（何も送信せず）、130 中断。</translation>
    </message>
    <message>
        <source>Update without saving the presets first.</source>
        <translation>先にプリセットを保存せずにアップデートする。</translation>
    </message>
    <message>
        <source>Prints one port a line: its device path and what the system says about it. Ports given with --port are listed first while their device exists (a pseudo-terminal is not enumerated).
--long prints every port&apos;s VID:PID, USB serial number, by-id name (under /dev/serial/by-id), description and the key its backups and history go by (usb-SERIAL, else the by-id name, else the port), &quot;-&quot; for what the system does not say; --json gives them as fields (vidPid, serialNumber, byId, description, key). --port usb:SERIAL names the port of that USB serial number in every command.
With --watch it goes on and prints &quot;+ PORT&quot; and &quot;- PORT&quot; as ports come and go, until Ctrl+C or --timeout S.
JSON events: port, added, removed.</source>
        <translation>1 行に 1 ポートずつ、デバイスパスとシステムの説明を表示します。--port で指定したポートは、そのデバイスが存在する間は先頭に表示されます（疑似端末は列挙されません）。
--long では各ポートの VID:PID、USB シリアル番号、by-id 名（/dev/serial/by-id 以下）、説明、およびバックアップと履歴の保存に使うキー（usb-SERIAL、なければ by-id 名、それもなければポート）を表示し、システムが示さない項目は &quot;-&quot; になります。--json ではこれらをフィールド（vidPid、serialNumber、byId、description、key）として出力します。--port usb:SERIAL は、すべてのコマンドでその USB シリアル番号のポートを指します。
--watch では実行を続け、ポートの出現と消失に合わせて &quot;+ PORT&quot; と &quot;- PORT&quot; を表示します。Ctrl+C か --timeout S まで続きます。
JSON イベント：port、added、removed。</translation>
    </message>
    <message>
        <source>Show VID:PID, serial number, by-id name and key.</source>
        <translation>VID:PID、シリアル番号、by-id 名、キーを表示する。</translation>
    </message>
    <message>
        <source>Lists the updates, backups and restores done so far.</source>
        <translation>これまでに行ったアップデート、バックアップ、復元を一覧表示します。</translation>
    </message>
    <message>
        <source>Every update, backup and restore by kelvo-updater or kelvo-cli adds one JSON line to $XDG_DATA_HOME/kelvo-updater/history.jsonl: the UTC time, the program, the port, the processor&apos;s key (usb-SERIAL, the by-id name or the port), the job, the image with its size, SHA-256 and type, the result (ok, failed, interrupted, cancelled), the last block or slot and the backup file. This lists them, oldest first, one a line; with --json one &quot;run&quot; event each, as stored. --port P lists the runs on that port or of the processor on it (also usb:SERIAL); --last N the last N. Lines that cannot be read are skipped and counted. A history line that cannot be written never fails the job that wrote it.
Exit status: 0 listed, 1 the history cannot be read, 2 usage.</source>
        <translation>kelvo-updater または kelvo-cli によるアップデート、バックアップ、復元のたびに、$XDG_DATA_HOME/kelvo-updater/history.jsonl に JSON 行が 1 行追加されます。内容は UTC 時刻、プログラム、ポート、プロセッサーのキー（usb-SERIAL、by-id 名またはポート）、ジョブ、イメージとそのサイズ・SHA-256・種類、結果（ok、failed、interrupted、cancelled）、最後のブロックまたはスロット、バックアップファイルです。このコマンドはそれらを古い順に 1 行ずつ一覧表示します。--json を付けると、保存されたとおりの &quot;run&quot; イベントを 1 件ずつ出力します。--port P はそのポート上、またはそこに接続されたプロセッサーの実行を一覧表示します（usb:SERIAL も可）。--last N は最後の N 件です。読み取れない行はスキップされ、数えられます。履歴の行を書き込めなくても、それを書き込んだジョブが失敗することはありません。
終了ステータス: 0 一覧表示、1 履歴を読み取れない、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>Only the last N runs.</source>
        <translation>最後の N 件の実行のみ。</translation>
    </message>
    <message>
        <source>For every COM port present and every --port: whether it exists, whether it opens (&quot;in use by another program&quot; when another program holds it), the USB adapter&apos;s vendor and product ID and, for adapters that need their maker&apos;s driver (FTDI, Silicon Labs CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver on Windows 10 and later. A port on a serial server (--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up and connected to once (3 s at most). The exit status is 0 whatever is found. --fix has nothing to do on Windows.</source>
        <translation>存在するすべての COM ポートと各 --port について：存在するか、開けるか（他のプログラムが使っていれば「他のプログラムが使用中」）、USB アダプターのベンダー ID と製品 ID、メーカーのドライバーが必要なアダプター（FTDI、Silicon Labs CP210x、WCH CH340）ではどのドライバーか。CDC-ACM アダプターは Windows 10 以降ドライバー不要です。シリアルサーバー上のポート（--port rfc2217://HOST:PORT または socket://HOST:PORT）は 1 回だけ名前解決して接続します（最大 3 秒）。何が見つかっても終了ステータスは 0 です。Windows では --fix にすることはありません。</translation>
    </message>
    <message>
        <source>Nothing to fix on Windows; says so.</source>
        <translation>Windows では修正するものはありません。そう伝えます。</translation>
    </message>
    <message>
        <source>Linux only: the Mender Update Module.</source>
        <translation>Linux のみ：Mender アップデートモジュール。</translation>
    </message>
    <message>
        <source>Not available on Windows.</source>
        <translation>Windows では使えません。</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The settings file</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
</context>
<context>
    <name>ConnectionTest</name>
    <message>
        <source>USB Test:</source>
        <translation>USB テスト：</translation>
    </message>
    <message>
        <source>USB connection OK</source>
        <translation>USB 接続 OK</translation>
    </message>
    <message>
        <source>USB Test</source>
        <translation>USB テスト</translation>
    </message>
    <message>
        <source>USB not connected.</source>
        <translation>USB が接続されていません。</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>No file name given for the export.</source>
        <translation>エクスポートのファイル名がありません。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder.</source>
        <translation>%1 を書き込めません：フォルダーです。</translation>
    </message>
    <message>
        <source>Cannot write %1: it is not a regular file.</source>
        <translation>%1 を書き込めません：通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is not writable.</source>
        <translation>%1 を書き込めません：ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 does not exist.</source>
        <translation>%1 を書き込めません：フォルダー %2 がありません。</translation>
    </message>
    <message>
        <source>Cannot write %1: the folder %2 is not writable.</source>
        <translation>%1 を書き込めません：フォルダー %2 に書き込めません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: the pixel ratio %2 is out of range.</source>
        <translation>%1 を書き込めません：ピクセル比 %2 が範囲外です。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 x %3 pixels are too many.</source>
        <translation>%1 を書き込めません：%2 x %3 ピクセルは多すぎます。</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in .png, .svg or .pdf.</source>
        <translation>%1 にエクスポートできません：名前は .png、.svg、.pdf のいずれかで終わる必要があります。</translation>
    </message>
    <message>
        <source>Cannot write %1: this build has no SVG writer; export PNG or PDF</source>
        <translation>%1 を書き込めません：このビルドには SVG 出力機能がありません。PNG か PDF でエクスポートしてください</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be four decimal digits.</source>
        <translation>%3 の設定 %1/%2 は &quot;%4&quot; です。10 進数 4 桁でなければなりません。</translation>
    </message>
    <message>
        <source>The settings file</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be %2.</source>
        <translation>設定ファイル %1 を%2できません。</translation>
    </message>
    <message>
        <source>parsed</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is %3; set the password again with kelvo-cli set-service-password (or remove the line for the factory password).</source>
        <translation>%2 の設定 %1 は%3です。kelvo-cli set-service-password でパスワードを設定し直してください（工場出荷時のパスワードにするにはその行を削除）。</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>not a password hash</source>
        <translation>パスワードハッシュではありません</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;; it must be a number of seconds above 0 and up to 600.</source>
        <translation>%3 の設定 %1/%2 は &quot;%4&quot; です。0 より大きく 600 以下の秒数でなければなりません。</translation>
    </message>
</context>
<context>
    <name>FileCheck</name>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 %2: no such file</source>
        <translation>%1 %2：ファイルがありません</translation>
    </message>
    <message>
        <source>%1 %2 cannot be read: %3</source>
        <translation>%1 %2 を読み込めません：%3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is read</source>
        <translation>%1 %2 は%3です。読み込むのは通常のファイルだけです</translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; only a regular file is read</source>
        <translation>%1 %2 は通常のファイルではありません。読み込むのは通常のファイルだけです</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 にはファイル名が必要です</translation>
    </message>
    <message>
        <source>%1 %2 is a symbolic link; name the file itself (nothing is written through a link)</source>
        <translation>%1 %2 はシンボリックリンクです。ファイルそのものを指定してください（リンク経由では何も書き込みません）</translation>
    </message>
    <message>
        <source>cannot write %1 %2: %3</source>
        <translation>%1 %2 を書き込めません：%3</translation>
    </message>
    <message>
        <source>%1 %2 is %3; only a regular file is written</source>
        <translation>%1 %2 は%3です。書き込むのは通常のファイルだけです</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 does not exist</source>
        <translation>%1 %2 を書き込めません：フォルダー %3 がありません</translation>
    </message>
    <message>
        <source>cannot write %1 %2: the folder %3 cannot be written (%4)</source>
        <translation>%1 %2 を書き込めません：フォルダー %3 に書き込めません（%4）</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Could not write the file %1: it is not a regular file.</source>
        <translation>ファイル %1 を書き込めませんでした：通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Could not write the file %1: %2</source>
        <translation>ファイル %1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file %1 is %2 bytes long; %3 is %4 bytes.</source>
        <translation>ファイル %1 は %2 バイトです。%3 は %4 バイトです。</translation>
    </message>
    <message>
        <source>Could not read the file %1: %2</source>
        <translation>ファイル %1 を読み込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>FirmwareImage</name>
    <message>
        <source>Image refused: %1 does not exist.</source>
        <translation>イメージを拒否：%1 は存在しません。</translation>
    </message>
    <message>
        <source>Image refused: %1 is not a regular file.</source>
        <translation>イメージを拒否：%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Image refused: %1 is empty (0 bytes).</source>
        <translation>イメージを拒否：%1 は空です（0 バイト）。</translation>
    </message>
    <message>
        <source>Image refused: %1 bytes need %2 blocks; the processor takes at most %3 blocks (files below %4 bytes).</source>
        <translation>イメージを拒否：%1 バイトには %2 ブロック必要ですが、プロセッサーが受け付けるのは最大 %3 ブロックです（%4 バイト未満のファイル）。</translation>
    </message>
    <message>
        <source>Image refused: cannot open %1: %2.</source>
        <translation>イメージを拒否：%1 を開けません：%2。</translation>
    </message>
    <message>
        <source>Image refused: cannot read %1 completely%2.</source>
        <translation>イメージを拒否：%1 をすべて読み込めません%2。</translation>
    </message>
</context>
<context>
    <name>FirmwarePanel</name>
    <message>
        <source>Update failed: %1</source>
        <translation>アップデート失敗：%1</translation>
    </message>
    <message>
        <source>The update failed at %1: %2.</source>
        <translation>アップデートは %1 で失敗しました：%2。</translation>
    </message>
    <message>
        <source>No answer from the processor for %1 s at %2.</source>
        <translation>%2 でプロセッサーから %1 秒応答がありません。</translation>
    </message>
    <message>
        <source>Stop, or Try again (the port is opened anew and the update starts again).</source>
        <translation>停止するか、再試行してください（ポートを開き直し、アップデートを最初からやり直します）。</translation>
    </message>
    <message>
        <source>Stop leaves the update where it is; the processor waits in its loader. Try again opens the port anew and starts the update from its first block.</source>
        <translation>「停止」はアップデートをその場で止めます。プロセッサーはローダーで待機します。「再試行」はポートを開き直し、最初のブロックからアップデートをやり直します。</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>再試行(&amp;T)</translation>
    </message>
    <message>
        <source>The update could not start again.</source>
        <translation>アップデートを再開できませんでした。</translation>
    </message>
    <message>
        <source>Update started again: %1 on %2.</source>
        <translation>アップデートを再開しました：%1（%2）。</translation>
    </message>
    <message>
        <source>Browse for update file</source>
        <translation>アップデートファイルを参照</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes, %n blocks</source>
        <translation>
            <numerusform>%1 バイト、%n ブロック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Update started: %1 (%n blocks) on %2.</source>
        <translation>
            <numerusform>アップデートを開始しました：%1（%n ブロック）、%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>First browse for update file.</source>
        <translation>先にアップデートファイルを選んでください。</translation>
    </message>
    <message>
        <source>Password valid.</source>
        <translation>パスワードは有効です。</translation>
    </message>
    <message>
        <source>Service only: the processor is in its loader and cannot send its presets; the update runs without a backup.</source>
        <translation>サービスのみ：プロセッサーはローダー中のためプリセットを送信できません。バックアップなしでアップデートします。</translation>
    </message>
    <message>
        <source>Saving the 16 Global Presets of the processor before the update…</source>
        <translation>アップデート前にプロセッサーの 16 個のグローバルプリセットを保存しています…</translation>
    </message>
    <message>
        <source>Presets saved to %1.</source>
        <translation>プリセットを %1 に保存しました。</translation>
    </message>
    <message>
        <source>The presets could not be saved before the update: %1</source>
        <translation>アップデート前にプリセットを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The update was not started.</source>
        <translation>アップデートは開始されませんでした。</translation>
    </message>
    <message>
        <source>The presets of the processor could not be saved before the update:
%1

Update without a backup?</source>
        <translation>アップデート前にプロセッサーのプリセットを保存できませんでした：
%1

バックアップなしでアップデートしますか？</translation>
    </message>
    <message>
        <source>&amp;Update without backup</source>
        <translation>バックアップなしでアップデート(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Do not update</source>
        <translation>アップデートしない(&amp;D)</translation>
    </message>
    <message>
        <source>The update starts again; the processor is in its loader, so its presets are not saved first.</source>
        <translation>アップデートを再開します。プロセッサーはローダー中のため、事前にプリセットは保存されません。</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>履歴を書き込めませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>FirmwareProgrammer</name>
    <message>
        <source>Image refused: an update is running; the image cannot change until it has ended.</source>
        <translation>イメージを拒否：アップデート中です。終わるまでイメージは変更できません。</translation>
    </message>
    <message>
        <source>block %1 of %2</source>
        <translation>ブロック %1 / %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>awaiting the answer to the update start; last block acknowledged: </source>
        <translation>アップデート開始の応答を待機中。最後に確認されたブロック：</translation>
    </message>
    <message>
        <source>polling for the loader to be ready; last block acknowledged: </source>
        <translation>ローダーの準備完了をポーリング中。最後に確認されたブロック：</translation>
    </message>
    <message>
        <source>transferring block %1 of %2; last block acknowledged: %3</source>
        <translation>ブロック %1 / %2 を転送中。最後に確認されたブロック：%3</translation>
    </message>
    <message>
        <source>awaiting the end of the update after all %1 blocks</source>
        <translation>全 %1 ブロックの後、アップデートの終了を待機中</translation>
    </message>
    <message>
        <source>transferring; last block acknowledged: </source>
        <translation>転送中。最後に確認されたブロック：</translation>
    </message>
    <message>
        <source>the processor asked for block %1, but the image has %2 blocks (0 to %3)</source>
        <translation>プロセッサーがブロック %1 を要求しましたが、イメージは %2 ブロック（0～%3）です</translation>
    </message>
    <message>
        <source>the processor ended the update before it had all blocks (%1 while %2)</source>
        <translation>プロセッサーがすべてのブロックを受け取る前にアップデートを終了しました（%1、%2）</translation>
    </message>
    <message>
        <source>Update finished,please select Disconnect and close software. Please restart device after 2 minutes</source>
        <translation>アップデート完了。「切断」を選んでソフトウェアを閉じてください。2 分後にデバイスを再起動してください</translation>
    </message>
    <message>
        <source>Please connect the device firstly</source>
        <translation>先にデバイスを接続してください</translation>
    </message>
</context>
<context>
    <name>FlashJob</name>
    <message>
        <source>no answer within %1 s while %2</source>
        <translation>%1 秒以内に応答がありません（%2）</translation>
    </message>
    <message>
        <source>the update could not start</source>
        <translation>アップデートを開始できませんでした</translation>
    </message>
</context>
<context>
    <name>GalleryPage</name>
    <message>
        <source>Ducker</source>
        <translation>ダッカー</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>ダイナミクス</translation>
    </message>
    <message>
        <source>FBC panel</source>
        <translation>FBC パネル</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>周波数グラフ</translation>
    </message>
    <message>
        <source>Image panel</source>
        <translation>画像パネル</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>マトリクス</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>メーター</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>トポロジー</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDeveModule</name>
    <message>
        <source>Port %1</source>
        <translation>ポート %1</translation>
    </message>
    <message>
        <source>DeviceID:</source>
        <translation>機器 ID：</translation>
    </message>
    <message>
        <source>Change a new ID</source>
        <translation>ID を変更</translation>
    </message>
    <message>
        <source>Input a new DeviceID</source>
        <translation>新しい機器 ID を入力</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Port %1, %2</source>
        <translation>ポート %1、%2</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <source>DeviceID %1</source>
        <translation>機器 ID %1</translation>
    </message>
    <message>
        <source>Starts a line at this port, or ends the line being drawn here</source>
        <translation>このポートでラインを開始するか、描画中のラインをここで終えます</translation>
    </message>
</context>
<context>
    <name>Kelvo::CDuckerControl</name>
    <message>
        <source>Ducker</source>
        <translation>ダッカー</translation>
    </message>
    <message>
        <source>Local Input</source>
        <translation>ローカル入力</translation>
    </message>
    <message>
        <source>Network Input</source>
        <translation>ネットワーク入力</translation>
    </message>
    <message>
        <source>BGM Setting</source>
        <translation>BGM 設定</translation>
    </message>
</context>
<context>
    <name>Kelvo::CFilterBCPanel</name>
    <message>
        <source>Filter %1</source>
        <translation>フィルター %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLFFt</name>
    <message>
        <source>Frequency plot</source>
        <translation>周波数グラフ</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>Frequency %1, level %2 to %3 dB</source>
        <translation>周波数 %1、レベル %2～%3 dB</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLimitDGSlider</name>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>エキスパンダー</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>コンプレッサー</translation>
    </message>
    <message>
        <source>%1: threshold %2 of %3, ratio %4 of %5, gain %6 of %7</source>
        <translation>%1：スレッショルド %2 / %3、レシオ %4 / %5、ゲイン %6 / %7</translation>
    </message>
    <message>
        <source>Dynamics curve</source>
        <translation>ダイナミクスカーブ</translation>
    </message>
</context>
<context>
    <name>Kelvo::CLineDrawer</name>
    <message>
        <source>Line from %1 to %2</source>
        <translation>%1 から %2 へのライン</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 点</translation>
    </message>
    <message>
        <source>Topology drawing</source>
        <translation>トポロジー図面</translation>
    </message>
    <message>
        <source>%1 modules, %2 lines</source>
        <translation>%1 モジュール、%2 ライン</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>トポロジー</translation>
    </message>
    <message>
        <source>module %1 port %2</source>
        <translation>モジュール %1 ポート %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>「%1」は単純なテーブル名ではありません（英字、数字、_ のみ）</translation>
    </message>
    <message>
        <source>not stored, key already taken: %1</source>
        <translation>保存されませんでした。キーは既に使われています：%1</translation>
    </message>
    <message>
        <source>lines left out, their point lists cannot be read: %1</source>
        <translation>ラインを除外しました。点リストを読み込めません：%1</translation>
    </message>
    <message>
        <source>line %1: point list &quot;%2&quot; cannot be read</source>
        <translation>ライン %1：点リスト「%2」を読み込めません</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMatrix</name>
    <message>
        <source>Routing matrix</source>
        <translation>ルーティングマトリクス</translation>
    </message>
</context>
<context>
    <name>Kelvo::CMeter</name>
    <message>
        <source>Level meter</source>
        <translation>レベルメーター</translation>
    </message>
    <message>
        <source>%1 of %2 segments</source>
        <translation>%1 / %2 セグメント</translation>
    </message>
</context>
<context>
    <name>Kelvo::TPNGPanel</name>
    <message>
        <source>Image panel</source>
        <translation>画像パネル</translation>
    </message>
    <message>
        <source>Selected: shows the background picture</source>
        <translation>選択中：背景画像を表示</translation>
    </message>
    <message>
        <source>Not selected: shows the foreground picture</source>
        <translation>非選択：前景画像を表示</translation>
    </message>
</context>
<context>
    <name>Kelvo::XLed</name>
    <message>
        <source>Status LED</source>
        <translation>ステータス LED</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>非アクティブ</translation>
    </message>
    <message>
        <source>hover</source>
        <translation>ホバー</translation>
    </message>
    <message>
        <source>active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>ステータス %1</translation>
    </message>
</context>
<context>
    <name>KelvoDesignerPlugin</name>
    <message>
        <source>Status LED</source>
        <translation>ステータス LED</translation>
    </message>
    <message>
        <source>A status indicator filled with one of three colours: inactive, hover and active. Set dp_LedStatus or dp_active to choose the colour shown.</source>
        <translation>3 色のいずれかで塗られるステータス表示：非アクティブ、ホバー、アクティブ。dp_LedStatus または dp_active で表示色を選びます。</translation>
    </message>
    <message>
        <source>Routing matrix, 18 x 18</source>
        <translation>ルーティングマトリクス、18 x 18</translation>
    </message>
    <message>
        <source>A grid of toggle buttons routing 18 inputs to 18 outputs, with the FBC matrix and the output matrix, head and mark labels. Raises OnChange with the crosspoint the user switched.</source>
        <translation>18 入力を 18 出力にルーティングするトグルボタンの格子で、FBC マトリクスと出力マトリクス、見出しとマークのラベルを持ちます。ユーザーが切り替えた交点とともに OnChange を発生させます。</translation>
    </message>
    <message>
        <source>Ducker source and background music selection</source>
        <translation>ダッカーのソースと BGM の選択</translation>
    </message>
    <message>
        <source>Two sections of 18 channel buttons, &quot;Source Select&quot; and &quot;BGM Setting&quot;; a channel is never a source and a background music channel at once.</source>
        <translation>18 チャンネルのボタンが 2 組、「Source Select」と「BGM Setting」。1 つのチャンネルがソースと BGM チャンネルを兼ねることはありません。</translation>
    </message>
    <message>
        <source>Two-state colour button</source>
        <translation>2 色ボタン</translation>
    </message>
    <message>
        <source>A button that shows dp_selectColor while selected and dp_unSelectColor otherwise.</source>
        <translation>選択中は dp_selectColor、それ以外は dp_unSelectColor を表示するボタン。</translation>
    </message>
    <message>
        <source>Feedback-canceller filter panel</source>
        <translation>フィードバックキャンセラーのフィルターパネル</translation>
    </message>
    <message>
        <source>One feedback-canceller block: twelve filter indicators, a BYPASS switch, a Clear button and the Q factor choice. Call Loaded() once the panel is set up.</source>
        <translation>フィードバックキャンセラー 1 ブロック：12 個のフィルター表示、BYPASS スイッチ、Clear ボタン、Q ファクターの選択。パネルの設定後に Loaded() を呼び出します。</translation>
    </message>
    <message>
        <source>Topology device module</source>
        <translation>トポロジー機器モジュール</translation>
    </message>
    <message>
        <source>The box of one device in the topology editor: type name, name label, device ID and one LED per port. Lines of the line drawer canvas end at its ports.</source>
        <translation>トポロジーエディターにおける 1 台の機器の枠：タイプ名、名前ラベル、機器 ID、ポートごとに 1 つの LED。描画キャンバスのラインはそのポートで終わります。</translation>
    </message>
    <message>
        <source>Topology module of the HVX family, with line selector</source>
        <translation>HVX ファミリーのトポロジーモジュール（ライン選択付き）</translation>
    </message>
    <message>
        <source>A device module preset for the HVX device family: device ID label hidden, the A to D line selector shown.</source>
        <translation>HVX 機器ファミリー向けにあらかじめ設定した機器モジュール：機器 ID ラベルは非表示、A～D のライン選択を表示。</translation>
    </message>
    <message>
        <source>Topology router module</source>
        <translation>トポロジーのルーターモジュール</translation>
    </message>
    <message>
        <source>A device module preset for the router device family: device ID label hidden.</source>
        <translation>ルーター機器ファミリー向けにあらかじめ設定した機器モジュール：機器 ID ラベルは非表示。</translation>
    </message>
    <message>
        <source>Topology line drawing canvas</source>
        <translation>トポロジーのライン描画キャンバス</translation>
    </message>
    <message>
        <source>The surface under the device modules on which connection lines are drawn between ports; saves and reads the drawing in the encrypted topology store.</source>
        <translation>機器モジュールの下にあり、ポート間の接続ラインを描く面。図面を暗号化されたトポロジーストアに保存し、読み込みます。</translation>
    </message>
    <message>
        <source>Two-picture image panel</source>
        <translation>2 画像パネル</translation>
    </message>
    <message>
        <source>Shows BackGroundPicture while selected and ForeGroundPicture otherwise, stretched over the panel, with an optional border.</source>
        <translation>選択中は BackGroundPicture、それ以外は ForeGroundPicture をパネル全体に引き伸ばして表示し、枠も付けられます。</translation>
    </message>
    <message>
        <source>Segment level meter</source>
        <translation>セグメントレベルメーター</translation>
    </message>
    <message>
        <source>A vertical bar of equal segments lit up to dp_value: normal, limit and clip colours from the bottom up.</source>
        <translation>同じ大きさのセグメントを縦に並べ、dp_value まで点灯するバー：下から通常、リミット、クリップの色。</translation>
    </message>
    <message>
        <source>Dynamics transfer curve</source>
        <translation>ダイナミクスの伝達カーブ</translation>
    </message>
    <message>
        <source>The transfer curve of a gate, expander or compressor/limiter, with its threshold knee and ratio.</source>
        <translation>ゲート、エキスパンダー、コンプレッサー／リミッターの伝達カーブ。スレッショルドのニーとレシオ付き。</translation>
    </message>
    <message>
        <source>Frequency plot</source>
        <translation>周波数グラフ</translation>
    </message>
    <message>
        <source>Plots of measured curves such as an FFT magnitude spectrum or a frequency response, on linear or logarithmic scales, with filter blocks and mouse read-out.</source>
        <translation>FFT の振幅スペクトルや周波数特性など測定したカーブを、リニアまたは対数の目盛りで描き、フィルターブロックとマウスでの読み取りを備えます。</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>There is no language &quot;%1&quot;; the languages are %2.</source>
        <translation>言語 &quot;%1&quot; はありません。使える言語は %2 です。</translation>
    </message>
    <message>
        <source>The setting %1/%2 in %3 is &quot;%4&quot;, which is no language; the languages are %5.</source>
        <translation>%3 の設定 %1/%2 は &quot;%4&quot; で、言語ではありません。使える言語は %5 です。</translation>
    </message>
    <message>
        <source>The language to speak: %1 (default: the language setting of config.ini, else the system&apos;s).</source>
        <translation>使用する言語：%1（既定：config.ini の言語設定、なければシステムの言語）。</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>コード</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language cannot be stored in %1; it applies until the program ends.</source>
        <translation>言語を %1 に保存できません。プログラム終了まで有効です。</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>サポートログを保存</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>ログ (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>サポートログを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>サポートログを保存(&amp;S)…</translation>
    </message>
</context>
<context>
    <name>NetworkPortName</name>
    <message>
        <source>%1 is not a network port (rfc2217://HOST:PORT or socket://HOST:PORT)</source>
        <translation>%1 はネットワークポートではありません（rfc2217://HOST:PORT または socket://HOST:PORT）</translation>
    </message>
    <message>
        <source>%1: no TCP port after the colon; write %2://HOST:PORT</source>
        <translation>%1：コロンの後に TCP ポートがありません。%2://HOST:PORT と書いてください</translation>
    </message>
    <message>
        <source>%1: the TCP port &quot;%2&quot; is not a number</source>
        <translation>%1：TCP ポート &quot;%2&quot; は数字ではありません</translation>
    </message>
    <message>
        <source>%1: the TCP port %2 is out of range (1 to 65535)</source>
        <translation>%1：TCP ポート %2 は範囲外です（1～65535）</translation>
    </message>
    <message>
        <source>%1: unknown kind of port &quot;%2://&quot;; use rfc2217:// or socket://</source>
        <translation>%1：不明なポートの種類 &quot;%2://&quot;。rfc2217:// か socket:// を使ってください</translation>
    </message>
    <message>
        <source>%1: no host; write %2://HOST:PORT</source>
        <translation>%1：ホストがありません。%2://HOST:PORT と書いてください</translation>
    </message>
    <message>
        <source>%1: only %2://HOST:PORT is understood</source>
        <translation>%1：使えるのは %2://HOST:PORT だけです</translation>
    </message>
    <message>
        <source>%1: no TCP port (1 to 65535); write %2://HOST:PORT</source>
        <translation>%1：TCP ポートがありません（1～65535）。%2://HOST:PORT と書いてください</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>PinReset</name>
    <message>
        <source>Set Default PIN:[%1]</source>
        <translation>既定の PIN に戻す：[%1]</translation>
    </message>
    <message>
        <source>PIN reset OK!</source>
        <translation>PIN リセット OK！</translation>
    </message>
</context>
<context>
    <name>PortDiagnostics</name>
    <message>
        <source>Host %1 not found: check the name, or use its address.</source>
        <translation>ホスト %1 が見つかりません：名前を確認するか、アドレスを使ってください。</translation>
    </message>
    <message>
        <source>The probe of %1 was stopped.</source>
        <translation>%1 の調査を停止しました。</translation>
    </message>
    <message>
        <source>%1 refuses connections: is the serial server running, and does its configuration serve TCP port %2?</source>
        <translation>%1 が接続を拒否しました：シリアルサーバーは動作していますか、その設定は TCP ポート %2 を提供していますか？</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 s: is the host up, and does a firewall let TCP port %3 through?</source>
        <translation>%1 から %2 秒以内に応答がありません：ホストは起動していますか、ファイアウォールは TCP ポート %3 を通しますか？</translation>
    </message>
    <message>
        <source>Cannot connect to %1: %2.</source>
        <translation>%1 に接続できません：%2。</translation>
    </message>
    <message>
        <source>no problem found</source>
        <translation>問題は見つかりませんでした</translation>
    </message>
    <message>
        <source>&apos;kelvo-cli doctor --fix&apos; writes a udev rule that keeps it away from the processor&apos;s USB adapter</source>
        <translation>&apos;kelvo-cli doctor --fix&apos; はプロセッサーの USB アダプターから遠ざける udev ルールを書き込みます</translation>
    </message>
    <message>
        <source>%1 does not exist: is the processor plugged in?</source>
        <translation>%1 は存在しません：プロセッサーは接続されていますか？</translation>
    </message>
    <message>
        <source>Your user is not in the group &apos;%1&apos; that owns %2: run &apos;sudo usermod -aG %1 $USER&apos; and log in again.</source>
        <translation>あなたのユーザーは %2 を所有するグループ &apos;%1&apos; に属していません：&apos;sudo usermod -aG %1 $USER&apos; を実行して再ログインしてください。</translation>
    </message>
    <message>
        <source>%1 (owner %2, group &apos;%3&apos;, mode %4) does not let your user read and write it.</source>
        <translation>%1（所有者 %2、グループ &apos;%3&apos;、モード %4）はあなたのユーザーに読み書きを許可していません。</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 はシリアルポートではありません。</translation>
    </message>
    <message>
        <source>%1 is held by process %2 (%3).</source>
        <translation>%1 はプロセス %2（%3）が使用中です。</translation>
    </message>
    <message>
        <source>name unknown</source>
        <translation>名前不明</translation>
    </message>
    <message>
        <source>ModemManager is running and may open the port for a while after it appears; %1.</source>
        <translation>ModemManager が動作中で、ポートが現れた後しばらく開くことがあります。%1。</translation>
    </message>
    <message>
        <source>brltty is running and may claim USB serial adapters; remove or disable it if no braille display is used.</source>
        <translation>brltty が動作中で、USB シリアルアダプターを占有することがあります。点字ディスプレイを使わないなら削除するか無効にしてください。</translation>
    </message>
    <message>
        <source>%1 is locked by process %2 (%3): lock file %4.</source>
        <translation>%1 はプロセス %2（%3）にロックされています：ロックファイル %4。</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>a single preset file</source>
        <translation>単一プリセットファイル</translation>
    </message>
</context>
<context>
    <name>PresetFrame</name>
    <message>
        <source>a preset frame is %1 bytes, not %2</source>
        <translation>プリセットフレームは %1 バイトで、%2 ではありません</translation>
    </message>
    <message>
        <source>the frame does not begin with a preset frame header</source>
        <translation>フレームがプリセットフレームのヘッダーで始まっていません</translation>
    </message>
    <message>
        <source>the frame does not end with its terminator</source>
        <translation>フレームが終端記号で終わっていません</translation>
    </message>
    <message>
        <source>the frame names slot %1, not one of 0 to 15</source>
        <translation>フレームのスロットが %1 で、0～15 のいずれでもありません</translation>
    </message>
    <message>
        <source>its checksum is wrong (carried %1, computed %2): the preset was damaged</source>
        <translation>チェックサムが違います（格納値 %1、計算値 %2）：プリセットが壊れています</translation>
    </message>
</context>
<context>
    <name>PresetManager</name>
    <message>
        <source>A firmware update is running; the list of Global Presets is fetched when it has ended.</source>
        <translation>ファームウェアのアップデート中です。終わったらグローバルプリセットの一覧を取得します。</translation>
    </message>
    <message>
        <source>No presets of %1 were saved before an update (in %2).</source>
        <translation>%1 のプリセットはアップデート前に保存されていません（%2 内）。</translation>
    </message>
    <message>
        <source>Restore a saved backup</source>
        <translation>保存したバックアップを復元</translation>
    </message>
    <message>
        <source>The presets saved before the updates of %1, newest first:</source>
        <translation>%1 のアップデート前に保存されたプリセット（新しい順）：</translation>
    </message>
    <message>
        <source>Saved backups</source>
        <translation>保存済みバックアップ</translation>
    </message>
    <message>
        <source>%1 (before the update)</source>
        <translation>%1（アップデート前）</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>The history could not be written: %1.</source>
        <translation>履歴を書き込めませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>PresetRun</name>
    <message>
        <source>Please select a Global Preset from the List first</source>
        <translation>先に一覧からグローバルプリセットを選んでください</translation>
    </message>
    <message>
        <source>Save Global Presets as file</source>
        <translation>グローバルプリセットをファイルに保存</translation>
    </message>
    <message>
        <source>No answer from the processor within %1 s: %2 did not arrive.</source>
        <translation>プロセッサーから %1 秒以内に応答がありません：%2 が届きませんでした。</translation>
    </message>
    <message>
        <source>the preset names (reply 21)</source>
        <translation>プリセット名（応答 21）</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 14)</source>
        <translation>スロット %1 のプリセット（応答 14）</translation>
    </message>
    <message>
        <source>the acknowledgement of the upload to slot %1 (reply 17)</source>
        <translation>スロット %1 へのアップロードの確認（応答 17）</translation>
    </message>
    <message>
        <source>the writing of the reset request</source>
        <translation>リセット要求の書き込み</translation>
    </message>
    <message>
        <source>the writing of the rename request</source>
        <translation>名前変更要求の書き込み</translation>
    </message>
    <message>
        <source>the preset of slot %1 (reply 19)</source>
        <translation>スロット %1 のプリセット（応答 19）</translation>
    </message>
    <message>
        <source>the acknowledgement of slot %1 (reply 20)</source>
        <translation>スロット %1 の確認（応答 20）</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1); it must end or be cancelled first.</source>
        <translation>プリセット転送中です（%1 を待機中）。先に終わるかキャンセルする必要があります。</translation>
    </message>
    <message>
        <source>Not connected!</source>
        <translation>接続されていません！</translation>
    </message>
    <message>
        <source>Cancelled while waiting for %1.</source>
        <translation>%1 を待っている間にキャンセルしました。</translation>
    </message>
    <message>
        <source>Upload single Global Preset</source>
        <translation>単一グローバルプリセットをアップロード</translation>
    </message>
    <message>
        <source>Upload cancelled.</source>
        <translation>アップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>Upload cancelled. </source>
        <translation>アップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>Upload cancelled. %1 %2</source>
        <translation>アップロードをキャンセルしました。%1 %2</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>単一グローバルプリセットをデバイスにアップロード</translation>
    </message>
    <message>
        <source>Are you sure to upload single Global Preset to device?
Global Preset %1 on the processor is replaced by the preset in %2.</source>
        <translation>単一グローバルプリセットをデバイスにアップロードしてよろしいですか？
プロセッサーのグローバルプリセット %1 が %2 のプリセットで置き換えられます。</translation>
    </message>
    <message>
        <source>Reset Global Preset</source>
        <translation>グローバルプリセットをリセット</translation>
    </message>
    <message>
        <source>Are you sure to reset Global Preset %1 on the processor?</source>
        <translation>プロセッサーのグローバルプリセット %1 をリセットしてよろしいですか？</translation>
    </message>
    <message>
        <source>Reset of Global Preset %1 cancelled.</source>
        <translation>グローバルプリセット %1 のリセットをキャンセルしました。</translation>
    </message>
    <message>
        <source>Global Preset %1 reset.</source>
        <translation>グローバルプリセット %1 をリセットしました。</translation>
    </message>
    <message>
        <source>Rename of Global Preset %1 cancelled.</source>
        <translation>グローバルプリセット %1 の名前の変更をキャンセルしました。</translation>
    </message>
    <message>
        <source>Global Preset %1 renamed to %2.</source>
        <translation>グローバルプリセット %1 の名前を %2 に変更しました。</translation>
    </message>
    <message>
        <source>Upload Global Presets file</source>
        <translation>グローバルプリセットファイルをアップロード</translation>
    </message>
    <message>
        <source>Upload of all Global Presets cancelled.</source>
        <translation>全グローバルプリセットのアップロードをキャンセルしました。</translation>
    </message>
    <message>
        <source>Upload Global Preset file to device.</source>
        <translation>グローバルプリセットファイルをデバイスにアップロード。</translation>
    </message>
    <message>
        <source>Are you sure to upload Global Presets to device?
All 16 Global Presets on the processor are replaced by the presets in %1.</source>
        <translation>グローバルプリセットをデバイスにアップロードしてよろしいですか？
プロセッサーの 16 個のグローバルプリセットがすべて %1 のプリセットで置き換えられます。</translation>
    </message>
    <message>
        <source>%1 does not hold 16 presets; nothing was sent.</source>
        <translation>%1 には 16 個のプリセットがありません。何も送信していません。</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot 0 from %1.</source>
        <translation>復元で %1 のスロット 0 のプリセットを送信できませんでした。</translation>
    </message>
    <message>
        <source>Global Preset %1 was downloaded and not saved.</source>
        <translation>グローバルプリセット %1 をダウンロードしましたが、保存していません。</translation>
    </message>
    <message>
        <source>Save Preset to file.</source>
        <translation>プリセットをファイルに保存。</translation>
    </message>
    <message>
        <source>Single Global Preset downloaded,are you sure to save as file ?</source>
        <translation>単一グローバルプリセットをダウンロードしました。ファイルに保存してよろしいですか？</translation>
    </message>
    <message>
        <source>Save single Global Preset file</source>
        <translation>単一グローバルプリセットファイルを保存</translation>
    </message>
    <message>
        <source>Global Preset %1 saved to %2.</source>
        <translation>グローバルプリセット %1 を %2 に保存しました。</translation>
    </message>
    <message>
        <source>The presets of slot(s) %1 did not arrive in this download; the file would hold older or empty data for them.</source>
        <translation>スロット %1 のプリセットはこのダウンロードで届きませんでした。ファイルのそれらのスロットは古いデータか空になります。</translation>
    </message>
    <message>
        <source> Save the file anyway?</source>
        <translation> それでもファイルを保存しますか？</translation>
    </message>
    <message>
        <source> The file was not written.</source>
        <translation> ファイルは書き込んでいません。</translation>
    </message>
    <message>
        <source>The download does not hold 16 presets: %1. The file was not written.</source>
        <translation>ダウンロードに 16 個のプリセットがありません：%1。ファイルは書き込んでいません。</translation>
    </message>
    <message>
        <source>Global Presets downloaded; no file was written.</source>
        <translation>グローバルプリセットをダウンロードしました。ファイルは書き込んでいません。</translation>
    </message>
    <message>
        <source>Global Presets downloaded, are you sure to save as file?</source>
        <translation>グローバルプリセットをダウンロードしました。ファイルに保存してよろしいですか？</translation>
    </message>
    <message>
        <source>All 16 Global Presets saved to %1.</source>
        <translation>16 個のグローバルプリセットをすべて %1 に保存しました。</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>グローバルプリセットの一覧を取得しました！</translation>
    </message>
    <message>
        <source>Not right preset file to exported~!</source>
        <translation>エクスポートするプリセットファイルが正しくありません！</translation>
    </message>
    <message>
        <source>The processor sent the preset of slot %1 instead of slot %2; nothing was saved.</source>
        <translation>プロセッサーがスロット %2 ではなくスロット %1 のプリセットを送りました。何も保存していません。</translation>
    </message>
    <message>
        <source>Global Preset %1 uploaded from %2.</source>
        <translation>グローバルプリセット %1 を %2 からアップロードしました。</translation>
    </message>
    <message>
        <source>The processor acknowledged slot %1 while slot %2 was awaited; the restore from %3 stopped with slots %2 to 15 not confirmed.</source>
        <translation>スロット %2 を待っていたところ、プロセッサーがスロット %1 を確認しました。%3 からの復元は停止し、スロット %2～15 は未確認です。</translation>
    </message>
    <message>
        <source>All 16 Global Presets uploaded from %1.</source>
        <translation>16 個のグローバルプリセットをすべて %1 からアップロードしました。</translation>
    </message>
    <message>
        <source>The restore could not send the preset of slot %1.</source>
        <translation>復元でスロット %1 のプリセットを送信できませんでした。</translation>
    </message>
    <message>
        <source>the answer to its question</source>
        <translation>その質問への回答</translation>
    </message>
</context>
<context>
    <name>ProcessorSession</name>
    <message>
        <source>The processor did not answer the PIN reset within %1 s.</source>
        <translation>プロセッサーが %1 秒以内に PIN リセットに応答しませんでした。</translation>
    </message>
    <message>
        <source>update stopped at </source>
        <translation>アップデートの停止位置：</translation>
    </message>
    <message>
        <source>The session is closing; nothing is sent.</source>
        <translation>セッションを閉じています。何も送信しません。</translation>
    </message>
    <message>
        <source>A firmware update is running; preset transfers wait until it has ended.</source>
        <translation>ファームウェアのアップデート中です。プリセット転送は終わるまで待ちます。</translation>
    </message>
    <message>
        <source>the session is closing</source>
        <translation>セッションを閉じています</translation>
    </message>
    <message>
        <source>Disconnected: the preset transfer stopped.</source>
        <translation>切断しました：プリセット転送を停止しました。</translation>
    </message>
    <message>
        <source>Closing: the preset transfer stopped.</source>
        <translation>閉じています：プリセット転送を停止しました。</translation>
    </message>
    <message>
        <source>A preset transfer is running; the update can start when it has ended.</source>
        <translation>プリセット転送中です。終わればアップデートを開始できます。</translation>
    </message>
    <message>
        <source>the update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>A firmware update is running; %1 waits until it has ended.</source>
        <translation>ファームウェアのアップデート中です。%1 は終わるまで待ちます。</translation>
    </message>
    <message>
        <source>A preset transfer is running; %1 waits until it has ended.</source>
        <translation>プリセット転送中です。%1 は終わるまで待ちます。</translation>
    </message>
    <message>
        <source>The connection test is waiting for its answer; %1 waits until it has ended.</source>
        <translation>接続テストが応答を待っています。%1 は終わるまで待ちます。</translation>
    </message>
    <message>
        <source>The PIN reset is waiting for its answer; %1 waits until it has ended.</source>
        <translation>PIN リセットが応答を待っています。%1 は終わるまで待ちます。</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>セッションを閉じています。</translation>
    </message>
    <message>
        <source>the connection test</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source> Nothing was sent.</source>
        <translation> 何も送信していません。</translation>
    </message>
    <message>
        <source>the PIN reset</source>
        <translation>PIN リセット</translation>
    </message>
    <message>
        <source>during the update at %1; the processor stays in its loader until an update runs to the end</source>
        <translation>アップデート中（%1）。プロセッサーは、アップデートが最後まで実行されるまでローダーにとどまります</translation>
    </message>
    <message>
        <source>during the backup at slot %1 of %2; nothing was saved</source>
        <translation>バックアップ中（スロット %1/%2）。何も保存されていません</translation>
    </message>
    <message>
        <source>during the restore at slot %1 of %2; slots %1 to %3 were not confirmed</source>
        <translation>復元中（スロット %1/%2）。スロット %1～%3 は確認されていません</translation>
    </message>
    <message>
        <source>while the list of Global Presets was read; the list was not updated</source>
        <translation>グローバルプリセットの一覧を読み込み中。一覧は更新されていません</translation>
    </message>
    <message>
        <source>during the download of Global Preset %1</source>
        <translation>グローバルプリセット %1 のダウンロード中</translation>
    </message>
    <message>
        <source>during the upload of Global Preset %1</source>
        <translation>グローバルプリセット %1 のアップロード中</translation>
    </message>
    <message>
        <source>during the reset of Global Preset %1</source>
        <translation>グローバルプリセット %1 のリセット中</translation>
    </message>
    <message>
        <source>during the rename of Global Preset %1</source>
        <translation>グローバルプリセット %1 の名前変更中</translation>
    </message>
    <message>
        <source>during the connection test</source>
        <translation>接続テスト中</translation>
    </message>
    <message>
        <source>during the PIN reset</source>
        <translation>PIN リセット中</translation>
    </message>
</context>
<context>
    <name>PropertyTable</name>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Kelvo control gallery</source>
        <translation>Kelvo コントロールギャラリー</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>RefleshControl</source>
        <translation>RefleshControl</translation>
    </message>
    <message>
        <source>Host: source 1, BGM Net 1</source>
        <translation>ホスト：ソース 1、BGM Net 1</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>ゲート</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>エキスパンダー</translation>
    </message>
    <message>
        <source>Compressor / limiter</source>
        <translation>コンプレッサー／リミッター</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Threshold position</source>
        <translation>スレッショルド位置</translation>
    </message>
    <message>
        <source>Ratio position</source>
        <translation>レシオ位置</translation>
    </message>
    <message>
        <source>threshold %1 / %2, ratio %3:1</source>
        <translation>スレッショルド %1 / %2、レシオ %3:1</translation>
    </message>
    <message>
        <source>RefleshFiltersStatus</source>
        <translation>RefleshFiltersStatus</translation>
    </message>
    <message>
        <source>setFilterStatus</source>
        <translation>setFilterStatus</translation>
    </message>
    <message>
        <source>Live spectrum</source>
        <translation>ライブスペクトラム</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Log X</source>
        <translation>X 対数</translation>
    </message>
    <message>
        <source>Log Y</source>
        <translation>Y 対数</translation>
    </message>
    <message>
        <source>block </source>
        <translation>ブロック </translation>
    </message>
    <message>
        <source>HP/LP circle</source>
        <translation>HP/LP 円</translation>
    </message>
    <message>
        <source>Numbered square</source>
        <translation>番号付き四角</translation>
    </message>
    <message>
        <source>Q index </source>
        <translation>Q インデックス </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Drag: pan - Alt+drag: stretch - Ctrl+drag: zoom box - double-click: rescale - right click: place the block</source>
        <translation>ドラッグ：移動 - Alt+ドラッグ：伸縮 - Ctrl+ドラッグ：ズーム枠 - ダブルクリック：再スケール - 右クリック：ブロックを配置</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Bordered</source>
        <translation>枠あり</translation>
    </message>
    <message>
        <source>Border width </source>
        <translation>枠の幅 </translation>
    </message>
    <message>
        <source>Active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Compact (dp_isKPX40)</source>
        <translation>コンパクト（dp_isKPX40）</translation>
    </message>
    <message>
        <source>Net-to-Net lock (dp_isNetClose)</source>
        <translation>ネット間ロック（dp_isNetClose）</translation>
    </message>
    <message>
        <source>Connect a diagonal</source>
        <translation>対角線を接続</translation>
    </message>
    <message>
        <source>refleshControl</source>
        <translation>refleshControl</translation>
    </message>
    <message>
        <source>Live level</source>
        <translation>ライブレベル</translation>
    </message>
    <message>
        <source>value </source>
        <translation>値 </translation>
    </message>
    <message>
        <source>(the meter beside these controls is reversed)</source>
        <translation>（これらのコントロールの横のメーターは反転しています）</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 を追加</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>すべてのライン</translation>
    </message>
    <message>
        <source>Line letter:</source>
        <translation>ラインの文字：</translation>
    </message>
    <message>
        <source>Cancel line</source>
        <translation>ラインを取り消し</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>図面を保存</translation>
    </message>
    <message>
        <source>Load...</source>
        <translation>読み込み...</translation>
    </message>
    <message>
        <source>Load drawing</source>
        <translation>図面を読み込み</translation>
    </message>
    <message>
        <source>The drawing was not loaded and stays as it is.

%1</source>
        <translation>図面は読み込まれず、そのままです。

%1</translation>
    </message>
    <message>
        <source>Press a port LED to start a line, click the canvas for bends, press a matching port to finish. Drag a module by its face; double-click a line to delete it.</source>
        <translation>ポートの LED を押すとラインを開始し、キャンバスをクリックすると折れ点を置き、対応するポートを押すと終わります。モジュールは面をドラッグして動かし、ラインをダブルクリックすると削除します。</translation>
    </message>
    <message>
        <source>Edit canvas</source>
        <translation>キャンバスを編集</translation>
    </message>
    <message>
        <source>Page controls</source>
        <translation>ページのコントロール</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Write the control to a PNG, SVG or PDF file</source>
        <translation>コントロールを PNG、SVG、PDF ファイルに書き出す</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>This page has no control to export.</source>
        <translation>このページにはエクスポートするコントロールがありません。</translation>
    </message>
    <message>
        <source>Export control</source>
        <translation>コントロールをエクスポート</translation>
    </message>
    <message>
        <source>exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません：%2</translation>
    </message>
    <message>
        <source>The drawing was not saved to %1.

%2</source>
        <translation>図面は %1 に保存されませんでした。

%2</translation>
    </message>
</context>
<context>
    <name>TFRenameForm</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFSaveLoad</name>
    <message>
        <source>Not connected!</source>
        <translation>接続されていません！</translation>
    </message>
    <message>
        <source>Manage Global Presets</source>
        <translation>グローバルプリセットの管理</translation>
    </message>
    <message>
        <source>List of Global Presets</source>
        <translation>グローバルプリセットの一覧</translation>
    </message>
    <message>
        <source>------empty------</source>
        <translation>------空------</translation>
    </message>
    <message>
        <source>Create single Global Preset &amp;file</source>
        <translation>単一グローバルプリセットファイルを作成(&amp;F)</translation>
    </message>
    <message>
        <source>Download single Global Preset from device</source>
        <translation>デバイスから単一グローバルプリセットをダウンロード</translation>
    </message>
    <message>
        <source>&amp;Upload selected Global Preset file</source>
        <translation>選択したグローバルプリセットファイルをアップロード(&amp;U)</translation>
    </message>
    <message>
        <source>Upload single Global Preset to device</source>
        <translation>単一グローバルプリセットをデバイスにアップロード</translation>
    </message>
    <message>
        <source>&amp;Reset Global Preset</source>
        <translation>グローバルプリセットをリセット(&amp;R)</translation>
    </message>
    <message>
        <source>Reset selected Global Preset</source>
        <translation>選択したグローバルプリセットをリセット</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>名前の変更(&amp;N)</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>&amp;Save Global Presets as File</source>
        <translation>グローバルプリセットをファイルに保存(&amp;S)</translation>
    </message>
    <message>
        <source>Downloads all Global presets from device and creates a computer file</source>
        <translation>デバイスから全グローバルプリセットをダウンロードし、コンピューターにファイルを作成します</translation>
    </message>
    <message>
        <source>Upload &amp;All Global Presets to device</source>
        <translation>全グローバルプリセットをデバイスにアップロード(&amp;A)</translation>
    </message>
    <message>
        <source>Uploads computer file of all Global Presets to device</source>
        <translation>全グローバルプリセットのファイルをコンピューターからデバイスにアップロードします</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Single download busy</source>
        <translation>単一ダウンロード中</translation>
    </message>
    <message>
        <source>Single upload busy</source>
        <translation>単一アップロード中</translation>
    </message>
    <message>
        <source>Reset busy</source>
        <translation>リセット中</translation>
    </message>
    <message>
        <source>Backup busy</source>
        <translation>バックアップ中</translation>
    </message>
    <message>
        <source>Restore busy</source>
        <translation>復元中</translation>
    </message>
    <message>
        <source>List of Global Presets completed!</source>
        <translation>グローバルプリセットの一覧を取得しました！</translation>
    </message>
    <message>
        <source>Waiting for %1 …</source>
        <translation>%1 を待っています …</translation>
    </message>
    <message>
        <source>Finish.</source>
        <translation>完了。</translation>
    </message>
    <message>
        <source>The 16 Global Presets of the processor; F2 or Enter renames the selected one</source>
        <translation>プロセッサーの 16 個のグローバルプリセット。F2 または Enter で選択中のプリセットの名前を変更</translation>
    </message>
    <message>
        <source>Backup progress</source>
        <translation>バックアップの進行状況</translation>
    </message>
    <message>
        <source>Restore progress</source>
        <translation>復元の進行状況</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>区切り線</translation>
    </message>
    <message>
        <source>Restore a sa&amp;ved backup…</source>
        <translation>保存したバックアップを復元(&amp;V)…</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>ログを表示…</translation>
    </message>
    <message>
        <source>A preset transfer is running (waiting for %1). Stop it and close the window?</source>
        <translation>プリセットの転送中です（%1 を待機中）。中止してウィンドウを閉じますか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Receive log</source>
        <translation>受信ログ</translation>
    </message>
    <message>
        <source>Send log</source>
        <translation>送信ログ</translation>
    </message>
    <message>
        <source>Device notes</source>
        <translation>デバイスのメモ</translation>
    </message>
    <message>
        <source>View logs…</source>
        <translation>ログを表示…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>切断(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connected to %1, but the processor is not answering</source>
        <translation>%1 に接続済みですが、プロセッサーが応答しません</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1 に接続済み</translation>
    </message>
    <message>
        <source>An update is running (%1). Stop it?</source>
        <translation>アップデート中です（%1）。停止しますか？</translation>
    </message>
    <message>
        <source>The processor then stays in its loader until an update runs to the end.</source>
        <translation>プロセッサーは、アップデートが最後まで実行されるまでローダーにとどまります。</translation>
    </message>
    <message>
        <source>A preset transfer is running. Stop it?</source>
        <translation>プリセット転送中です。停止しますか？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>COM-p&amp;ort</source>
        <translation>ポート(&amp;O)</translation>
    </message>
    <message>
        <source>B&amp;aud</source>
        <translation>速度(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Test USB</source>
        <translation>USB テスト(&amp;T)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>&amp;Browse for update file</source>
        <translation>アップデートファイルを参照(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Firmware</source>
        <translation>ファーム(&amp;F)</translation>
    </message>
    <message>
        <source>Ser&amp;vice only</source>
        <translation>サービスのみ(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Start Programming</source>
        <translation>書き込み開始(&amp;S)</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>情報：</translation>
    </message>
    <message>
        <source>&amp;Manage Global Presets</source>
        <translation>グローバルプリセットの管理(&amp;M)</translation>
    </message>
    <message>
        <source>The update did not finish (%1): the port of the processor was lost. The program ends.</source>
        <translation>アップデートは完了しませんでした（%1）：プロセッサーのポートが失われました。プログラムを終了します。</translation>
    </message>
    <message>
        <source>there is no such port. Is the processor plugged in?</source>
        <translation>そのポートはありません。プロセッサーは接続されていますか？</translation>
    </message>
    <message>
        <source>this user may not use the port, or another program holds it.</source>
        <translation>このユーザーはポートを使えないか、別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>the port is open already.</source>
        <translation>ポートは既に開いています。</translation>
    </message>
    <message>
        <source>it does not work as a serial port.</source>
        <translation>シリアルポートとして動作しません。</translation>
    </message>
    <message>
        <source>Runs on this processor</source>
        <translation>このプロセッサーでの実行</translation>
    </message>
    <message>
        <source>Save &amp;support log…</source>
        <translation>サポートログを保存(&amp;S)…</translation>
    </message>
    <message>
        <source>The window stays open when the processor&apos;s port goes away.</source>
        <translation>プロセッサーのポートが消えてもウィンドウは開いたままです。</translation>
    </message>
    <message>
        <source>No processor has been connected yet.</source>
        <translation>まだプロセッサーが接続されていません。</translation>
    </message>
    <message>
        <source>The last runs on %1 (from %2):</source>
        <translation>%1 での最近の実行（%2 より）：</translation>
    </message>
    <message>
        <source>None yet.</source>
        <translation>まだありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of the history could not be read and were skipped.</source>
        <translation>
            <numerusform>履歴の %n 行を読み込めなかったため、スキップしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Open, not answering</source>
        <translation>オープン、応答なし</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>アップデートの進行状況</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 を開けません：%2。</translation>
    </message>
    <message>
        <source>The port %1 went away; the processor is no longer connected.</source>
        <translation>ポート %1 が消えました。プロセッサーは接続されていません。</translation>
    </message>
    <message>
        <source>The port %1 went away %2.</source>
        <translation>ポート %1 が消えました：%2。</translation>
    </message>
    <message>
        <source>The window waits for the processor: once its port is back, Connect opens it again.</source>
        <translation>ウィンドウはプロセッサーを待機しています。ポートが戻ったら「接続」で再び開きます。</translation>
    </message>
    <message>
        <source>Save support log</source>
        <translation>サポートログを保存</translation>
    </message>
    <message>
        <source>Logs (*.log *.txt)</source>
        <translation>ログ (*.log *.txt)</translation>
    </message>
    <message>
        <source>The support log was not saved: %1</source>
        <translation>サポートログを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Support log saved to %1.</source>
        <translation>サポートログを %1 に保存しました。</translation>
    </message>
    <message>
        <source>The processor is back on %1. Connect opens it.</source>
        <translation>プロセッサーが %1 に戻りました。「接続」で開きます。</translation>
    </message>
    <message>
        <source>The update on %1 was cut short. Start it again with %2 (%3)?</source>
        <translation>%1 のアップデートが中断されました。%2（%3）で再開しますか？</translation>
    </message>
    <message>
        <source>Service only</source>
        <translation>サービスのみ</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
</context>
<context>
    <name>TPwdForm</name>
    <message>
        <source>Please enter Password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
</context>
<context>
    <name>TopologyStore</name>
    <message>
        <source>SQLite has no default file layer</source>
        <translation>SQLite に既定のファイル層がありません</translation>
    </message>
    <message>
        <source>AES-256 is not available from OpenSSL</source>
        <translation>OpenSSL で AES-256 を利用できません</translation>
    </message>
    <message>
        <source>SQLite refused the encrypted file layer</source>
        <translation>SQLite が暗号化ファイル層を拒否しました</translation>
    </message>
    <message>
        <source>%1: no such database file</source>
        <translation>%1：そのデータベースファイルはありません</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it, which reading would have to roll back into the file. The file and its journal are left as they are; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT.</source>
        <translation>%1：中断した保存が隣にジャーナルを残しており、読み込むにはそれをファイルにロールバックする必要があります。ファイルとジャーナルはそのままにします。kelvo-cli topology recover ファイル 出力 で新しいファイル 出力 にロールバックできます。</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1</source>
        <translation>データベースを開くことも作成することもできません：%1</translation>
    </message>
    <message>
        <source>%1: an interrupted save left a journal beside it; kelvo-cli topology recover FILE OUT rolls it back into a new file OUT</source>
        <translation>%1：中断した保存が隣にジャーナルを残しています。kelvo-cli topology recover ファイル 出力 で新しいファイル 出力 にロールバックできます</translation>
    </message>
    <message>
        <source>%1: wrong passphrase, or not a topology database</source>
        <translation>%1：パスフレーズが違うか、トポロジーデータベースではありません</translation>
    </message>
    <message>
        <source>%1: cannot read the database</source>
        <translation>%1：データベースを読み込めません</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>データベースが開いていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed</source>
        <translation>「%1」に失敗しました</translation>
    </message>
    <message>
        <source>cannot prepare &quot;%1&quot;</source>
        <translation>「%1」を準備できません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain table name (letters, digits and _ only)</source>
        <translation>「%1」は単純なテーブル名ではありません（英字、数字、_ のみ）</translation>
    </message>
    <message>
        <source>the line table and the module table must have different names</source>
        <translation>ラインテーブルとモジュールテーブルには別の名前が必要です</translation>
    </message>
    <message>
        <source>module %1 was not stored</source>
        <translation>モジュール %1 は保存されませんでした</translation>
    </message>
    <message>
        <source>line %1 was not stored</source>
        <translation>ライン %1 は保存されませんでした</translation>
    </message>
    <message>
        <source>a drawing of %1 modules and %2 lines is not saved; a drawing has at most %3 modules and %4 lines</source>
        <translation>モジュール %1 個とライン %2 本の図面は保存されません。図面はモジュール最大 %3 個、ライン最大 %4 本です</translation>
    </message>
    <message>
        <source>module %1</source>
        <translation>モジュール %1</translation>
    </message>
    <message>
        <source>saving module %1 failed, nothing was saved</source>
        <translation>モジュール %1 の保存に失敗しました。何も保存されていません</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ライン %1</translation>
    </message>
    <message>
        <source>saving line %1 failed, nothing was saved</source>
        <translation>ライン %1 の保存に失敗しました。何も保存されていません</translation>
    </message>
    <message>
        <source>saving the drawing failed, nothing was saved: %1</source>
        <translation>図面の保存に失敗しました。何も保存されていません：%1</translation>
    </message>
    <message>
        <source>cannot read the schema</source>
        <translation>スキーマを読み込めません</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no module table %2 as the store makes it</source>
        <translation>%1：図面ではありません：ストアが作るモジュールテーブル %2 がありません</translation>
    </message>
    <message>
        <source>%1: not a drawing: it has no line table %2 as the store makes it</source>
        <translation>%1：図面ではありません：ストアが作るラインテーブル %2 がありません</translation>
    </message>
    <message>
        <source>counting the rows of %1 failed</source>
        <translation>%1 の行数を数えられませんでした</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 module rows; a drawing has at most %4</source>
        <translation>%1：テーブル %2 にモジュール行が %3 行あります。図面は最大 %4 行です</translation>
    </message>
    <message>
        <source>%1: table %2 holds %3 line rows; a drawing has at most %4</source>
        <translation>%1：テーブル %2 にライン行が %3 行あります。図面は最大 %4 行です</translation>
    </message>
    <message>
        <source>%1: not a drawing: its schema has %2 entries</source>
        <translation>%1：図面ではありません：スキーマに %2 個の項目があります</translation>
    </message>
    <message>
        <source>%1: not a drawing: it holds the %2 %3, which the store never makes</source>
        <translation>%1：図面ではありません：ストアが決して作らない %2 %3 があります</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a module table has %3</source>
        <translation>テーブル %1 の列は %2 個ですが、モジュールテーブルの列は %3 個です</translation>
    </message>
    <message>
        <source>table %1 has %2 columns, a line table has %3</source>
        <translation>テーブル %1 の列は %2 個ですが、ラインテーブルの列は %3 個です</translation>
    </message>
    <message>
        <source>table %1 holds more than %2 rows</source>
        <translation>テーブル %1 に %2 行を超える行があります</translation>
    </message>
    <message>
        <source>reading table %1 failed</source>
        <translation>テーブル %1 の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>%1: the database is damaged</source>
        <translation>%1：データベースが壊れています</translation>
    </message>
    <message>
        <source>%1: a journal lies beside it; kelvo-cli topology recover rolls the interrupted save back, or remove the journal</source>
        <translation>%1：隣にジャーナルがあります。kelvo-cli topology recover で中断した保存をロールバックするか、ジャーナルを削除してください</translation>
    </message>
    <message>
        <source>%1: the size is not a whole number of pages</source>
        <translation>%1：サイズがページの整数倍ではありません</translation>
    </message>
    <message>
        <source>deciphering %1 failed</source>
        <translation>%1 の復号に失敗しました</translation>
    </message>
    <message>
        <source>enciphering for %1 failed</source>
        <translation>%1 用の暗号化に失敗しました</translation>
    </message>
    <message>
        <source>the passphrase cannot be used</source>
        <translation>このパスフレーズは使用できません</translation>
    </message>
    <message>
        <source>%1: no interrupted save to roll back; the file reads as it is</source>
        <translation>%1：ロールバックする中断した保存はありません。ファイルはそのまま読めます</translation>
    </message>
    <message>
        <source>no temporary folder: %1</source>
        <translation>一時フォルダーがありません：%1</translation>
    </message>
    <message>
        <source>%1: rolled back, but the result is damaged: %2</source>
        <translation>%1：ロールバックしましたが、結果が壊れています：%2</translation>
    </message>
    <message>
        <source>%1: the journal could not be rolled back</source>
        <translation>%1：ジャーナルをロールバックできませんでした</translation>
    </message>
    <message>
        <source>%1: not a regular file</source>
        <translation>%1：通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1: %2 bytes, too large to be a drawing (at most %3)</source>
        <translation>%1：%2 バイトで、図面としては大きすぎます（最大 %3）</translation>
    </message>
    <message>
        <source>Can&apos;t open or create database: %1: %2</source>
        <translation>データベースを開くことも作成することもできません：%1：%2</translation>
    </message>
    <message>
        <source>%1: too short to be a topology database</source>
        <translation>%1：トポロジーデータベースとしては短すぎます</translation>
    </message>
    <message>
        <source>%1: a plain SQLite database, not an encrypted topology database</source>
        <translation>%1：通常の SQLite データベースで、暗号化されたトポロジーデータベースではありません</translation>
    </message>
    <message>
        <source>%1: not an SQLite database</source>
        <translation>%1：SQLite データベースではありません</translation>
    </message>
    <message>
        <source>%1: the journal beside the database cannot be read</source>
        <translation>%1：データベースの隣のジャーナルを読み込めません</translation>
    </message>
    <message>
        <source>%1: the journal beside the database does not belong to it (other passphrase?); both files are left as they are</source>
        <translation>%1：データベースの隣のジャーナルはこのデータベースのものではありません（パスフレーズが違う？）。両方のファイルはそのままにします</translation>
    </message>
</context>
<context>
    <name>WindowPresetPolicy</name>
    <message>
        <source>The file %1 already exists. Replace it?</source>
        <translation>ファイル %1 は既に存在します。置き換えますか？</translation>
    </message>
</context>
<context>
    <name>galleryexport</name>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG 画像 (*.png);;SVG 図面 (*.svg);;PDF 文書 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>kelvo</name>
    <message>
        <source>Show the version.</source>
        <translation>バージョンを表示。</translation>
    </message>
</context>
<context>
    <name>kelvo-gallery</name>
    <message>
        <source>Kelvo control gallery: every control of the control library on a page of its own, with its properties (editable) and a log of its events.</source>
        <translation>Kelvo コントロールギャラリー：コントロールライブラリの各コントロールを 1 ページずつ、プロパティ（編集可）とイベントのログ付きで表示します。</translation>
    </message>
    <message>
        <source>Open the page NAME first.</source>
        <translation>最初にページ NAME を開く。</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>ウィンドウをファイルに保存して終了する。</translation>
    </message>
    <message>
        <source>no page &quot;%1&quot;; the pages are %2</source>
        <translation>ページ &quot;%1&quot; はありません。ページは %2 です</translation>
    </message>
    <message>
        <source>Write the page&apos;s control to FILE (.png, .svg or .pdf) and quit.</source>
        <translation>ページのコントロールをファイル（.png、.svg、.pdf）に書き出して終了する。</translation>
    </message>
</context>
<context>
    <name>kelvo-sim</name>
    <message>
        <source>Wrote %1: a firmware image of %2 blocks (%3 bytes), to try an update with.</source>
        <translation>%1 を書き込みました：%2 ブロック（%3 バイト）のファームウェアイメージで、アップデートを試すためのものです。</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>%1: expected 16 presets and a four-digit pin</source>
        <translation>%1：16 個のプリセットと 4 桁の PIN が必要です</translation>
    </message>
    <message>
        <source>%1: preset %2 is not %3 bytes</source>
        <translation>%1：プリセット %2 が %3 バイトではありません</translation>
    </message>
    <message>
        <source>cannot make the link %1</source>
        <translation>リンク %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>疑似端末を作成できません：%1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>the trace holds frames of %1 ports (%2); pick one with --replay-port NAME</source>
        <translation>トレースには %1 個のポートのフレームがあります（%2）。--replay-port NAME で 1 つ選んでください</translation>
    </message>
    <message>
        <source>the trace names no port; give no --replay-port</source>
        <translation>トレースにはポート名がありません。--replay-port を指定しないでください</translation>
    </message>
    <message>
        <source>the trace holds no frame of port %1 (its ports: %2)</source>
        <translation>トレースにポート %1 のフレームがありません（ポート：%2）</translation>
    </message>
    <message>
        <source>the trace holds no frame</source>
        <translation>トレースにフレームがありません</translation>
    </message>
    <message>
        <source>cannot replay %1: %2</source>
        <translation>%1 を再生できません：%2</translation>
    </message>
    <message>
        <source>Simulates the processor on a pseudo-terminal. The first line on stdout is the path of
the port to open (57600 8N1). Every frame received and sent is traced as hex.
Frames sent are counted from 1, unasked ones included; frames received likewise.</source>
        <translation>疑似端末上でプロセッサーをシミュレートします。stdout の 1 行目は開く
ポートのパスです（57600 8N1）。送受信したすべてのフレームを 16 進でトレースします。
送信フレームは未要求のものも含めて 1 から数えます。受信フレームも同様です。</translation>
    </message>
    <message>
        <source>--%1 needs a whole number of 0 or more</source>
        <translation>--%1 には 0 以上の整数が必要です</translation>
    </message>
    <message>
        <source>--%1 needs seconds (0 or more)</source>
        <translation>--%1 には秒数（0 以上）が必要です</translation>
    </message>
    <message>
        <source>--%1 %2 is the same file as --%3 %4</source>
        <translation>--%1 %2 は --%3 %4 と同じファイルです</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Also make a symbolic link PATH to the port.</source>
        <translation>ポートへのシンボリックリンク PATH も作成します。</translation>
    </message>
    <message>
        <source>Load the 16 presets and the PIN from FILE and save every change there.</source>
        <translation>16 個のプリセットと PIN を FILE から読み込み、変更のたびにそこへ保存します。</translation>
    </message>
    <message>
        <source>Write the firmware image received to FILE.</source>
        <translation>受信したファームウェアイメージを FILE に書き込みます。</translation>
    </message>
    <message>
        <source>Trace to FILE instead of stderr.</source>
        <translation>stderr の代わりに FILE へトレースします。</translation>
    </message>
    <message>
        <source>Send GETADDR after S seconds; check the ADDRANSWER.</source>
        <translation>S 秒後に GETADDR を送り、ADDRANSWER を確認します。</translation>
    </message>
    <message>
        <source>Send SIGNOFF after S seconds; check the host&apos;s SIGNOFF.</source>
        <translation>S 秒後に SIGNOFF を送り、ホストの SIGNOFF を確認します。</translation>
    </message>
    <message>
        <source>Send code 170 after S seconds (needs no answer).</source>
        <translation>S 秒後にコード 170 を送ります（応答は不要）。</translation>
    </message>
    <message>
        <source>Flip one byte of the Nth frame sent (its checksum fails).</source>
        <translation>N 番目の送信フレームの 1 バイトを反転します（チェックサムが失敗します）。</translation>
    </message>
    <message>
        <source>Do not send the Nth frame.</source>
        <translation>N 番目のフレームを送りません。</translation>
    </message>
    <message>
        <source>Send garbage bytes before every Nth frame.</source>
        <translation>N 番目ごとのフレームの前にゴミバイトを送ります。</translation>
    </message>
    <message>
        <source>The garbage bytes, as hex (default 55AA).</source>
        <translation>ゴミバイト（16 進、既定は 55AA）。</translation>
    </message>
    <message>
        <source>Answer no frame received after the Nth.</source>
        <translation>N 番目より後に受信したフレームには応答しません。</translation>
    </message>
    <message>
        <source>After answering the Nth frame received, close the port and exit.</source>
        <translation>N 番目の受信フレームに応答した後、ポートを閉じて終了します。</translation>
    </message>
    <message>
        <source>Send no frame after the Nth frame sent.</source>
        <translation>N 番目のフレームを送信した後はフレームを送りません。</translation>
    </message>
    <message>
        <source>After sending the Nth frame, close the port and exit.</source>
        <translation>N 番目のフレームを送信した後、ポートを閉じて終了します。</translation>
    </message>
    <message>
        <source>Send and take in at most N/10 bytes a second, as a real line at N baud.</source>
        <translation>N ボーの実回線と同じく、毎秒最大 N/10 バイトを送受信します。</translation>
    </message>
    <message>
        <source>Play the processor recorded in TRACE (of kelvo-cli --trace, kelvo-sim --trace or a support log): check each request of the host against the recorded one and send the frames recorded after it. Ends when the host closes the port: 0 when all matched, 1 at the first mismatch (told on stderr and in the trace).</source>
        <translation>TRACE に記録されたプロセッサーを再生します（kelvo-cli --trace、kelvo-sim --trace、サポートログのもの）。ホストの各要求を記録と照合し、その後に記録されたフレームを送ります。ホストがポートを閉じると終了します。すべて一致すれば 0、最初の不一致で 1（stderr とトレースに記録）。</translation>
    </message>
    <message>
        <source>A request matches by its command alone (block contents may differ).</source>
        <translation>要求はコマンドだけで一致とみなします（ブロックの内容は違ってもかまいません）。</translation>
    </message>
    <message>
        <source>Send the recorded frames with their recorded delays (else at once).</source>
        <translation>記録されたフレームを記録どおりの遅延で送ります（指定しなければすぐに）。</translation>
    </message>
    <message>
        <source>Play the frames of port NAME of a trace of several ports.</source>
        <translation>複数ポートのトレースのうちポート NAME のフレームを再生します。</translation>
    </message>
    <message>
        <source>Write a firmware image to try an update with to FILE (a new file) and exit; no processor is simulated.</source>
        <translation>アップデートを試すためのファームウェアイメージを FILE（新しいファイル）に書き込んで終了します。プロセッサーはシミュレートしません。</translation>
    </message>
    <message>
        <source>The image of --make-image fills N blocks of 1024 bytes (1 to 255, default 60).</source>
        <translation>--make-image のイメージは 1024 バイトのブロック N 個分です（1～255、既定 60）。</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>--make-image needs a file name</source>
        <translation>--make-image にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --make-image, which simulates no processor</source>
        <translation>--%1 は、プロセッサーをシミュレートしない --make-image と一緒には使えません</translation>
    </message>
    <message>
        <source>--blocks needs a number from 1 to %1</source>
        <translation>--blocks には 1～%1 の数が必要です</translation>
    </message>
    <message>
        <source>--blocks goes with --make-image FILE</source>
        <translation>--blocks は --make-image FILE と一緒に使います</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay にはトレースファイルが必要です</translation>
    </message>
    <message>
        <source>--%1 goes with --replay TRACE</source>
        <translation>--%1 は --replay TRACE と一緒に使います</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --replay: the trace says what the processor does</source>
        <translation>--%1 は --replay と一緒には使えません。プロセッサーの動作はトレースが決めます</translation>
    </message>
    <message>
        <source>--garbage needs hex bytes</source>
        <translation>--garbage には 16 進のバイトが必要です</translation>
    </message>
    <message>
        <source>the image</source>
        <translation>イメージ</translation>
    </message>
    <message>
        <source>%1 exists already; name a new file</source>
        <translation>%1 は既に存在します。新しいファイルを指定してください</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
</context>
<context>
    <name>kelvo-updater</name>
    <message>
        <source>Also list this port (repeatable): a pseudo-terminal, which is not found otherwise, or a port on a serial server, rfc2217://HOST:PORT or socket://HOST:PORT.</source>
        <translation>このポートも一覧に加える（繰り返し可）：ほかでは見つからない疑似端末、またはシリアルサーバーのポート、rfc2217://HOST:PORT または socket://HOST:PORT。</translation>
    </message>
    <message>
        <source>Save the window to FILE and quit.</source>
        <translation>ウィンドウをファイルに保存して終了する。</translation>
    </message>
    <message>
        <source>Kelvo updater: firmware update, Global Presets, connection test and PIN reset for the processor on a USB serial port.
The same work from a terminal: kelvo-cli. Logs: right-click in the main window and choose &quot;View logs…&quot;, or press Ctrl+L in any of its windows; &quot;Save support log…&quot; there writes the session&apos;s record for support. Trace on stderr: QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;.
When the connected processor&apos;s port disappears, the window stays, tells what was cut short and opens the processor again once it is back; with quitWhenPortLost=true in [settings] of config.ini it ends instead.
Exit status: 0 closed normally, 1 a start-up error; with quitWhenPortLost, 0 when the port disappeared, 1 when an update was cut short.</source>
        <translation>Kelvo updater：USB シリアルポートにつないだプロセッサーのファームウェアアップデート、グローバルプリセット、接続テスト、PIN リセット。
端末から同じ作業を行うには kelvo-cli。ログ：メインウィンドウを右クリックして「ログを表示…」を選ぶか、いずれかのウィンドウで Ctrl+L を押します。そこの「サポートログを保存…」でセッションの記録をサポート用に書き出します。stderr へのトレース：QT_LOGGING_RULES=&quot;kelvo.*.debug=true&quot;。
接続中のプロセッサーのポートが消えると、ウィンドウは開いたまま中断された内容を表示し、プロセッサーが戻りしだい再び開きます。config.ini の [settings] で quitWhenPortLost=true とすると、代わりにプログラムが終了します。
終了ステータス：0 正常終了、1 起動エラー。quitWhenPortLost 指定時は、ポートが消えた場合 0、アップデートが中断された場合 1。</translation>
    </message>
</context>
</TS>
