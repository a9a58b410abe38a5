<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>The Brambix Game!: ten closed boxes hide a star, three goombas, three smiles, an eye,
a POW and a skull. Take turns opening them, against the computer or with a friend at
the same mouse; when all ten are open, the higher score wins.
</source>
        <extracomment>The first part of --help. Lines of at most 80 characters.</extracomment>
        <translation>Brambix Oyunu! On kapalı kutuda bir yıldız, üç goomba, üç gülen yüz, bir göz,
bir POW ve bir kafatası saklı. Kutuları sırayla aç: bilgisayara karşı ya da aynı
fareyi paylaştığın bir arkadaşınla; on kutunun hepsi açılınca puanı yüksek olan
kazanır.
</translation>
    </message>
    <message>
        <source>The game reads its pictures (.bmp) and sounds (.wav) from the folder it runs in, now
  %1
The brambix command starts it in the folder they were installed to.
Qt&apos;s own options (-platform NAME, -display NAME, -style NAME, -reverse, ...) are passed to Qt.</source>
        <extracomment>%1 is the folder. The brambix command and Qt&apos;s options stay as they are.</extracomment>
        <translation>Oyun resimlerini (.bmp) ve seslerini (.wav) çalıştığı klasörden okur, şu an:
  %1
brambix komutu oyunu bunların kurulduğu klasörde başlatır.
Qt&apos;nin kendi seçenekleri (-platform NAME, -display NAME, -style NAME, -reverse,
...) Qt&apos;ye iletilir.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option as given, without its dash.</extracomment>
        <translation>Bilinmeyen seçenek: “%1”.</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is missing or is no plain file that can be read.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given</extracomment>
        <translation>-%1 seçeneğinin “%2” dosyası yok ya da okunabilir sıradan bir dosya değil.</translation>
    </message>
    <message>
        <source>The file &apos;%2&apos; of -%1 is larger than %3 KB.</source>
        <extracomment>%1 is the option without its dash (&quot;stylesheet&quot;), %2 the file as given, %3 a number</extracomment>
        <translation>-%1 seçeneğinin “%2” dosyası %3 KB&apos;den büyük.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Bu yardımı göster ve çık.</translation>
    </message>
    <message>
        <source>Show the game&apos;s version and end.</source>
        <translation>Oyunun sürümünü göster ve çık.</translation>
    </message>
    <message>
        <source>Start with the sound off.</source>
        <translation>Ses kapalı başlat.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Beklenmeyen argüman: “%1”.</translation>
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
        <translation>Tuşlar:
  M            her pencerede sesi kapatır ya da yeniden açar
  F1           menüden yardımı açar
  Escape       yardım sayfasından ya da oyun ekranından çıkar; “Bu kadar
               çabuk mu?” sorusuna Hayır der
  Ctrl+Q       oyunu kapatır
  Tab          oyunun kutularından düğmelerine geçer; Shift+Tab geri gider
  Oklar        o yöndeki en yakın kutuya ya da düğmeye gider
  Home, End    sıranın ilk ya da son kapalı kutusuna gider
  Return       seçili düğmeye basar ya da seçili kutuyu açar; Boşluk da öyle
  1-5, 6-9, 0  oyundaki kutuları açar: önce üst sıra, sonra alt sıra
  Ctrl+N       oyun bitince yeniden oynatır, “Yeniden?” gibi
  S            oyunun puanlarını, galibiyetlerini, sırayı ve kapalı
               kutularını söyler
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
        <translation>Oyun kolu düğmeleri (SDL&apos;nin tanıdığı her kol, istenince takılıp çıkarılabilir):
  D-pad, left stick  ok tuşları gibi gezinir
  A                  seçili kutuya ya da düğmeye basar, Return gibi
  B                  Escape ne yapıyorsa onu yapar
  Start              “Yeniden?” görünürken yeniden oynatır, Ctrl+N gibi
  Back (Select)      sesi kapatır ya da yeniden açar, M gibi
“Bire bir!” oyununda iki kolla her kol kendi oyuncusu için oynar.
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
        <translation>Bilgisayara karşı!</translation>
    </message>
    <message>
        <source>CP Total</source>
        <extracomment>One line of 49 px, before the computer&apos;s number of games won</extracomment>
        <translatorcomment>“Bilgisayar toplam” 49 piksele sığmıyor: PC toplam.</translatorcomment>
        <translation>PC toplam</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>O1 toplam</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>Oyuncu 1</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>One line of 49 px: the computer&apos;s name, also whose turn it is</extracomment>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>Menüye dön</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>Yeniden?</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>Oyuncu 1 kazandı!</translation>
    </message>
    <message>
        <source>CP Wins!</source>
        <extracomment>The result of a game the computer won, 65 x 33 px: two lines</extracomment>
        <translation>Bilgisayar kazandı!</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>Berabere!</translation>
    </message>
</context>
<context>
    <name>Frm2P</name>
    <message>
        <source>1P Versus 2P!</source>
        <extracomment>One line of 153 px, the title</extracomment>
        <translation>O1, O2&apos;ye karşı!</translation>
    </message>
    <message>
        <source>2P total</source>
        <extracomment>One line of 49 px, before Player 2&apos;s number of games won</extracomment>
        <translation>O2 toplam</translation>
    </message>
    <message>
        <source>Player 1</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>Oyuncu 1</translation>
    </message>
    <message>
        <source>1P total</source>
        <extracomment>One line of 49 px, before Player 1&apos;s number of games won</extracomment>
        <translation>O1 toplam</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>One line of 49 px: a side&apos;s name, also whose turn it is</extracomment>
        <translation>Oyuncu 2</translation>
    </message>
    <message>
        <source>Again?</source>
        <extracomment>Button 65 x 17 px: a new game, the totals kept</extracomment>
        <translation>Yeniden?</translation>
    </message>
    <message>
        <source>Return to Menu</source>
        <extracomment>Button 97 x 17 px</extracomment>
        <translation>Menüye dön</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Button 57 x 17 px: a new game with the totals cleared</extracomment>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Player 1 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>Oyuncu 1 kazandı!</translation>
    </message>
    <message>
        <source>Player 2 Wins!</source>
        <extracomment>The result of a game, 65 x 33 px: two lines</extracomment>
        <translation>Oyuncu 2 kazandı!</translation>
    </message>
    <message>
        <source>Tie!</source>
        <extracomment>The result of a game with equal scores, 65 x 33 px: two lines</extracomment>
        <translation>Berabere!</translation>
    </message>
    <message>
        <source>1 on 1!</source>
        <extracomment>The window&apos;s title</extracomment>
        <translation>Bire bir!</translation>
    </message>
</context>
<context>
    <name>Frmflash1</name>
    <message>
        <source>The Corvalen logo: a raven on an oak twig</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Corvalen logosu: meşe dalına konmuş bir kuzgun</translation>
    </message>
    <message>
        <source>Corvalen</source>
        <extracomment>One line of 297 px</extracomment>
        <translation>Corvalen</translation>
    </message>
    <message>
        <source>Inc.</source>
        <translation>A.Ş.</translation>
    </message>
</context>
<context>
    <name>Frmleaving</name>
    <message>
        <source>Are you sure you want to go?</source>
        <extracomment>One line of 385 px</extracomment>
        <translation>Gitmek istediğine emin misin?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Button 89 x 51 px</extracomment>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Button 65 x 37 px</extracomment>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>So soon?</source>
        <translation>Bu kadar çabuk mu?</translation>
    </message>
</context>
<context>
    <name>Frmmenu</name>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>One line of 225 px</extracomment>
        <translation>Brambix Oyunu!</translation>
    </message>
    <message>
        <source>1 Player</source>
        <extracomment>Button 97 x 29 px</extracomment>
        <translation>1 oyuncu</translation>
    </message>
    <message>
        <source>2 Player</source>
        <extracomment>Button 105 x 29 px</extracomment>
        <translation>2 oyuncu</translation>
    </message>
    <message>
        <source>A star on a box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Kutunun üstünde bir yıldız</translation>
    </message>
    <message>
        <source>A closed box</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Kapalı bir kutu</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Button 81 x 41 px</extracomment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button 49 x 17 px</extracomment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>The Game!</source>
        <translation>Oyun!</translation>
    </message>
</context>
<context>
    <name>GamePads</name>
    <message>
        <source>It is Player 1&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>Sıra Oyuncu 1&apos;de.</translation>
    </message>
    <message>
        <source>It is Player 2&apos;s turn.</source>
        <extracomment>Said to the players of &quot;1 on 1!&quot; when the other player&apos;s gamepad is pressed</extracomment>
        <translation>Sıra Oyuncu 2&apos;de.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The picture &quot;%1&quot; is %2 x %3 pixels, larger than the game&apos;s window (%4 x %5).</source>
        <extracomment>%2 x %3 the picture&apos;s sides, %4 x %5 the window&apos;s, in pixels</extracomment>
        <translation>“%1” resmi %2 × %3 piksel, oyunun penceresinden (%4 × %5) büyük.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is too large to be a picture of the game.</source>
        <translation>“%1” resmi oyunun bir resmi olamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a readable .bmp file.</source>
        <translation>“%1” resmi okunabilir bir .bmp dosyası değil.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; claims an impossible size.</source>
        <translation>“%1” resmi olanaksız bir boyut bildiriyor.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is cut short.</source>
        <translation>“%1” resmi yarım kalmış.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2.</source>
        <extracomment>%2 is Qt&apos;s own reason, in English</extracomment>
        <translation>“%1” resmi okunamıyor: %2.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is missing.</source>
        <translation>“%1” resmi eksik.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be opened.</source>
        <translation>“%1” resmi açılamıyor.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be looked at.</source>
        <translation>“%1” resmine bakılamıyor.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is not a plain file.</source>
        <translation>“%1” resmi sıradan bir dosya değil.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be read.</source>
        <translation>“%1” resmi okunamıyor.</translation>
    </message>
    <message>
        <source>The Brambix Game!</source>
        <extracomment>The title of the message box that says the game cannot go on</extracomment>
        <translation>Brambix Oyunu!</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 is missing or not readable.</source>
        <extracomment>%1 is the folder, %2 the missing pictures&apos; names</extracomment>
        <translation>Oyunun resimlerinin hepsi “%1” klasöründe değil: %2 eksik ya da okunamıyor.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;: %2 are missing or not readable.</source>
        <translation>Oyunun resimlerinin hepsi “%1” klasöründe değil: %2 eksik ya da okunamıyor.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 is missing or not readable.</source>
        <translation>Oyunun resimlerinin hepsi silinmiş olan “%1” klasöründe değil: %2 eksik ya da okunamıyor.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder &quot;%1&quot;, which has been deleted: %2 are missing or not readable.</source>
        <translation>Oyunun resimlerinin hepsi silinmiş olan “%1” klasöründe değil: %2 eksik ya da okunamıyor.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 is missing or not readable.</source>
        <extracomment>%1 the missing pictures&apos; names</extracomment>
        <translation>Oyunun resimlerinin hepsi oyunun başlatıldığı, artık silinmiş olan klasörde değil: %1 eksik ya da okunamıyor.</translation>
    </message>
    <message>
        <source>The game&apos;s pictures are not all in the folder the game was started in, which has been deleted: %1 are missing or not readable.</source>
        <translation>Oyunun resimlerinin hepsi oyunun başlatıldığı, artık silinmiş olan klasörde değil: %1 eksik ya da okunamıyor.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: %1 is the command and its options, &quot;brambix [options]&quot;</extracomment>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>After the command in the help&apos;s first line: any of the options listed below</extracomment>
        <translation>[seçenekler]</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the help&apos;s list of options</extracomment>
        <translation>Seçenekler:</translation>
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
        <translation>ses yok: %1</translation>
    </message>
    <message>
        <source>playing no sound: the sound output does not answer</source>
        <extracomment>Said once on the terminal when the sound output stops answering; the game goes on silent</extracomment>
        <translation>ses yok: ses çıkışı yanıt vermiyor</translation>
    </message>
    <message>
        <source>no player in the module</source>
        <translation>modülde oynatıcı yok</translation>
    </message>
    <message>
        <source>playing no sound: the sound output cannot be opened: %1</source>
        <extracomment>Said once on the terminal when the sound output cannot be opened; %1 is SDL&apos;s own reason, in English. The game goes on silent.</extracomment>
        <translation>ses yok: ses çıkışı açılamıyor: %1</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; has gone from the game&apos;s folder: playing nothing in its place</source>
        <extracomment>Said on the terminal, once for each sound, when a sound&apos;s file has gone from the game&apos;s folder while the game runs; %1 is the file&apos;s name</extracomment>
        <translation>“%1” sesi oyunun klasöründen kaybolmuş: yerine hiçbir şey çalınmayacak</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>no display to show the game on (DISPLAY is not set)</source>
        <extracomment>Said on the terminal when the game starts with no display; DISPLAY stays as it is</extracomment>
        <translation>oyunu gösterecek ekran yok (DISPLAY ayarlanmamış)</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot; to show the game on</source>
        <extracomment>Said on the terminal when the display cannot be opened: %1 is its name (&quot;:0&quot;)</extracomment>
        <translation>oyunu göstermek için “%1” ekranı açılamıyor</translation>
    </message>
    <message>
        <source>Qt cannot start its platform to show the game on: %1</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is what Qt said, in English</extracomment>
        <translation>Qt oyunu göstermek için platformunu başlatamıyor: %1</translation>
    </message>
    <message>
        <source>Qt cannot start the platform &quot;%1&quot; to show the game on: %2</source>
        <extracomment>Said on the terminal when Qt cannot start: %1 is the platform&apos;s name (&quot;xcb&quot;), %2 what Qt said, in English</extracomment>
        <translation>Qt oyunu göstermek için “%1” platformunu başlatamıyor: %2</translation>
    </message>
</context>
<context>
    <name>brambix::MatchPage</name>
    <message>
        <source>Star</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Yıldız</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Kafatası</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Göz</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Gülen yüz</translation>
    </message>
    <message>
        <source>Goomba</source>
        <extracomment>An item as a screen reader names it, alone and in the sentence telling an opening</extracomment>
        <translation>Goomba</translation>
    </message>
    <message>
        <source>%1 score</source>
        <extracomment>What a screen reader calls a side&apos;s score: %1 the side&apos;s name</extracomment>
        <translation>%1: puan</translation>
    </message>
    <message>
        <source>%1 total</source>
        <extracomment>What a screen reader calls a side&apos;s number of games won: %1 the side&apos;s name</extracomment>
        <translation>%1: galibiyet</translation>
    </message>
    <message>
        <source>Box %1, open</source>
        <extracomment>What a screen reader calls an opened box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>Kutu %1, açık</translation>
    </message>
    <message>
        <source>Box %1, closed</source>
        <extracomment>What a screen reader calls a closed box: %1 its place, 1 to 5 along the upper row, 6 to 10 along the lower</extracomment>
        <translation>Kutu %1, kapalı</translation>
    </message>
    <message>
        <source>No item found yet</source>
        <extracomment>What a screen reader calls the area that shows the item found last, before any is found</extracomment>
        <translation>Henüz bir şey bulunmadı</translation>
    </message>
    <message>
        <source>CPU</source>
        <comment>opening a box</comment>
        <extracomment>The computer as the one who opens a box, at the start of the sentence a screen reader is told (&quot;CPU opens box 7: Star.&quot;): its name in a sentence, with an article where the language needs one there; not the 49 px label</extracomment>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Box %1 is already open.</source>
        <extracomment>Told when a key is pressed for a box that is open already: %1 the box&apos;s place (1 to 10)</extracomment>
        <translation>Kutu %1 zaten açık.</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <extracomment>What a screen reader calls the turn label: %1 the side whose turn it is</extracomment>
        <translation>Sıra: %1</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score. Each name is kept apart from its number (here by a colon), or the two run together when spoken</extracomment>
        <translation>%1, %2 numaralı kutuyu açtı: %3. %4: %5, %6: %7.</translation>
    </message>
    <message>
        <source>%1 opens box %2: %3, for no points. %4: %5, %6: %7.</source>
        <extracomment>Told as a box is opened while the computer is to answer, which scores nothing: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1, %2 numaralı kutuyu açtı: %3, puansız. %4: %5, %6: %7.</translation>
    </message>
    <message>
        <source>%1 Totals: %2: %3, %4: %5.</source>
        <extracomment>Told as a game ends: %1 the result as the screen shows it, then the games won since the last Reset: %2 Player 1&apos;s name and %3 total, %4 the other side&apos;s name and %5 total, each name kept apart from its number</extracomment>
        <translation>%1 Galibiyetler – %2: %3, %4: %5.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the places in a list of boxes before its last: %1 the list so far, %2 the next place (&quot;2, 5&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last place to a list of boxes: %1 the list so far, %2 the last place (&quot;2, 5 and 9&quot; in &quot;Boxes 2, 5 and 9 are closed.&quot;)</extracomment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Scores: %1: %2, %3: %4. Totals: %1: %5, %3: %6.</source>
        <extracomment>Told by the state key: %1 Player 1&apos;s name and %2 score, %3 the other side&apos;s name and %4 score, then the games won since the last Reset: %5 Player 1&apos;s and %6 the other side&apos;s; each name kept apart from its number</extracomment>
        <translation>Puanlar: %1: %2, %3: %4. Galibiyetler: %1: %5, %3: %6.</translation>
    </message>
    <message>
        <source>All boxes are open.</source>
        <extracomment>Told by the state key once every box is open</extracomment>
        <translation>Bütün kutular açık.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <extracomment>Told after an opening in &quot;1 on 1!&quot; and by the state key: %1 the side whose turn it is now</extracomment>
        <translation>Sıra: %1.</translation>
    </message>
    <message>
        <source>Box %1 is closed.</source>
        <extracomment>Told by the state key while one box is closed: %1 its place (1 to 10)</extracomment>
        <translation>Kutu %1 kapalı.</translation>
    </message>
    <message>
        <source>Boxes %1 are closed.</source>
        <extracomment>Told by the state key while several boxes are closed: %1 their places, as &quot;2, 5 and 9&quot;</extracomment>
        <translation>Kutular %1 kapalı.</translation>
    </message>
    <message>
        <source>%1 opened box %2: %3. %4: %5, %6: %7.</source>
        <extracomment>Told when the player comes back to a page on which the computer opened a box meanwhile: %1 the side that opened it, %2 the box&apos;s place (1 to 10), %3 the item found, then the scores now: %4 Player 1&apos;s name and %5 score, %6 the other side&apos;s name and %7 score, each name kept apart from its number</extracomment>
        <translation>%1, %2 numaralı kutuyu açtı: %3. %4: %5, %6: %7.</translation>
    </message>
</context>
<context>
    <name>brambix::MuteKey</name>
    <message>
        <source>Sound off</source>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ses açık</translation>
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
        <translation>Bizimle bir kutu açan herkese kocaman teşekkürler. Yatma saati çoktan geçmişken bip seslerine, patırtılara ve bitmek bilmeyen “bir oyun daha!” çığlıklarına katlanan ailelerimize. Her ilk sürümü deneyen, kafatasını çok sık bulan ama yıldızdan asla vazgeçmeyen okul arkadaşlarımıza. Bize bir programın doğru sırayla yazılmış küçük fikirlerden ibaret olduğunu gösteren öğretmenlerimize. Hiçbir şey istemeyen, hiçbir şey vermeyen ama yine de her oyuna gelen goombalara. Art arda beş oyun kaybettiğinde bile dürüst oynayan bilgisayara. Ve en çok da sana, oyuncu: yönergeleri okuduğun, kutulara tıkladığın ve sonuna kadar kaldığın için. Umarız oynarken, bizim yaparken eğlendiğimiz kadar eğlenmişsindir. Yine gel, POW hep senin yanında olsun!</translation>
    </message>
    <message>
        <source>Thanks go out to...</source>
        <extracomment>One line of 121 px</extracomment>
        <translation>Teşekkürler...</translation>
    </message>
    <message>
        <source>The End!</source>
        <extracomment>Button 105 x 17 px</extracomment>
        <translation>Son!</translation>
    </message>
    <message>
        <source>Credits!</source>
        <translation>Emeği geçenler!</translation>
    </message>
</context>
<context>
    <name>frmflash2</name>
    <message>
        <source>Presents...</source>
        <extracomment>One line of 97 px</extracomment>
        <translation>sunar...</translation>
    </message>
    <message>
        <source>Welcome to...</source>
        <translation>Hoş geldin...</translation>
    </message>
</context>
<context>
    <name>frmhelp</name>
    <message>
        <source>How to play the game</source>
        <extracomment>One line of 137 px</extracomment>
        <translation>Oyun nasıl oynanır</translation>
    </message>
    <message>
        <source>-To select a box, simply left-click on the box, and your item will appear on the right side of the screen.</source>
        <extracomment>265 x 33 px: two lines</extracomment>
        <translation>-Bir kutu seçmek için farenin sol tuşuyla kutuya tıkla; bulduğun şey ekranın sağında görünür.</translation>
    </message>
    <message>
        <source>-After you have selected your box, it is player 2&apos;s turn to select.  If you are playing 1 Player, the computer will select it&apos;s own box automatically.</source>
        <extracomment>273 x 41 px: three lines</extracomment>
        <translation>-Kutunu seçtikten sonra sıra oyuncu 2&apos;ye geçer. Tek başına oynuyorsan bilgisayar kendi kutusunu kendisi seçer.</translation>
    </message>
    <message>
        <source>-Whomever has the most points when all the boxes are selected wins.  Click on again to play again, or reset to delete all records of your playtime (the computer will automatically delete all records when you exit.</source>
        <extracomment>273 x 57 px: four lines</extracomment>
        <translation>-Bütün kutular açıldığında en çok puanı olan kazanır. Yeniden oynamak için “Yeniden?”, tüm sonuçları silmek için “Sıfırla” düğmesine tıkla (oyundan çıkınca bilgisayar da onları siler).</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Kurallar</translation>
    </message>
</context>
<context>
    <name>frmhelp2</name>
    <message>
        <source>The Different Items of the Game!</source>
        <extracomment>233 x 57 px: two lines</extracomment>
        <translation>Oyundaki farklı şeyler!</translation>
    </message>
    <message>
        <source>Star, POW, smile, eye, skull, box and goomba</source>
        <extracomment>What a screen reader says of the picture</extracomment>
        <translation>Yıldız, POW, gülen yüz, göz, kafatası, kutu ve goomba</translation>
    </message>
    <message>
        <source>-Worth 5 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-5 puan değerinde.</translation>
    </message>
    <message>
        <source>-You get three points, opponent loses 2.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Sen 3 puan alırsın, rakibin 2 kaybeder.</translation>
    </message>
    <message>
        <source>-Worth 1 point.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-1 puan değerinde.</translation>
    </message>
    <message>
        <source>-You lose 2 points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-2 puan kaybedersin.</translation>
    </message>
    <message>
        <source>-You lose 3 Points.</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-3 puan kaybedersin.</translation>
    </message>
    <message>
        <source>-Something can be found inside, but what...?</source>
        <extracomment>One line of 217 px</extracomment>
        <translation>-İçinde bir şey var, ama ne...?</translation>
    </message>
    <message>
        <source>-Completely worthless, it does nothing!</source>
        <extracomment>One line of 209 px</extracomment>
        <translation>-Hiçbir işe yaramaz, hiçbir şey yapmaz!</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>Button 65 x 17 px</extracomment>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Şeyler</translation>
    </message>
    <message>
        <source>Star</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Yıldız</translation>
    </message>
    <message>
        <source>POW</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>POW</translation>
    </message>
    <message>
        <source>Smile</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Gülen yüz</translation>
    </message>
    <message>
        <source>Eye</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Göz</translation>
    </message>
    <message>
        <source>Skull</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Kafatası</translation>
    </message>
    <message>
        <source>Closed box</source>
        <extracomment>The item the label tells of, as a screen reader names it before the label&apos;s text</extracomment>
        <translation>Kapalı kutu</translation>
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
        <translation>Peki, sonra görüşürüz!</translation>
    </message>
    <message>
        <source>Goodbye!</source>
        <translation>Hoşça kal!</translation>
    </message>
</context>
</TS>
