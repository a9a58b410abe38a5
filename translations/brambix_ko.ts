<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,
a POW and a skull. Take turns opening them, against the computer or with a friend at
the same mouse; when all ten are open, the higher score wins.
</source>
        <extracomment>The first part of --help. Lines of at most 80 characters.</extracomment>
        <translation>브램빅스 게임! 닫힌 상자 열 개에 별 하나, 굼바 셋, 스마일 셋, 눈 하나, POW
하나, 해골 하나가 숨어 있습니다. 컴퓨터와, 또는 같은 마우스로 친구와 번갈아
상자를 여세요. 열 개가 모두 열리면 점수가 높은 쪽이 이깁니다.
</translation>
    </message>
    <message>
        <source>The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now
  %1
The brambix command starts it in the folder they were installed to.
Qt&apos;s own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed to Qt.</source>
        <extracomment>%1 is the folder. The brambix command and Qt&apos;s options stay as they are.</extracomment>
        <translation>게임은 그림(.bmp)과 소리(.wav)를 실행 중인 폴더에서 읽습니다. 지금은
  %1
brambix 명령은 그것들이 설치된 폴더에서 게임을 시작합니다.
Qt 자체의 옵션(-platform NAME, -display NAME, -style NAME, -reverse, ...)은
Qt에 전달됩니다.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dash.</extracomment>
        <translation>알 수 없는 옵션 ‘%1’입니다.</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is missing or is no plain file that can be read.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given</extracomment>
        <translation>-%1의 파일 ‘%2’이(가) 없거나 읽을 수 있는 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is larger than %3 KB.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given, %3 a number</extracomment>
        <translation>-%1의 파일 ‘%2’이(가) %3 KB보다 큽니다.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>이 도움말을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and end.</source>
        <translation>게임 버전을 보여 주고 끝냅니다.</translation>
    </message>
    <message>
        <source>Start with the sound off.</source>
        <translation>소리를 끈 채로 시작합니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>예상하지 못한 인수 ‘%1’입니다.</translation>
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
        <translation>키:
  M            어느 창에서나 소리를 끄거나 다시 켭니다
  F1           메뉴에서 도움말을 엽니다
  Escape       도움말 페이지나 대전 화면에서 나갑니다. “벌써요?”에
               “아니요”로 답합니다
  Ctrl+Q       게임을 끝냅니다
  Tab          대전의 상자 판에서 버튼으로 옮겨 갑니다. Shift+Tab은 뒤로
  화살표       그쪽에서 가장 가까운 상자나 버튼으로 옮겨 갑니다
  Home, End    그 줄의 첫 번째나 마지막 닫힌 상자로 옮겨 갑니다
  Return       선택된 버튼을 누르거나 선택된 상자를 엽니다. Space도 같습니다
  1-5, 6-9, 0  대전의 상자를 엽니다: 위쪽 줄, 그다음 아래쪽 줄
  Ctrl+N       게임이 끝나면 다시 합니다. “한 번 더?”와 같습니다
  S            대전의 점수, 승리 횟수, 차례, 닫힌 상자를 알려 줍니다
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
        <translation>게임패드 버튼(SDL이 아는 모든 패드, 언제든 꽂거나 뺄 수 있음):
  D-pad, left stick  화살표 키처럼 움직입니다
  A                  선택된 상자나 버튼을 누릅니다. Return과 같습니다
  B                  Escape와 같은 일을 합니다
  Start              “한 번 더?”가 보이면 다시 합니다. Ctrl+N과 같습니다
  Back (Select)      소리를 끄거나 다시 켭니다. M과 같습니다
“일대일!”에서 패드가 두 개면 각 패드가 자기 플레이어를 맡습니다.
</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>SERIF_FACES</source>
        <extracomment>The faces, best first and separated by commas, that show this language&apos;s letters in the game&apos;s serif texts where Liberation Serif lacks them (&quot;NanumMyeongjo&quot; for Korean), from the packages the game recommends; &quot;-&quot; where it shows them all</extracomment>
        <translation>NanumMyeongjo</translation>
    </message>
    <message>
        <source>SANS_FACES</source>
        <extracomment>The same for the game&apos;s sans-serif texts, where Liberation Sans lacks them (&quot;NanumGothic&quot; for Korean); &quot;-&quot; where it shows them all</extracomment>
        <translation>NanumGothic</translation>
    </message>
</context>
<context>
    <name>Frm1P</name>
    <message>
        <source>Versus CP!</source>
        <extracomment>One line of 121 px, the title
----------
The window&apos;s title</extracomment>
        <translation>컴퓨터와 대전!</translation>
    </message>
    <message>
        <source>CP Total</source>
        <extracomment>One line of 49 px, before the computer&apos;s number of games won</extracomment>
        <translation>컴퓨터 승</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>1P 승</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>플레이어 1</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>One line of 49 px: the computer&apos;s name, also whose turn it is</extracomment>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>메뉴로 돌아가기</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>한 번 더?</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>플레이어 1 승리!</translation>
    </message>
    <message>
        <source>CP Wins!</source>
        <extracomment>The result of a game the computer won, 65 x 33 px: two lines</extracomment>
        <translation>컴퓨터 승리!</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>무승부!</translation>
    </message>
</context>
<context>
    <name>Frm2P</name>
    <message>
        <source>1P Versus 2P!</source>
        <extracomment>One line of 153 px, the title</extracomment>
        <translation>1P 대 2P!</translation>
    </message>
    <message>
        <source>2P total</source>
        <extracomment>One line of 49 px, before Player 2&apos;s number of games won</extracomment>
        <translation>2P 승</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>플레이어 1</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>1P 승</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>플레이어 2</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>한 번 더?</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>메뉴로 돌아가기</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>플레이어 1 승리!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>플레이어 2 승리!</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>무승부!</translation>
    </message>
    <message>
        <source>1 on 1!</source>
        <extracomment>The window&apos;s title</extracomment>
        <translation>일대일!</translation>
    </message>
</context>
<context>
    <name>Frmflash1</name>
    <message>
        <source>The Corvalen logo: a raven on an oak twig</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Corvalen 로고: 참나무 가지에 앉은 까마귀</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <extracomment>One line of 297 px</extracomment>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Inc.</source>
        <translation>주식회사</translation>
    </message>
</context>
<context>
    <name>Frmleaving</name>
    <message>
        <source>Are you sure you want to go?</source>
        <extracomment>One line of 385 px</extracomment>
        <translation>정말 떠나시겠어요?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Button 89 x 51 px</extracomment>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Button 65 x 37 px</extracomment>
        <translation>아니요</translation>
    </message>
    <message>
        <source>So soon?</source>
        <translation>벌써요?</translation>
    </message>
</context>
<context>
    <name>Frmmenu</name>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>One line of 225 px</extracomment>
        <translation>브램빅스 게임!</translation>
    </message>
    <message>
        <source>1 Player</source>
        <extracomment>Button 97 x 29 px</extracomment>
        <translation>1인용</translation>
    </message>
    <message>
        <source>2 Player</source>
        <extracomment>Button 105 x 29 px</extracomment>
        <translation>2인용</translation>
    </message>
    <message>
        <source>A star on a box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>상자 위의 별</translation>
    </message>
    <message>
        <source>A closed box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>닫힌 상자</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button 81 x 41 px</extracomment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button 49 x 17 px</extracomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>The Game!</source>
        <translation>게임!</translation>
    </message>
</context>
<context>
    <name>GamePads</name>
    <message>
        <source>It is Player 1&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>플레이어 1의 차례입니다.</translation>
    </message>
    <message>
        <source>It is Player 2&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>플레이어 2의 차례입니다.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels, larger than the game&apos;s window (%4 x %5).</source>
        <extracomment>%2 x %3 the picture&apos;s sides, %4 x %5 the window&apos;s, in pixels</extracomment>
        <translation>그림 “%1”은(는) %2 × %3 픽셀로, 게임 창(%4 × %5)보다 큽니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be a picture of the game.</source>
        <translation>그림 “%1”은(는) 게임의 그림이라기에는 너무 큽니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a readable .bmp file.</source>
        <translation>그림 “%1”은(는) 읽을 수 있는 .bmp 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; claims an impossible size.</source>
        <translation>그림 “%1”이(가) 불가능한 크기를 내세웁니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is cut short.</source>
        <translation>그림 “%1”이(가) 중간에 잘렸습니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is Qt&apos;s own reason, in English</extracomment>
        <translation>그림 “%1”을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>그림 “%1”이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be opened.</source>
        <translation>그림 “%1”을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be looked at.</source>
        <translation>그림 “%1”을(를) 살펴볼 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a plain file.</source>
        <translation>그림 “%1”은(는) 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read.</source>
        <translation>그림 “%1”을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>The title of the message box that says the game cannot go on</extracomment>
        <translation>브램빅스 게임!</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 is missing or not readable.</source>
        <extracomment>%1 is the folder, %2 the missing pictures&apos; names</extracomment>
        <translation>게임의 그림이 폴더 “%1”에 모두 있지는 않습니다: %2이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 are missing or not readable.</source>
        <translation>게임의 그림이 폴더 “%1”에 모두 있지는 않습니다: %2이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 is missing or not readable.</source>
        <translation>게임의 그림이 삭제된 폴더 “%1”에 모두 있지는 않습니다: %2이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 are missing or not readable.</source>
        <translation>게임의 그림이 삭제된 폴더 “%1”에 모두 있지는 않습니다: %2이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 is missing or not readable.</source>
        <extracomment>%1 the missing pictures&apos; names</extracomment>
        <translation>게임의 그림이 게임을 시작한 폴더(지금은 삭제됨)에 모두 있지는 않습니다: %1이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 are missing or not readable.</source>
        <translation>게임의 그림이 게임을 시작한 폴더(지금은 삭제됨)에 모두 있지는 않습니다: %1이(가) 없거나 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: %1 is the command and its options, &quot;brambix [options]&quot;</extracomment>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After the command in the help&apos;s first line: any of the options listed below</extracomment>
        <translation>[옵션]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the help&apos;s list of options</extracomment>
        <translation>옵션:</translation>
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
        <translation>소리 없음: %1</translation>
    </message>
    <message>
        <source>playing no sound: the sound output does not answer</source>
        <extracomment>Said once on the terminal when the sound output stops answering; the game goes on silent</extracomment>
        <translation>소리 없음: 소리 출력이 응답하지 않습니다</translation>
    </message>
    <message>
        <source>no player in the module</source>
        <translation>모듈에 재생기가 없습니다</translation>
    </message>
    <message>
        <source>playing no sound: the sound output cannot be opened: %1</source>
        <extracomment>Said once on the terminal when the sound output cannot be opened; %1 is SDL&apos;s own reason, in English. The game goes on silent.</extracomment>
        <translation>소리 없음: 소리 출력을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; has gone from the game&apos;s folder: playing nothing in its place</source>
        <extracomment>Said on the terminal, once for each sound, when a sound&apos;s file has gone from the game&apos;s folder while the game runs; %1 is the file&apos;s name</extracomment>
        <translation>소리 “%1”이(가) 게임 폴더에서 사라졌습니다: 그 자리에서는 아무것도 재생하지 않습니다</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <extracomment>Said on the terminal when the game starts with no display; DISPLAY stays as it is</extracomment>
        <translation>게임을 보여 줄 디스플레이가 없습니다(DISPLAY가 설정되지 않음)</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot; to show the game on</source>
        <extracomment>Said on the terminal when the display cannot be opened: %1 is its name (&quot;:0&quot;)</extracomment>
        <translation>게임을 보여 줄 디스플레이 “%1”을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Qt cannot start its platform to show the game on: %1</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is what Qt said, in English</extracomment>
        <translation>Qt가 게임을 보여 줄 자체 플랫폼을 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Qt cannot start the platform &quot;%1&quot; to show the game on: %2</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is the platform&apos;s name (&quot;xcb&quot;), %2 what Qt said, in English</extracomment>
        <translation>Qt가 게임을 보여 줄 플랫폼 “%1”을(를) 시작할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>brambix::MatchPage</name>
    <message>
        <source>Star</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>별</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>해골</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>눈</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>스마일</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>굼바</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a side&apos;s score: %1 the side&apos;s name</extracomment>
        <translation>%1 점수</translation>
    </message>
    <message>
        <source>%1 total</source>
        <extracomment>What a screen reader calls a side&apos;s number of games won: %1 the side&apos;s name</extracomment>
        <translation>%1 승리 횟수</translation>
    </message>
    <message>
        <source>Box %1, open</source>
        <extracomment>What a screen reader calls an opened box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>상자 %1, 열림</translation>
    </message>
    <message>
        <source>Box %1, closed</source>
        <extracomment>What a screen reader calls a closed box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>상자 %1, 닫힘</translation>
    </message>
    <message>
        <source>No item found yet</source>
        <extracomment>What a screen reader calls the area that shows the item found last, before any is found</extracomment>
        <translation>아직 찾은 아이템 없음</translation>
    </message>
    <message>
        <source>CPU</source>
        <comment>opening a box</comment>
        <extracomment>The computer as the one who opens a box, at the start of the sentence a screen reader is told (&quot;CPU opens box 7: Star.&quot;): its name in a sentence, with an article where the language needs one there; not the 49 px label</extracomment>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Box %1 is already open.</source>
        <extracomment>Told when a key is pressed for a box that is open already: %1 the box&apos;s place (1 to 10)</extracomment>
        <translation>상자 %1은(는) 이미 열려 있습니다.</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <extracomment>What a screen reader calls the turn label: %1 the side whose turn it is</extracomment>
        <translation>차례: %1</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score. Each name is kept apart from its number (here by a colon), or the two run together when spoken</extracomment>
        <translation>%1, 상자 %2을(를) 엽니다: %3. %4: %5점, %6: %7점.</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3, for no points. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened while the computer is to answer, which scores nothing: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1, 상자 %2을(를) 엽니다: %3, 점수 없음. %4: %5점, %6: %7점.</translation>
    </message>
    <message>
        <source>%1 Totals: %2: %3, %4: %5.</source>
        <extracomment>Told as a game ends: %1 the result as the screen shows it, then the games won since the last Reset: %2 Player 1&apos;s name and %3 total, %4 the other side&apos;s name and %5 total, each name kept apart from its number</extracomment>
        <translation>%1 승리 횟수 – %2: %3, %4: %5.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the places in a list of boxes before its last: %1 the list so far, %2 the next place (&quot;2, 5&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last place to a list of boxes: %1 the list so far, %2 the last place (&quot;2, 5 and 9&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>Scores: %1: %2, %3: %4. Totals: %1: %5, %3: %6.</source>
        <extracomment>Told by the state key: %1 Player 1&apos;s name and %2 score, %3 the other side&apos;s name and %4 score, then the games won since the last Reset: %5 Player 1&apos;s and %6 the other side&apos;s; each name kept apart from its number</extracomment>
        <translation>점수: %1: %2점, %3: %4점. 승리 횟수: %1: %5, %3: %6.</translation>
    </message>
    <message>
        <source>All boxes are open.</source>
        <extracomment>Told by the state key once every box is open</extracomment>
        <translation>모든 상자가 열렸습니다.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Told after an opening in &quot;1 on 1!&quot; and by the state key: %1 the side whose turn it is now</extracomment>
        <translation>%1 차례입니다.</translation>
    </message>
    <message>
        <source>Box %1 is closed.</source>
        <extracomment>Told by the state key while one box is closed: %1 its place (1 to 10)</extracomment>
        <translation>상자 %1이(가) 닫혀 있습니다.</translation>
    </message>
    <message>
        <source>Boxes %1 are closed.</source>
        <extracomment>Told by the state key while several boxes are closed: %1 their places, as &quot;2, 5 and 9&quot;</extracomment>
        <translation>상자 %1이(가) 닫혀 있습니다.</translation>
    </message>
    <message>
        <source>%1 opened box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told when the player comes back to a page on which the computer opened a box meanwhile: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1, 상자 %2을(를) 열었습니다: %3. %4: %5점, %6: %7점.</translation>
    </message>
</context>
<context>
    <name>brambix::MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>소리 끔</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>소리 켬</translation>
    </message>
</context>
<context>
    <name>brambix::Page</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader reads of a label that tells of something pictured beside it: %1 that thing (&quot;Star&quot;), %2 the label&apos;s text (&quot;-Worth 5 points.&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>frmcredits</name>
    <message>
        <source>A big thank-you to everyone who opened a box with us. To our families, who put up with the beeps, the bams and the endless cries of &quot;one more game!&quot; long after bedtime. To our friends at school, who tested every early version, found the skull too often and never once gave up on the star. To the teachers who showed us that a program is just a list of small ideas written down in the right order. To the goombas, who asked for nothing, gave nothing and still turned up in every game. To the computer, for playing fair even when it lost five games in a row. And most of all to you, the player, for reading the instructions, for clicking the boxes, and for staying to the very end. We hope you had as much fun playing as we had making it. Come back soon, and may the POW always be on your side!</source>
        <extracomment>313 x 169 px: thirteen lines</extracomment>
        <translation>우리와 함께 상자를 열어 준 모든 분께 큰 감사를 드립니다. 잘 시간이 한참 지나도록 삑삑 소리와 쾅 소리, 끝없는 “한 판만 더!”를 참아 준 가족에게. 초기 버전을 모두 시험해 보고, 해골을 너무 자주 찾고도 별을 한 번도 포기하지 않은 학교 친구들에게. 프로그램이란 올바른 순서로 적은 작은 생각들의 목록일 뿐이라는 것을 보여 주신 선생님들께. 아무것도 바라지 않고 아무것도 주지 않았지만 모든 게임에 나타나 준 굼바들에게. 다섯 판을 내리 지고도 공정하게 겨룬 컴퓨터에게. 그리고 무엇보다 설명을 읽고, 상자를 누르고, 끝까지 함께해 준 플레이어 여러분께. 우리가 만들며 즐거웠던 만큼 여러분도 즐겁게 즐기셨기를 바랍니다. 또 오세요, 그리고 POW가 언제나 여러분 편이기를!</translation>
    </message>
    <message>
        <source>Thanks go out to...</source>
        <extracomment>One line of 121 px</extracomment>
        <translation>감사의 말...</translation>
    </message>
    <message>
        <source>The End!</source>
        <extracomment>Button 105 x 17 px</extracomment>
        <translation>끝!</translation>
    </message>
    <message>
        <source>Credits!</source>
        <translation>만든 사람들!</translation>
    </message>
</context>
<context>
    <name>frmflash2</name>
    <message>
        <source>Presents...</source>
        <extracomment>One line of 97 px</extracomment>
        <translation>선보입니다...</translation>
    </message>
    <message>
        <source>Welcome to...</source>
        <translation>어서 오세요...</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>How to play the game</source>
        <extracomment>One line of 137 px</extracomment>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>-To select a box, simply left-click on the box, and your item will appear on the right side of the screen.</source>
        <extracomment>265 x 33 px: two lines</extracomment>
        <translation>-상자를 고르려면 마우스 왼쪽 버튼으로 상자를 누르세요. 나온 아이템이 화면 오른쪽에 나타납니다.</translation>
    </message>
    <message>
        <source>-After you have selected your box, it is player 2&apos;s turn to select.  If you are playing 1 Player, the computer will select it&apos;s own box automatically.</source>
        <extracomment>273 x 41 px: three lines</extracomment>
        <translation>-상자를 고르면 플레이어 2의 차례입니다. 1인용으로 하면 컴퓨터가 자기 상자를 알아서 고릅니다.</translation>
    </message>
    <message>
        <source>-Whomever has the most points when all the boxes are selected wins.  Click on again to play again, or reset to delete all records of your playtime (the computer will automatically delete all records when you exit.</source>
        <extracomment>273 x 57 px: four lines</extracomment>
        <translation>-모든 상자가 열렸을 때 점수가 가장 높은 사람이 이깁니다. “한 번 더?”를 누르면 다시 하고, “초기화”를 누르면 모든 기록을 지웁니다(게임을 끝낼 때 컴퓨터도 알아서 지웁니다).</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>다음</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>설명서</translation>
    </message>
</context>
<context>
    <name>frmhelp2</name>
    <message>
        <source>The Different Items of the Game!</source>
        <extracomment>233 x 57 px: two lines</extracomment>
        <translation>게임의 아이템들!</translation>
    </message>
    <message>
        <source>Star, POW, smile, eye, skull, box and goomba</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>별, POW, 스마일, 눈, 해골, 상자, 굼바</translation>
    </message>
    <message>
        <source>-Worth 5 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-5점을 얻습니다.</translation>
    </message>
    <message>
        <source>-You get three points, opponent loses 2.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-나는 3점을 얻고, 상대는 2점을 잃습니다.</translation>
    </message>
    <message>
        <source>-Worth 1 point.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-1점을 얻습니다.</translation>
    </message>
    <message>
        <source>-You lose 2 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-2점을 잃습니다.</translation>
    </message>
    <message>
        <source>-You lose 3 Points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-3점을 잃습니다.</translation>
    </message>
    <message>
        <source>-Something can be found inside, but what...?</source>
        <extracomment>One line of 217 px</extracomment>
        <translation>-안에 무언가 들어 있는데, 무엇일까요...?</translation>
    </message>
    <message>
        <source>-Completely worthless, it does nothing!</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-아무 쓸모 없고, 아무 일도 하지 않습니다!</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>이전</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>아이템</translation>
    </message>
    <message>
        <source>Star</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>별</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>스마일</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>눈</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>해골</translation>
    </message>
    <message>
        <source>Closed box</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>닫힌 상자</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>굼바</translation>
    </message>
</context>
<context>
    <name>frmleaving2</name>
    <message>
        <source>Well then, see you later!</source>
        <extracomment>One line of 353 px</extracomment>
        <translation>그럼, 다음에 또 만나요!</translation>
    </message>
    <message>
        <source>Goodbye!</source>
        <translation>안녕히 가세요!</translation>
    </message>
</context>
</TS>
