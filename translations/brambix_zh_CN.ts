<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,
a POW and a skull. Take turns opening them, against the computer or with a friend at
the same mouse; when all ten are open, the higher score wins.
</source>
        <extracomment>The first part of --help. Lines of at most 80 characters.</extracomment>
        <translation>Brambix 游戏！十个关着的盒子里藏着一颗星星、三个栗宝宝、三个笑脸、一只眼睛、
一个 POW 和一个骷髅。与电脑对战，或与朋友共用一只鼠标，轮流打开盒子；
十个盒子全部打开后，得分高的一方获胜。
</translation>
    </message>
    <message>
        <source>The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now
  %1
The brambix command starts it in the folder they were installed to.
Qt&apos;s own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed to Qt.</source>
        <extracomment>%1 is the folder. The brambix command and Qt&apos;s options stay as they are.</extracomment>
        <translation>游戏从它运行的文件夹读取图片（.bmp）和声音（.wav），当前为
  %1
brambix 命令会在它们的安装文件夹中启动游戏。
Qt 自身的选项（-platform NAME、-display NAME、-style NAME、-reverse 等）
会交给 Qt 处理。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dash.</extracomment>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and end.</source>
        <translation>显示游戏版本并退出。</translation>
    </message>
    <message>
        <source>Start with the sound off.</source>
        <translation>以静音方式启动。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is missing or is no plain file that can be read.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given</extracomment>
        <translation>-%1 的文件“%2”不存在，或不是可读取的普通文件。</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is larger than %3 KB.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given, %3 a number</extracomment>
        <translation>-%1 的文件“%2”大于 %3 KB。</translation>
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
        <translation>按键：
  M            在任何窗口中关闭或重新打开声音
  F1           在菜单中打开帮助
  Escape       离开帮助页或对局画面；对“这么快？”回答“否”
  Ctrl+Q       退出游戏
  Tab          从对局的盒子区移到各个按钮；Shift+Tab 往回移
  方向键       移到该方向上最近的盒子或按钮
  Home, End    移到本排第一个或最后一个未打开的盒子
  Return       按下当前按钮或打开当前盒子；Space 也一样
  1-5, 6-9, 0  打开对局中的盒子：先上排，后下排
  Ctrl+N       一局结束后再玩一局，与“再来？”相同
  S            说出对局的得分、胜局、轮到谁以及未打开的盒子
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
        <translation>手柄按键（SDL 认识的任何手柄，随时可插拔）：
  D-pad, left stick  与方向键作用相同
  A                  按下当前的盒子或按钮，与 Return 相同
  B                  与 Escape 作用相同
  Start              显示“再来？”时再玩一局，与 Ctrl+N 相同
  Back (Select)      关闭或重新打开声音，与 M 相同
在“一对一！”中使用两个手柄时，每个手柄操作各自的玩家。
</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>SERIF_FACES</source>
        <extracomment>The faces, best first and separated by commas, that show this language&apos;s letters in the game&apos;s serif texts where Liberation Serif lacks them (&quot;NanumMyeongjo&quot; for Korean), from the packages the game recommends; &quot;-&quot; where it shows them all</extracomment>
        <translation>AR PL UMing CN</translation>
    </message>
    <message>
        <source>SANS_FACES</source>
        <extracomment>The same for the game&apos;s sans-serif texts, where Liberation Sans lacks them (&quot;NanumGothic&quot; for Korean); &quot;-&quot; where it shows them all</extracomment>
        <translation>WenQuanYi Micro Hei, AR PL UMing CN</translation>
    </message>
</context>
<context>
    <name>Frm1P</name>
    <message>
        <source>Versus CP!</source>
        <extracomment>One line of 121 px, the title
----------
The window&apos;s title</extracomment>
        <translation>对战电脑！</translation>
    </message>
    <message>
        <source>CP Total</source>
        <extracomment>One line of 49 px, before the computer&apos;s number of games won</extracomment>
        <translation>电脑胜局</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>玩家1胜局</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>玩家1</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>One line of 49 px: the computer&apos;s name, also whose turn it is</extracomment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>返回菜单</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>再来？</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>玩家1获胜！</translation>
    </message>
    <message>
        <source>CP Wins!</source>
        <extracomment>The result of a game the computer won, 65 x 33 px: two lines</extracomment>
        <translation>电脑获胜！</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>平局！</translation>
    </message>
</context>
<context>
    <name>Frm2P</name>
    <message>
        <source>1P Versus 2P!</source>
        <extracomment>One line of 153 px, the title</extracomment>
        <translation>玩家1对玩家2！</translation>
    </message>
    <message>
        <source>2P total</source>
        <extracomment>One line of 49 px, before Player 2&apos;s number of games won</extracomment>
        <translation>玩家2胜局</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>玩家1</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>玩家1胜局</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>玩家2</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>再来？</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>返回菜单</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>玩家1获胜！</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>玩家2获胜！</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>平局！</translation>
    </message>
    <message>
        <source>1 on 1!</source>
        <extracomment>The window&apos;s title</extracomment>
        <translation>一对一！</translation>
    </message>
</context>
<context>
    <name>Frmflash1</name>
    <message>
        <source>The Corvalen logo: a raven on an oak twig</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Corvalen 标志：一只站在橡树枝上的渡鸦</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <extracomment>One line of 297 px</extracomment>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Inc.</source>
        <translation>公司</translation>
    </message>
</context>
<context>
    <name>Frmleaving</name>
    <message>
        <source>Are you sure you want to go?</source>
        <extracomment>One line of 385 px</extracomment>
        <translation>确定要离开吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Button 89 x 51 px</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Button 65 x 37 px</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>So soon?</source>
        <translation>这么快？</translation>
    </message>
</context>
<context>
    <name>Frmmenu</name>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>One line of 225 px</extracomment>
        <translation>Brambix 游戏！</translation>
    </message>
    <message>
        <source>1 Player</source>
        <extracomment>Button 97 x 29 px</extracomment>
        <translation>1人游戏</translation>
    </message>
    <message>
        <source>2 Player</source>
        <extracomment>Button 105 x 29 px</extracomment>
        <translation>2人游戏</translation>
    </message>
    <message>
        <source>A star on a box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>盒子上的一颗星星</translation>
    </message>
    <message>
        <source>A closed box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>一个关着的盒子</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button 81 x 41 px</extracomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button 49 x 17 px</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>The Game!</source>
        <translation>游戏！</translation>
    </message>
</context>
<context>
    <name>GamePads</name>
    <message>
        <source>It is Player 1&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>轮到玩家1了。</translation>
    </message>
    <message>
        <source>It is Player 2&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>轮到玩家2了。</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture &quot;%1&quot; is not a readable .bmp file.</source>
        <translation>图片“%1”不是可读的 .bmp 文件。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; claims an impossible size.</source>
        <translation>图片“%1”声明的尺寸不可能存在。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels, larger than the game&apos;s window (%4 x %5).</source>
        <extracomment>%2 x %3 the picture&apos;s sides, %4 x %5 the window&apos;s, in pixels</extracomment>
        <translation>图片“%1”为 %2 × %3 像素，比游戏窗口（%4 × %5）还大。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is cut short.</source>
        <translation>图片“%1”不完整。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is Qt&apos;s own reason, in English</extracomment>
        <translation>无法读取图片“%1”：%2。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>找不到图片“%1”。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be opened.</source>
        <translation>无法打开图片“%1”。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be looked at.</source>
        <translation>无法查看图片“%1”。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a plain file.</source>
        <translation>图片“%1”不是普通文件。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read.</source>
        <translation>无法读取图片“%1”。</translation>
    </message>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>The title of the message box that says the game cannot go on</extracomment>
        <translation>Brambix 游戏！</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be a picture of the game.</source>
        <translation>图片“%1”太大，不可能是游戏的图片。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 is missing or not readable.</source>
        <extracomment>%1 is the folder, %2 the missing pictures&apos; names</extracomment>
        <translation>游戏的图片并不都在文件夹“%1”中：%2 缺失或无法读取。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 are missing or not readable.</source>
        <translation>游戏的图片并不都在文件夹“%1”中：%2 缺失或无法读取。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 is missing or not readable.</source>
        <translation>游戏的图片并不都在文件夹“%1”中，该文件夹已被删除：%2 缺失或无法读取。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 are missing or not readable.</source>
        <translation>游戏的图片并不都在文件夹“%1”中，该文件夹已被删除：%2 缺失或无法读取。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 is missing or not readable.</source>
        <extracomment>%1 the missing pictures&apos; names</extracomment>
        <translation>游戏的图片并不都在启动游戏的文件夹中，该文件夹已被删除：%1 缺失或无法读取。</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 are missing or not readable.</source>
        <translation>游戏的图片并不都在启动游戏的文件夹中，该文件夹已被删除：%1 缺失或无法读取。</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: %1 is the command and its options, &quot;brambix [options]&quot;</extracomment>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After the command in the help&apos;s first line: any of the options listed below</extracomment>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the help&apos;s list of options</extracomment>
        <translation>选项：</translation>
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
        <source>playing no sound: %1</source>
        <extracomment>Said on the terminal when the game cannot play sound (its sound module not loaded, no thread for it); %1 is the system&apos;s own reason</extracomment>
        <translation>不播放声音：%1</translation>
    </message>
    <message>
        <source>playing no sound: the sound output does not answer</source>
        <extracomment>Said once on the terminal when the sound output stops answering; the game goes on silent</extracomment>
        <translation>不播放声音：音频输出没有响应</translation>
    </message>
    <message>
        <source>no player in the module</source>
        <translation>模块中没有播放器</translation>
    </message>
    <message>
        <source>playing no sound: the sound output cannot be opened: %1</source>
        <extracomment>Said once on the terminal when the sound output cannot be opened; %1 is SDL&apos;s own reason, in English. The game goes on silent.</extracomment>
        <translation>不播放声音：无法打开音频输出：%1</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; has gone from the game&apos;s folder: playing nothing in its place</source>
        <extracomment>Said on the terminal, once for each sound, when a sound&apos;s file has gone from the game&apos;s folder while the game runs; %1 is the file&apos;s name</extracomment>
        <translation>声音“%1”已从游戏文件夹中消失：此处不播放任何声音</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <extracomment>Said on the terminal when the game starts with no display; DISPLAY stays as it is</extracomment>
        <translation>没有可显示游戏的显示器（未设置 DISPLAY）</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot; to show the game on</source>
        <extracomment>Said on the terminal when the display cannot be opened: %1 is its name (&quot;:0&quot;)</extracomment>
        <translation>无法打开显示器“%1”来显示游戏</translation>
    </message>
    <message>
        <source>Qt cannot start its platform to show the game on: %1</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is what Qt said, in English</extracomment>
        <translation>Qt 无法启动其平台来显示游戏：%1</translation>
    </message>
    <message>
        <source>Qt cannot start the platform &quot;%1&quot; to show the game on: %2</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is the platform&apos;s name (&quot;xcb&quot;), %2 what Qt said, in English</extracomment>
        <translation>Qt 无法启动平台“%1”来显示游戏：%2</translation>
    </message>
</context>
<context>
    <name>brambix::MatchPage</name>
    <message>
        <source>Star</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>星星</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>骷髅</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>笑脸</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>栗宝宝</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a side&apos;s score: %1 the side&apos;s name</extracomment>
        <translation>%1的得分</translation>
    </message>
    <message>
        <source>%1 total</source>
        <extracomment>What a screen reader calls a side&apos;s number of games won: %1 the side&apos;s name</extracomment>
        <translation>%1的胜局</translation>
    </message>
    <message>
        <source>Box %1, open</source>
        <extracomment>What a screen reader calls an opened box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>盒子 %1，已打开</translation>
    </message>
    <message>
        <source>Box %1, closed</source>
        <extracomment>What a screen reader calls a closed box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>盒子 %1，未打开</translation>
    </message>
    <message>
        <source>No item found yet</source>
        <extracomment>What a screen reader calls the area that shows the item found last, before any is found</extracomment>
        <translation>还没有找到物品</translation>
    </message>
    <message>
        <source>CPU</source>
        <comment>opening a box</comment>
        <extracomment>The computer as the one who opens a box, at the start of the sentence a screen reader is told (&quot;CPU opens box 7: Star.&quot;): its name in a sentence, with an article where the language needs one there; not the 49 px label</extracomment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Box %1 is already open.</source>
        <extracomment>Told when a key is pressed for a box that is open already: %1 the box&apos;s place (1 to 10)</extracomment>
        <translation>盒子 %1 已经打开了。</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <extracomment>What a screen reader calls the turn label: %1 the side whose turn it is</extracomment>
        <translation>轮到：%1</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score. Each name is kept apart from its number (here by a colon), or the two run together when spoken</extracomment>
        <translation>%1打开了盒子 %2：%3。%4：%5 分，%6：%7 分。</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3, for no points. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened while the computer is to answer, which scores nothing: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1打开了盒子 %2：%3，不计分。%4：%5 分，%6：%7 分。</translation>
    </message>
    <message>
        <source>%1 Totals: %2: %3, %4: %5.</source>
        <extracomment>Told as a game ends: %1 the result as the screen shows it, then the games won since the last Reset: %2 Player 1&apos;s name and %3 total, %4 the other side&apos;s name and %5 total, each name kept apart from its number</extracomment>
        <translation>%1 胜局：%2：%3 局，%4：%5 局。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the places in a list of boxes before its last: %1 the list so far, %2 the next place (&quot;2, 5&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last place to a list of boxes: %1 the list so far, %2 the last place (&quot;2, 5 and 9&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Scores: %1: %2, %3: %4. Totals: %1: %5, %3: %6.</source>
        <extracomment>Told by the state key: %1 Player 1&apos;s name and %2 score, %3 the other side&apos;s name and %4 score, then the games won since the last Reset: %5 Player 1&apos;s and %6 the other side&apos;s; each name kept apart from its number</extracomment>
        <translation>得分：%1：%2 分，%3：%4 分。胜局：%1：%5 局，%3：%6 局。</translation>
    </message>
    <message>
        <source>All boxes are open.</source>
        <extracomment>Told by the state key once every box is open</extracomment>
        <translation>所有盒子都已打开。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Told after an opening in &quot;1 on 1!&quot; and by the state key: %1 the side whose turn it is now</extracomment>
        <translation>轮到%1。</translation>
    </message>
    <message>
        <source>Box %1 is closed.</source>
        <extracomment>Told by the state key while one box is closed: %1 its place (1 to 10)</extracomment>
        <translation>盒子 %1 未打开。</translation>
    </message>
    <message>
        <source>Boxes %1 are closed.</source>
        <extracomment>Told by the state key while several boxes are closed: %1 their places, as &quot;2, 5 and 9&quot;</extracomment>
        <translation>盒子 %1 未打开。</translation>
    </message>
    <message>
        <source>%1 opened box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told when the player comes back to a page on which the computer opened a box meanwhile: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1打开了盒子 %2：%3。%4：%5 分，%6：%7 分。</translation>
    </message>
</context>
<context>
    <name>brambix::MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>声音已关闭</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>声音已打开</translation>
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
        <translation>衷心感谢每一位和我们一起打开盒子的人。感谢我们的家人，早过了睡觉时间，还忍受着哔哔声、砰砰声和没完没了的“再来一局！”。感谢学校里的朋友们，试玩了每一个早期版本，太常抽到骷髅，却从没放弃过星星。感谢老师们让我们明白，程序不过是按正确顺序写下的一串小想法。感谢栗宝宝们，什么都不要，什么都不给，却每局都准时出现。感谢电脑，连输五局还照样公平对战。最要感谢的是你——玩家：谢谢你读完说明，点开盒子，一直玩到最后。希望你玩得和我们做游戏时一样开心。欢迎常回来，愿 POW 永远站在你这边！</translation>
    </message>
    <message>
        <source>Thanks go out to...</source>
        <extracomment>One line of 121 px</extracomment>
        <translation>感谢……</translation>
    </message>
    <message>
        <source>The End!</source>
        <extracomment>Button 105 x 17 px</extracomment>
        <translation>完！</translation>
    </message>
    <message>
        <source>Credits!</source>
        <translation>制作名单！</translation>
    </message>
</context>
<context>
    <name>frmflash2</name>
    <message>
        <source>Presents...</source>
        <extracomment>One line of 97 px</extracomment>
        <translation>荣誉出品……</translation>
    </message>
    <message>
        <source>Welcome to...</source>
        <translation>欢迎来到……</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>How to play the game</source>
        <extracomment>One line of 137 px</extracomment>
        <translation>游戏玩法</translation>
    </message>
    <message>
        <source>-To select a box, simply left-click on the box, and your item will appear on the right side of the screen.</source>
        <extracomment>265 x 33 px: two lines</extracomment>
        <translation>・选择盒子时，只需用鼠标左键单击它，找到的物品会出现在屏幕右侧。</translation>
    </message>
    <message>
        <source>-After you have selected your box, it is player 2&apos;s turn to select.  If you are playing 1 Player, the computer will select it&apos;s own box automatically.</source>
        <extracomment>273 x 41 px: three lines</extracomment>
        <translation>・选好盒子后，轮到玩家2选择。如果是单人游戏，电脑会自动选择它的盒子。</translation>
    </message>
    <message>
        <source>-Whomever has the most points when all the boxes are selected wins.  Click on again to play again, or reset to delete all records of your playtime (the computer will automatically delete all records when you exit.</source>
        <extracomment>273 x 57 px: four lines</extracomment>
        <translation>・所有盒子都打开后，得分最多的人获胜。单击“再来？”再玩一局，或单击“重置”清除所有成绩（退出游戏时电脑也会自动清除）。</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>离开</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>玩法说明</translation>
    </message>
</context>
<context>
    <name>frmhelp2</name>
    <message>
        <source>The Different Items of the Game!</source>
        <extracomment>233 x 57 px: two lines</extracomment>
        <translation>游戏中的各种物品！</translation>
    </message>
    <message>
        <source>Star, POW, smile, eye, skull, box and goomba</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>星星、POW、笑脸、眼睛、骷髅、盒子和栗宝宝</translation>
    </message>
    <message>
        <source>-Worth 5 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・得 5 分。</translation>
    </message>
    <message>
        <source>-You get three points, opponent loses 2.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・你得 3 分，对手失 2 分。</translation>
    </message>
    <message>
        <source>-Worth 1 point.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・得 1 分。</translation>
    </message>
    <message>
        <source>-You lose 2 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・失 2 分。</translation>
    </message>
    <message>
        <source>-You lose 3 Points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・失 3 分。</translation>
    </message>
    <message>
        <source>-Something can be found inside, but what...?</source>
        <extracomment>One line of 217 px</extracomment>
        <translation>・里面藏着东西，会是什么呢……？</translation>
    </message>
    <message>
        <source>-Completely worthless, it does nothing!</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>・毫无用处，什么也不做！</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>离开</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Star</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>星星</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>笑脸</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>骷髅</translation>
    </message>
    <message>
        <source>Closed box</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>关着的盒子</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>栗宝宝</translation>
    </message>
</context>
<context>
    <name>frmleaving2</name>
    <message>
        <source>Well then, see you later!</source>
        <extracomment>One line of 353 px</extracomment>
        <translation>那么，回头见！</translation>
    </message>
    <message>
        <source>Goodbye!</source>
        <translation>再见！</translation>
    </message>
</context>
</TS>
