<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,
a POW and a skull. Take turns opening them, against the computer or with a friend at
the same mouse; when all ten are open, the higher score wins.
</source>
        <extracomment>The first part of --help. Lines of at most 80 characters.</extracomment>
        <translation>O Jogo Brambix! Dez caixas fechadas escondem uma estrela, três goombas, três
sorrisos, um olho, um POW e uma caveira. Abre-as à vez, contra o computador ou
com um amigo no mesmo rato; quando as dez estiverem abertas, ganha a pontuação
mais alta.
</translation>
    </message>
    <message>
        <source>The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now
  %1
The brambix command starts it in the folder they were installed to.
Qt&apos;s own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed to Qt.</source>
        <extracomment>%1 is the folder. The brambix command and Qt&apos;s options stay as they are.</extracomment>
        <translation>O jogo lê as imagens (.bmp) e os sons (.wav) da pasta onde corre, agora
  %1
O comando brambix inicia-o na pasta onde foram instalados.
As opções próprias do Qt (-platform NAME, -display NAME, -style NAME, -reverse,
...) são passadas ao Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dash.</extracomment>
        <translation>Opção desconhecida «%1».</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is missing or is no plain file that can be read.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given</extracomment>
        <translation>O ficheiro «%2» de -%1 não existe ou não é um ficheiro normal legível.</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is larger than %3 KB.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given, %3 a number</extracomment>
        <translation>O ficheiro «%2» de -%1 tem mais de %3 KB.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and end.</source>
        <translation>Mostrar a versão do jogo e sair.</translation>
    </message>
    <message>
        <source>Start with the sound off.</source>
        <translation>Começar com o som desligado.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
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
        <translation>Teclas:
  M            desliga ou volta a ligar o som, em qualquer janela
  F1           abre a ajuda a partir do menu
  Escape       sai de uma página de ajuda ou de um ecrã de jogo; responde Não a
               «Já?»
  Ctrl+Q       termina o jogo
  Tab          passa das caixas de um jogo para os seus botões; Shift+Tab volta
               atrás
  Setas        vão para a caixa ou o botão mais próximo nesse sentido
  Home, End    vão para a primeira ou a última caixa fechada da fila
  Return       carrega no botão escolhido ou abre a caixa escolhida; o Espaço
               também
  1-5, 6-9, 0  abrem as caixas de um jogo, a fila de cima e a de baixo
  Ctrl+N       volta a jogar quando um jogo acaba, como «Outra vez?»
  S            diz os pontos, as vitórias, de quem é a vez e as caixas fechadas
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
        <translation>Botões do comando (qualquer comando que o SDL conheça, ligado ou desligado a
qualquer momento):
  D-pad, left stick  movem como as setas
  A                  carrega na caixa ou no botão escolhido, como o Return
  B                  faz o mesmo que o Escape
  Start              volta a jogar quando aparece «Outra vez?», como Ctrl+N
  Back (Select)      desliga ou volta a ligar o som, como M
Em «Um contra um!» com dois comandos, cada comando joga pelo seu jogador.
</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>SERIF_FACES</source>
        <extracomment>The faces, best first and separated by commas, that show this language&apos;s letters in the game&apos;s serif texts where Liberation Serif lacks them (&quot;NanumMyeongjo&quot; for Korean), from the packages the game recommends; &quot;-&quot; where it shows them all</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>SANS_FACES</source>
        <extracomment>The same for the game&apos;s sans-serif texts, where Liberation Sans lacks them (&quot;NanumGothic&quot; for Korean); &quot;-&quot; where it shows them all</extracomment>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Frm1P</name>
    <message>
        <source>Versus CP!</source>
        <extracomment>One line of 121 px, the title
----------
The window&apos;s title</extracomment>
        <translation>Contra o PC!</translation>
    </message>
    <message>
        <source>CP Total</source>
        <extracomment>One line of 49 px, before the computer&apos;s number of games won</extracomment>
        <translation>Total PC</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>Total J1</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>One line of 49 px: the computer&apos;s name, also whose turn it is</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>Voltar ao menu</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>Outra vez?</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>O jogador 1 ganhou!</translation>
    </message>
    <message>
        <source>CP Wins!</source>
        <extracomment>The result of a game the computer won, 65 x 33 px: two lines</extracomment>
        <translation>O PC ganhou!</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>Empate!</translation>
    </message>
</context>
<context>
    <name>Frm2P</name>
    <message>
        <source>1P Versus 2P!</source>
        <extracomment>One line of 153 px, the title</extracomment>
        <translation>J1 contra J2!</translation>
    </message>
    <message>
        <source>2P total</source>
        <extracomment>One line of 49 px, before Player 2&apos;s number of games won</extracomment>
        <translation>Total J2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>Total J1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>Outra vez?</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>Voltar ao menu</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>O jogador 1 ganhou!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>O jogador 2 ganhou!</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>1 on 1!</source>
        <extracomment>The window&apos;s title</extracomment>
        <translation>Um contra um!</translation>
    </message>
</context>
<context>
    <name>Frmflash1</name>
    <message>
        <source>The Corvalen logo: a raven on an oak twig</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>O logótipo da Corvalen: um corvo num ramo de carvalho</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <extracomment>One line of 297 px</extracomment>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Inc.</source>
        <translation>S.A.</translation>
    </message>
</context>
<context>
    <name>Frmleaving</name>
    <message>
        <source>Are you sure you want to go?</source>
        <extracomment>One line of 385 px</extracomment>
        <translation>Queres mesmo ir embora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Button 89 x 51 px</extracomment>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Button 65 x 37 px</extracomment>
        <translation>Não</translation>
    </message>
    <message>
        <source>So soon?</source>
        <translation>Já?</translation>
    </message>
</context>
<context>
    <name>Frmmenu</name>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>One line of 225 px</extracomment>
        <translation>O Jogo Brambix!</translation>
    </message>
    <message>
        <source>1 Player</source>
        <extracomment>Button 97 x 29 px</extracomment>
        <translation>1 jogador</translation>
    </message>
    <message>
        <source>2 Player</source>
        <extracomment>Button 105 x 29 px</extracomment>
        <translatorcomment>«2 jogadores» não cabe no botão; «1 contra 1», como o título dessa janela, e sem abreviaturas para o leitor de ecrã.</translatorcomment>
        <translation>1 contra 1</translation>
    </message>
    <message>
        <source>A star on a box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Uma estrela em cima de uma caixa</translation>
    </message>
    <message>
        <source>A closed box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Uma caixa fechada</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button 81 x 41 px</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button 49 x 17 px</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The Game!</source>
        <translation>O Jogo!</translation>
    </message>
</context>
<context>
    <name>GamePads</name>
    <message>
        <source>It is Player 1&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>É a vez do jogador 1.</translation>
    </message>
    <message>
        <source>It is Player 2&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>É a vez do jogador 2.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels, larger than the game&apos;s window (%4 x %5).</source>
        <extracomment>%2 x %3 the picture&apos;s sides, %4 x %5 the window&apos;s, in pixels</extracomment>
        <translation>A imagem «%1» tem %2 × %3 píxeis, mais do que a janela do jogo (%4 × %5).</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be a picture of the game.</source>
        <translation>A imagem «%1» é demasiado grande para ser uma imagem do jogo.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a readable .bmp file.</source>
        <translation>A imagem «%1» não é um ficheiro .bmp legível.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; claims an impossible size.</source>
        <translation>A imagem «%1» indica um tamanho impossível.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is cut short.</source>
        <translation>A imagem «%1» está cortada.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is Qt&apos;s own reason, in English</extracomment>
        <translation>Não é possível ler a imagem «%1»: %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>A imagem «%1» não existe.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be opened.</source>
        <translation>Não é possível abrir a imagem «%1».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be looked at.</source>
        <translation>Não é possível examinar a imagem «%1».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a plain file.</source>
        <translation>A imagem «%1» não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read.</source>
        <translation>Não é possível ler a imagem «%1».</translation>
    </message>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>The title of the message box that says the game cannot go on</extracomment>
        <translation>O Jogo Brambix!</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 is missing or not readable.</source>
        <extracomment>%1 is the folder, %2 the missing pictures&apos; names</extracomment>
        <translation>As imagens do jogo não estão todas na pasta «%1»: %2 falta ou não é legível.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 are missing or not readable.</source>
        <translation>As imagens do jogo não estão todas na pasta «%1»: %2 faltam ou não são legíveis.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 is missing or not readable.</source>
        <translation>As imagens do jogo não estão todas na pasta «%1», que foi apagada: %2 falta ou não é legível.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 are missing or not readable.</source>
        <translation>As imagens do jogo não estão todas na pasta «%1», que foi apagada: %2 faltam ou não são legíveis.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 is missing or not readable.</source>
        <extracomment>%1 the missing pictures&apos; names</extracomment>
        <translation>As imagens do jogo não estão todas na pasta onde foi iniciado, que foi apagada: %1 falta ou não é legível.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 are missing or not readable.</source>
        <translation>As imagens do jogo não estão todas na pasta onde foi iniciado, que foi apagada: %1 faltam ou não são legíveis.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: %1 is the command and its options, &quot;brambix [options]&quot;</extracomment>
        <translation>Utilização: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After the command in the help&apos;s first line: any of the options listed below</extracomment>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the help&apos;s list of options</extracomment>
        <translation>Opções:</translation>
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
        <translation>sem som: %1</translation>
    </message>
    <message>
        <source>playing no sound: the sound output does not answer</source>
        <extracomment>Said once on the terminal when the sound output stops answering; the game goes on silent</extracomment>
        <translation>sem som: a saída de som não responde</translation>
    </message>
    <message>
        <source>no player in the module</source>
        <translation>nenhum leitor no módulo</translation>
    </message>
    <message>
        <source>playing no sound: the sound output cannot be opened: %1</source>
        <extracomment>Said once on the terminal when the sound output cannot be opened; %1 is SDL&apos;s own reason, in English. The game goes on silent.</extracomment>
        <translation>sem som: não é possível abrir a saída de som: %1</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; has gone from the game&apos;s folder: playing nothing in its place</source>
        <extracomment>Said on the terminal, once for each sound, when a sound&apos;s file has gone from the game&apos;s folder while the game runs; %1 is the file&apos;s name</extracomment>
        <translation>o som «%1» desapareceu da pasta do jogo: não se ouve nada no seu lugar</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <extracomment>Said on the terminal when the game starts with no display; DISPLAY stays as it is</extracomment>
        <translation>nenhum ecrã onde mostrar o jogo (DISPLAY não está definido)</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot; to show the game on</source>
        <extracomment>Said on the terminal when the display cannot be opened: %1 is its name (&quot;:0&quot;)</extracomment>
        <translation>não é possível abrir o ecrã «%1» para mostrar o jogo</translation>
    </message>
    <message>
        <source>Qt cannot start its platform to show the game on: %1</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is what Qt said, in English</extracomment>
        <translation>O Qt não consegue iniciar a sua plataforma para mostrar o jogo: %1</translation>
    </message>
    <message>
        <source>Qt cannot start the platform &quot;%1&quot; to show the game on: %2</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is the platform&apos;s name (&quot;xcb&quot;), %2 what Qt said, in English</extracomment>
        <translation>O Qt não consegue iniciar a plataforma «%1» para mostrar o jogo: %2</translation>
    </message>
</context>
<context>
    <name>brambix::MatchPage</name>
    <message>
        <source>Star</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Caveira</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Olho</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Sorriso</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Goomba</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a side&apos;s score: %1 the side&apos;s name</extracomment>
        <translation>%1: pontos</translation>
    </message>
    <message>
        <source>%1 total</source>
        <extracomment>What a screen reader calls a side&apos;s number of games won: %1 the side&apos;s name</extracomment>
        <translation>%1: vitórias</translation>
    </message>
    <message>
        <source>Box %1, open</source>
        <extracomment>What a screen reader calls an opened box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>Caixa %1, aberta</translation>
    </message>
    <message>
        <source>Box %1, closed</source>
        <extracomment>What a screen reader calls a closed box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>Caixa %1, fechada</translation>
    </message>
    <message>
        <source>No item found yet</source>
        <extracomment>What a screen reader calls the area that shows the item found last, before any is found</extracomment>
        <translation>Ainda nada encontrado</translation>
    </message>
    <message>
        <source>CPU</source>
        <comment>opening a box</comment>
        <extracomment>The computer as the one who opens a box, at the start of the sentence a screen reader is told (&quot;CPU opens box 7: Star.&quot;): its name in a sentence, with an article where the language needs one there; not the 49 px label</extracomment>
        <translatorcomment>Com artigo: é o sujeito da frase.</translatorcomment>
        <translation>O PC</translation>
    </message>
    <message>
        <source>Box %1 is already open.</source>
        <extracomment>Told when a key is pressed for a box that is open already: %1 the box&apos;s place (1 to 10)</extracomment>
        <translation>A caixa %1 já está aberta.</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <extracomment>What a screen reader calls the turn label: %1 the side whose turn it is</extracomment>
        <translation>Vez de: %1</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score. Each name is kept apart from its number (here by a colon), or the two run together when spoken</extracomment>
        <translation>%1 abre a caixa %2: %3. %4: %5, %6: %7.</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3, for no points. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened while the computer is to answer, which scores nothing: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1 abre a caixa %2: %3, sem pontos. %4: %5, %6: %7.</translation>
    </message>
    <message>
        <source>%1 Totals: %2: %3, %4: %5.</source>
        <extracomment>Told as a game ends: %1 the result as the screen shows it, then the games won since the last Reset: %2 Player 1&apos;s name and %3 total, %4 the other side&apos;s name and %5 total, each name kept apart from its number</extracomment>
        <translation>%1 Vitórias: %2, %3; %4, %5.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the places in a list of boxes before its last: %1 the list so far, %2 the next place (&quot;2, 5&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last place to a list of boxes: %1 the list so far, %2 the last place (&quot;2, 5 and 9&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Scores: %1: %2, %3: %4. Totals: %1: %5, %3: %6.</source>
        <extracomment>Told by the state key: %1 Player 1&apos;s name and %2 score, %3 the other side&apos;s name and %4 score, then the games won since the last Reset: %5 Player 1&apos;s and %6 the other side&apos;s; each name kept apart from its number</extracomment>
        <translation>Pontos: %1: %2, %3: %4. Vitórias: %1: %5, %3: %6.</translation>
    </message>
    <message>
        <source>All boxes are open.</source>
        <extracomment>Told by the state key once every box is open</extracomment>
        <translation>Todas as caixas estão abertas.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Told after an opening in &quot;1 on 1!&quot; and by the state key: %1 the side whose turn it is now</extracomment>
        <translation>Vez de: %1.</translation>
    </message>
    <message>
        <source>Box %1 is closed.</source>
        <extracomment>Told by the state key while one box is closed: %1 its place (1 to 10)</extracomment>
        <translation>A caixa %1 está fechada.</translation>
    </message>
    <message>
        <source>Boxes %1 are closed.</source>
        <extracomment>Told by the state key while several boxes are closed: %1 their places, as &quot;2, 5 and 9&quot;</extracomment>
        <translation>As caixas %1 estão fechadas.</translation>
    </message>
    <message>
        <source>%1 opened box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told when the player comes back to a page on which the computer opened a box meanwhile: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1 abriu a caixa %2: %3. %4: %5, %6: %7.</translation>
    </message>
</context>
<context>
    <name>brambix::MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>Som desligado</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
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
        <translation>Um grande obrigado a todos os que abriram uma caixa connosco. Às nossas famílias, que aguentaram os bipes, os estrondos e os intermináveis «só mais um!» muito depois da hora de deitar. Aos amigos da escola, que testaram cada versão, acharam a caveira vezes demais e nunca desistiram da estrela. Aos professores que nos mostraram que um programa é só uma lista de pequenas ideias pela ordem certa. Aos goombas, que nada pediram, nada deram e mesmo assim vieram a todos os jogos. Ao computador, por jogar limpo mesmo depois de perder cinco seguidos. E sobretudo a ti, por leres as instruções, clicares nas caixas e ficares até ao fim. Esperamos que te tenhas divertido a jogar tanto como nós a criá-lo. Volta em breve, e que o POW esteja sempre do teu lado!</translation>
    </message>
    <message>
        <source>Thanks go out to...</source>
        <extracomment>One line of 121 px</extracomment>
        <translation>Agradecemos a...</translation>
    </message>
    <message>
        <source>The End!</source>
        <extracomment>Button 105 x 17 px</extracomment>
        <translation>Fim!</translation>
    </message>
    <message>
        <source>Credits!</source>
        <translation>Créditos!</translation>
    </message>
</context>
<context>
    <name>frmflash2</name>
    <message>
        <source>Presents...</source>
        <extracomment>One line of 97 px</extracomment>
        <translation>apresenta...</translation>
    </message>
    <message>
        <source>Welcome to...</source>
        <translation>Bem-vindo a...</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>How to play the game</source>
        <extracomment>One line of 137 px</extracomment>
        <translation>Como se joga</translation>
    </message>
    <message>
        <source>-To select a box, simply left-click on the box, and your item will appear on the right side of the screen.</source>
        <extracomment>265 x 33 px: two lines</extracomment>
        <translation>-Para escolher uma caixa, clica nela com o botão esquerdo: o teu objeto aparece à direita.</translation>
    </message>
    <message>
        <source>-After you have selected your box, it is player 2&apos;s turn to select.  If you are playing 1 Player, the computer will select it&apos;s own box automatically.</source>
        <extracomment>273 x 41 px: three lines</extracomment>
        <translation>-Depois de escolheres a tua caixa, é a vez do jogador 2. Se jogares a 1 jogador, o computador escolhe a caixa dele sozinho.</translation>
    </message>
    <message>
        <source>-Whomever has the most points when all the boxes are selected wins.  Click on again to play again, or reset to delete all records of your playtime (the computer will automatically delete all records when you exit.</source>
        <extracomment>273 x 57 px: four lines</extracomment>
        <translation>-Ganha quem tiver mais pontos quando todas as caixas estiverem abertas. Clica em «Outra vez?» para voltar a jogar, ou em «Repor» para apagar todos os resultados (ao sair, o computador também os apaga).</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
</context>
<context>
    <name>frmhelp2</name>
    <message>
        <source>The Different Items of the Game!</source>
        <extracomment>233 x 57 px: two lines</extracomment>
        <translation>Os diferentes objetos do jogo!</translation>
    </message>
    <message>
        <source>Star, POW, smile, eye, skull, box and goomba</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Estrela, POW, sorriso, olho, caveira, caixa e goomba</translation>
    </message>
    <message>
        <source>-Worth 5 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Vale 5 pontos.</translation>
    </message>
    <message>
        <source>-You get three points, opponent loses 2.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Ganhas 3 pontos, o adversário perde 2.</translation>
    </message>
    <message>
        <source>-Worth 1 point.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Vale 1 ponto.</translation>
    </message>
    <message>
        <source>-You lose 2 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Perdes 2 pontos.</translation>
    </message>
    <message>
        <source>-You lose 3 Points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Perdes 3 pontos.</translation>
    </message>
    <message>
        <source>-Something can be found inside, but what...?</source>
        <extracomment>One line of 217 px</extracomment>
        <translation>-Há algo lá dentro, mas o quê...?</translation>
    </message>
    <message>
        <source>-Completely worthless, it does nothing!</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Não serve para nada, não faz nada!</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Star</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Sorriso</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Olho</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Caveira</translation>
    </message>
    <message>
        <source>Closed box</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Caixa fechada</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Goomba</translation>
    </message>
</context>
<context>
    <name>frmleaving2</name>
    <message>
        <source>Well then, see you later!</source>
        <extracomment>One line of 353 px</extracomment>
        <translation>Então, até logo!</translation>
    </message>
    <message>
        <source>Goodbye!</source>
        <translation>Adeus!</translation>
    </message>
</context>
</TS>
