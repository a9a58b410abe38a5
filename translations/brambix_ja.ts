<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,
a POW and a skull. Take turns opening them, against the computer or with a friend at
the same mouse; when all ten are open, the higher score wins.
</source>
        <extracomment>The first part of --help. Lines of at most 80 characters.</extracomment>
        <translation>ブランビックス・ゲーム！&#x3000;閉じた10個の箱に、スター、グンバ3体、スマイル3個、
目玉、POW、ドクロが隠れています。コンピューターと、または同じマウスで友だちと、
交代で箱を開けます。10個すべてが開いたとき、得点の高いほうが勝ちです。
</translation>
    </message>
    <message>
        <source>The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now
  %1
The brambix command starts it in the folder they were installed to.
Qt&apos;s own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed to Qt.</source>
        <extracomment>%1 is the folder. The brambix command and Qt&apos;s options stay as they are.</extracomment>
        <translation>ゲームは画像（.bmp）と音（.wav）を現在のフォルダーから読み込みます:
  %1
brambix コマンドは、それらがインストールされたフォルダーでゲームを起動します。
Qt 自身のオプション（-platform 名前、-display 名前、-style 名前、-reverse など）
は Qt に渡されます。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dash.</extracomment>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and end.</source>
        <translation>ゲームのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Start with the sound off.</source>
        <translation>音を消した状態で起動します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is missing or is no plain file that can be read.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given</extracomment>
        <translation>-%1 のファイル「%2」は存在しないか、読み取れる通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is larger than %3 KB.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given, %3 a number</extracomment>
        <translation>-%1 のファイル「%2」は %3 KB を超えています。</translation>
    </message>
    <message>
        <source>Keys:
  M            turns the sound off or on again, in any window
  F1           opens the help from the menu
  Escape       leaves a help page or a match screen; answers No to &quot;So soon?&quot;
  Ctrl+Q       ends the game
  Tab          moves from a match&apos;s board of boxes along its buttons; Shift+Tab
               moves back
  Arrows       move to the nearest box or button that way
  Home, End    move to the first or the last closed box of the row
  Return       presses the button in focus or opens the box in focus; Space too
  1-5, 6-9, 0  open the boxes of a match, the upper row and the lower one
  Ctrl+N       plays again once a game is over, as &quot;Again?&quot; does
  S            says the scores, totals, turn and closed boxes of a match
</source>
        <extracomment>--help&apos;s keys. The key names stay as they are; the descriptions start in the 16th column.</extracomment>
        <translation>キー操作:
  M            どのウィンドウでも、音を消したり戻したりします
  F1           メニューからヘルプを開きます
  Escape       ヘルプや対戦画面を閉じます。「もう帰るの？」には「いいえ」と
               答えます
  Ctrl+Q       ゲームを終了します
  Tab          対戦の箱の盤からボタンへ移ります。Shift+Tab で戻ります
  矢印         その方向のいちばん近い箱かボタンへ移ります
  Home, End    その段の最初か最後の閉じた箱へ移ります
  Return       選んだボタンを押すか、選んだ箱を開けます。Space も同じです
  1-5, 6-9, 0  対戦中の箱を開けます（上の段と下の段）
  Ctrl+N       対戦が終わったあと、「もう一回？」と同じく、もう一度遊びます
  S            得点、勝利数、手番、閉じた箱を読み上げます
</translation>
    </message>
    <message>
        <source>Gamepad buttons (any pad SDL knows, plugged in or out at any time):
  D-pad, left stick  move as the arrow keys do
  A                  presses the box or button in focus, as Return does
  B                  does what Escape does
  Start              plays again when &quot;Again?&quot; is shown, as Ctrl+N does
  Back (Select)      turns the sound off or on again, as M does
In &quot;1 on 1!&quot; with two pads, each pad plays its own player.
</source>
        <extracomment>--help&apos;s gamepad buttons. The button names stay as they are; the descriptions start in the 22nd column. &quot;1 on 1!&quot; as the game&apos;s menu names it.</extracomment>
        <translation>ゲームパッドのボタン（SDL対応のパッドなら何でも、いつでも抜き差しできます）:
  D-pad, left stick  矢印キーと同じように動きます
  A                  フォーカスのある箱やボタンを押します（Return
                     キーと同じ）
  B                  Escapeと同じ働きをします
  Start              「もう一回？」が出ているとき、もう一度遊びます
                     （Ctrl+Nと同じ）
  Back (Select)      音を消したり戻したりします（Mと同じ）
「1対1！」でパッドが2つあれば、それぞれのパッドが自分のプレイヤーを動かします。
</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>SERIF_FACES</source>
        <extracomment>The faces, best first and separated by commas, that show this language&apos;s letters in the game&apos;s serif texts where Liberation Serif lacks them (&quot;NanumMyeongjo&quot; for Korean), from the packages the game recommends; &quot;-&quot; where it shows them all</extracomment>
        <translation>IPAMincho</translation>
    </message>
    <message>
        <source>SANS_FACES</source>
        <extracomment>The same for the game&apos;s sans-serif texts, where Liberation Sans lacks them (&quot;NanumGothic&quot; for Korean); &quot;-&quot; where it shows them all</extracomment>
        <translation>IPAMincho</translation>
    </message>
</context>
<context>
    <name>Frm1P</name>
    <message>
        <source>Versus CP!</source>
        <extracomment>One line of 121 px, the title
----------
The window&apos;s title</extracomment>
        <translation>VS COM！</translation>
    </message>
    <message>
        <source>CP Total</source>
        <extracomment>One line of 49 px, before the computer&apos;s number of games won</extracomment>
        <translation>COM合計</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>1P合計</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>One line of 49 px: the computer&apos;s name, also whose turn it is</extracomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>メニューに戻る</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>もう一回？</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>1P勝利！</translation>
    </message>
    <message>
        <source>CP Wins!</source>
        <extracomment>The result of a game the computer won, 65 x 33 px: two lines</extracomment>
        <translation>COM勝利！</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>引き分け！</translation>
    </message>
</context>
<context>
    <name>Frm2P</name>
    <message>
        <source>1P Versus 2P!</source>
        <extracomment>One line of 153 px, the title</extracomment>
        <translation>1P対2P！</translation>
    </message>
    <message>
        <source>2P total</source>
        <extracomment>One line of 49 px, before Player 2&apos;s number of games won</extracomment>
        <translation>2P合計</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>1P合計</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>プレイヤー2</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>もう一回？</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>メニューに戻る</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>1P勝利！</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>2P勝利！</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>引き分け！</translation>
    </message>
    <message>
        <source>1 on 1!</source>
        <extracomment>The window&apos;s title</extracomment>
        <translation>1対1！</translation>
    </message>
</context>
<context>
    <name>Frmflash1</name>
    <message>
        <source>The Corvalen logo: a raven on an oak twig</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Corvalen のロゴ：樫の小枝にとまるカラス</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <extracomment>One line of 297 px</extracomment>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Inc.</source>
        <translation>株式会社</translation>
    </message>
</context>
<context>
    <name>Frmleaving</name>
    <message>
        <source>Are you sure you want to go?</source>
        <extracomment>One line of 385 px</extracomment>
        <translation>本当に終わりにしますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Button 89 x 51 px</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Button 65 x 37 px</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>So soon?</source>
        <translation>もう帰るの？</translation>
    </message>
</context>
<context>
    <name>Frmmenu</name>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>One line of 225 px</extracomment>
        <translation>ブランビックス・ゲーム！</translation>
    </message>
    <message>
        <source>1 Player</source>
        <extracomment>Button 97 x 29 px</extracomment>
        <translation>1人用</translation>
    </message>
    <message>
        <source>2 Player</source>
        <extracomment>Button 105 x 29 px</extracomment>
        <translation>2人用</translation>
    </message>
    <message>
        <source>A star on a box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>箱の上のスター</translation>
    </message>
    <message>
        <source>A closed box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>閉じた箱</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button 81 x 41 px</extracomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button 49 x 17 px</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>The Game!</source>
        <translation>ゲーム！</translation>
    </message>
</context>
<context>
    <name>GamePads</name>
    <message>
        <source>It is Player 1&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>プレイヤー1の番です。</translation>
    </message>
    <message>
        <source>It is Player 2&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>プレイヤー2の番です。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture &quot;%1&quot; is not a readable .bmp file.</source>
        <translation>画像「%1」は読み込める .bmp ファイルではありません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; claims an impossible size.</source>
        <translation>画像「%1」のサイズがありえない値です。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels, larger than the game&apos;s window (%4 x %5).</source>
        <extracomment>%2 x %3 the picture&apos;s sides, %4 x %5 the window&apos;s, in pixels</extracomment>
        <translation>画像「%1」は %2 × %3 ピクセルで、ゲームのウィンドウ（%4 × %5）より大きいです。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is cut short.</source>
        <translation>画像「%1」は途中で切れています。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is Qt&apos;s own reason, in English</extracomment>
        <translation>画像「%1」を読み込めません: %2。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>画像「%1」がありません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be opened.</source>
        <translation>画像「%1」を開けません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be looked at.</source>
        <translation>画像「%1」を調べられません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a plain file.</source>
        <translation>画像「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read.</source>
        <translation>画像「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>The title of the message box that says the game cannot go on</extracomment>
        <translation>ブランビックス・ゲーム！</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be a picture of the game.</source>
        <translation>画像「%1」はゲームの画像としては大きすぎます。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 is missing or not readable.</source>
        <extracomment>%1 is the folder, %2 the missing pictures&apos; names</extracomment>
        <translation>フォルダー「%1」にゲームの画像がそろっていません。%2 がないか、読み込めません。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 are missing or not readable.</source>
        <translation>フォルダー「%1」にゲームの画像がそろっていません。%2 がないか、読み込めません。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 is missing or not readable.</source>
        <translation>フォルダー「%1」は削除されており、ゲームの画像がそろっていません。%2 がないか、読み込めません。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 are missing or not readable.</source>
        <translation>フォルダー「%1」は削除されており、ゲームの画像がそろっていません。%2 がないか、読み込めません。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 is missing or not readable.</source>
        <extracomment>%1 the missing pictures&apos; names</extracomment>
        <translation>ゲームを起動したフォルダーは削除されており、画像がそろっていません。%1 がないか、読み込めません。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 are missing or not readable.</source>
        <translation>ゲームを起動したフォルダーは削除されており、画像がそろっていません。%1 がないか、読み込めません。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: %1 is the command and its options, &quot;brambix [options]&quot;</extracomment>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the help&apos;s list of options</extracomment>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After the command in the help&apos;s first line: any of the options listed below</extracomment>
        <translation>[オプション]</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language read left to right, &quot;RTL&quot; for one read right to left (Hebrew).</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>playing no sound: the sound output does not answer</source>
        <extracomment>Said once on the terminal when the sound output stops answering; the game goes on silent</extracomment>
        <translation>音を出せません: 音声出力が応答しません</translation>
    </message>
    <message>
        <source>playing no sound: %1</source>
        <extracomment>Said on the terminal when the game cannot play sound (its sound module not loaded, no thread for it); %1 is the system&apos;s own reason</extracomment>
        <translation>音を出せません: %1</translation>
    </message>
    <message>
        <source>no player in the module</source>
        <translation>モジュールにプレーヤーがありません</translation>
    </message>
    <message>
        <source>playing no sound: the sound output cannot be opened: %1</source>
        <extracomment>Said once on the terminal when the sound output cannot be opened; %1 is SDL&apos;s own reason, in English. The game goes on silent.</extracomment>
        <translation>音を出せません: 音声出力を開けません: %1</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; has gone from the game&apos;s folder: playing nothing in its place</source>
        <extracomment>Said on the terminal, once for each sound, when a sound&apos;s file has gone from the game&apos;s folder while the game runs; %1 is the file&apos;s name</extracomment>
        <translation>音「%1」がゲームのフォルダーからなくなりました: 代わりに何も鳴らしません</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <extracomment>Said on the terminal when the game starts with no display; DISPLAY stays as it is</extracomment>
        <translation>ゲームを表示する画面がありません（DISPLAY が設定されていません）</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot; to show the game on</source>
        <extracomment>Said on the terminal when the display cannot be opened: %1 is its name (&quot;:0&quot;)</extracomment>
        <translation>ゲームを表示する画面「%1」を開けません</translation>
    </message>
    <message>
        <source>Qt cannot start its platform to show the game on: %1</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is what Qt said, in English</extracomment>
        <translation>Qt がゲームを表示するプラットフォームを起動できません: %1</translation>
    </message>
    <message>
        <source>Qt cannot start the platform &quot;%1&quot; to show the game on: %2</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is the platform&apos;s name (&quot;xcb&quot;), %2 what Qt said, in English</extracomment>
        <translation>Qt がゲームを表示するプラットフォーム「%1」を起動できません: %2</translation>
    </message>
</context>
<context>
    <name>brambix::MatchPage</name>
    <message>
        <source>Star</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>スター</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>ドクロ</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>目玉</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>スマイル</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>グンバ</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a side&apos;s score: %1 the side&apos;s name</extracomment>
        <translation>%1の得点</translation>
    </message>
    <message>
        <source>%1 total</source>
        <extracomment>What a screen reader calls a side&apos;s number of games won: %1 the side&apos;s name</extracomment>
        <translation>%1の勝利数</translation>
    </message>
    <message>
        <source>Box %1, open</source>
        <extracomment>What a screen reader calls an opened box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>箱%1、開いている</translation>
    </message>
    <message>
        <source>Box %1, closed</source>
        <extracomment>What a screen reader calls a closed box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>箱%1、閉じている</translation>
    </message>
    <message>
        <source>No item found yet</source>
        <extracomment>What a screen reader calls the area that shows the item found last, before any is found</extracomment>
        <translation>まだ何も見つかっていません</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <extracomment>What a screen reader calls the turn label: %1 the side whose turn it is</extracomment>
        <translation>%1の番</translation>
    </message>
    <message>
        <source>CPU</source>
        <comment>opening a box</comment>
        <extracomment>The computer as the one who opens a box, at the start of the sentence a screen reader is told (&quot;CPU opens box 7: Star.&quot;): its name in a sentence, with an article where the language needs one there; not the 49 px label</extracomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score. Each name is kept apart from its number (here by a colon), or the two run together when spoken</extracomment>
        <translatorcomment>日本語は「点」で名前と数字が分かれて聞こえる。</translatorcomment>
        <translation>%1が箱%2を開けた：%3。%4 %5点、%6 %7点。</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3, for no points. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened while the computer is to answer, which scores nothing: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1が箱%2を開けた：%3、得点なし。%4 %5点、%6 %7点。</translation>
    </message>
    <message>
        <source>%1 Totals: %2: %3, %4: %5.</source>
        <extracomment>Told as a game ends: %1 the result as the screen shows it, then the games won since the last Reset: %2 Player 1&apos;s name and %3 total, %4 the other side&apos;s name and %5 total, each name kept apart from its number</extracomment>
        <translation>%1 勝利数：%2 %3勝、%4 %5勝。</translation>
    </message>
    <message>
        <source>Box %1 is already open.</source>
        <extracomment>Told when a key is pressed for a box that is open already: %1 the box&apos;s place (1 to 10)</extracomment>
        <translation>箱%1はもう開いている。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the places in a list of boxes before its last: %1 the list so far, %2 the next place (&quot;2, 5&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last place to a list of boxes: %1 the list so far, %2 the last place (&quot;2, 5 and 9&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>All boxes are open.</source>
        <extracomment>Told by the state key once every box is open</extracomment>
        <translation>すべての箱が開いている。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Told after an opening in &quot;1 on 1!&quot; and by the state key: %1 the side whose turn it is now</extracomment>
        <translation>%1の番。</translation>
    </message>
    <message>
        <source>Box %1 is closed.</source>
        <extracomment>Told by the state key while one box is closed: %1 its place (1 to 10)</extracomment>
        <translation>箱%1が閉じている。</translation>
    </message>
    <message>
        <source>Boxes %1 are closed.</source>
        <extracomment>Told by the state key while several boxes are closed: %1 their places, as &quot;2, 5 and 9&quot;</extracomment>
        <translation>箱%1が閉じている。</translation>
    </message>
    <message>
        <source>Scores: %1: %2, %3: %4. Totals: %1: %5, %3: %6.</source>
        <extracomment>Told by the state key: %1 Player 1&apos;s name and %2 score, %3 the other side&apos;s name and %4 score, then the games won since the last Reset: %5 Player 1&apos;s and %6 the other side&apos;s; each name kept apart from its number</extracomment>
        <translation>得点：%1 %2点、%3 %4点。勝利数：%1 %5勝、%3 %6勝。</translation>
    </message>
    <message>
        <source>%1 opened box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told when the player comes back to a page on which the computer opened a box meanwhile: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1が箱%2を開けていた：%3。%4 %5点、%6 %7点。</translation>
    </message>
</context>
<context>
    <name>brambix::MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>サウンドオフ</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>サウンドオン</translation>
    </message>
</context>
<context>
    <name>brambix::Page</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads of a label that tells of something pictured beside it: %1 that thing (&quot;Star&quot;), %2 the label&apos;s text (&quot;-Worth 5 points.&quot;)</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>frmcredits</name>
    <message>
        <source>A big thank-you to everyone who opened a box with us. To our families, who put up with the beeps, the bams and the endless cries of &quot;one more game!&quot; long after bedtime. To our friends at school, who tested every early version, found the skull too often and never once gave up on the star. To the teachers who showed us that a program is just a list of small ideas written down in the right order. To the goombas, who asked for nothing, gave nothing and still turned up in every game. To the computer, for playing fair even when it lost five games in a row. And most of all to you, the player, for reading the instructions, for clicking the boxes, and for staying to the very end. We hope you had as much fun playing as we had making it. Come back soon, and may the POW always be on your side!</source>
        <extracomment>313 x 169 px: thirteen lines</extracomment>
        <translation>いっしょに箱を開けてくれたみなさん、本当にありがとう。寝る時間をとっくに過ぎても、ピコピコ音やバーンという音、終わらない「もう一回！」の声にがまんしてくれた家族のみんなへ。初期のバージョンをすべて試し、何度もドクロを引き当て、それでも一度もスターをあきらめなかった学校の友だちへ。プログラムは小さなアイデアを正しい順に並べたものだと教えてくれた先生方へ。何も求めず、何も与えず、それでも毎回ゲームに出てきてくれたグンバたちへ。5回続けて負けても、フェアに遊んでくれたコンピューターへ。そして何よりも、説明を読み、箱をクリックし、最後まで付き合ってくれたプレイヤーのあなたへ。私たちが作って楽しんだのと同じくらい、あなたも遊んで楽しんでくれたならうれしいです。また遊びに来てね。POWがいつもあなたの味方でありますように！</translation>
    </message>
    <message>
        <source>Thanks go out to...</source>
        <extracomment>One line of 121 px</extracomment>
        <translation>感謝をこめて…</translation>
    </message>
    <message>
        <source>The End!</source>
        <extracomment>Button 105 x 17 px</extracomment>
        <translation>おしまい！</translation>
    </message>
    <message>
        <source>Credits!</source>
        <translation>ク⁠レ⁠ジ⁠ッ⁠ト！</translation>
    </message>
</context>
<context>
    <name>frmflash2</name>
    <message>
        <source>Presents...</source>
        <extracomment>One line of 97 px</extracomment>
        <translation>がお届けします…</translation>
    </message>
    <message>
        <source>Welcome to...</source>
        <translation>ようこそ…</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>How to play the game</source>
        <extracomment>One line of 137 px</extracomment>
        <translation>ゲ⁠ー⁠ムの遊び方</translation>
    </message>
    <message>
        <source>-To select a box, simply left-click on the box, and your item will appear on the right side of the screen.</source>
        <extracomment>265 x 33 px: two lines</extracomment>
        <translation>・箱を選⁠ぶには、その箱を左ク⁠リ⁠ッ⁠クするだけです。出てきたア⁠イ⁠テ⁠ムは画⁠面の右⁠側に表⁠示されます。</translation>
    </message>
    <message>
        <source>-After you have selected your box, it is player 2&apos;s turn to select.  If you are playing 1 Player, the computer will select it&apos;s own box automatically.</source>
        <extracomment>273 x 41 px: three lines</extracomment>
        <translation>・あなたが箱を選⁠ん⁠だ⁠ら、次はプ⁠レ⁠イ⁠ヤ⁠ー2の番です。1⁠人用では、コ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ーが自⁠動で自分の箱を選⁠び⁠ま⁠す。</translation>
    </message>
    <message>
        <source>-Whomever has the most points when all the boxes are selected wins.  Click on again to play again, or reset to delete all records of your playtime (the computer will automatically delete all records when you exit.</source>
        <extracomment>273 x 57 px: four lines</extracomment>
        <translation>・すべての箱が開いたとき、得⁠点のいちばん高い人が勝⁠ち⁠で⁠す。「もう一回？」でもう一度遊⁠べ⁠ま⁠す。「リ⁠セ⁠ッ⁠ト」で記⁠録をすべて消⁠せ⁠ま⁠す（終⁠了すると⁠き⁠もコ⁠ン⁠ピ⁠ュ⁠ー⁠タ⁠ーが自⁠動で消⁠し⁠ま⁠す）。</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>遊び方</translation>
    </message>
</context>
<context>
    <name>frmhelp2</name>
    <message>
        <source>The Different Items of the Game!</source>
        <extracomment>233 x 57 px: two lines</extracomment>
        <translation>ゲ⁠ー⁠ムのア⁠イ⁠テ⁠ム！</translation>
    </message>
    <message>
        <source>Star, POW, smile, eye, skull, box and goomba</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>ス⁠タ⁠ー、POW、ス⁠マ⁠イ⁠ル、目玉、ド⁠ク⁠ロ、箱、グ⁠ン⁠バ</translation>
    </message>
    <message>
        <source>-Worth 5 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・5点もらえる。</translation>
    </message>
    <message>
        <source>-You get three points, opponent loses 2.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・自分は3点もらい、相手は2点失う。</translation>
    </message>
    <message>
        <source>-Worth 1 point.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・1点もらえる。</translation>
    </message>
    <message>
        <source>-You lose 2 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・2点失う。</translation>
    </message>
    <message>
        <source>-You lose 3 Points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・3点失う。</translation>
    </message>
    <message>
        <source>-Something can be found inside, but what...?</source>
        <extracomment>One line of 217 px</extracomment>
        <translation>・中に何かが入っている。でも何が…？</translation>
    </message>
    <message>
        <source>-Completely worthless, it does nothing!</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・まったく役に立たない。何も起こらない！</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>ア⁠イ⁠テ⁠ム</translation>
    </message>
    <message>
        <source>Star</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>スター</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>スマイル</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>目玉</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>ドクロ</translation>
    </message>
    <message>
        <source>Closed box</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>閉じた箱</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>グンバ</translation>
    </message>
</context>
<context>
    <name>frmleaving2</name>
    <message>
        <source>Well then, see you later!</source>
        <extracomment>One line of 353 px</extracomment>
        <translation>それじゃあ、またね！</translation>
    </message>
    <message>
        <source>Goodbye!</source>
        <translation>さようなら！</translation>
    </message>
</context>
</TS>
