// The match windows by keyboard and by ear: the digit keys against the boxes' places, the names a
// screen reader reads, and what the windows announce of each opening and of a game's end.

#include <QAccessible>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "heard.h"
#include "match_fixture.h"

using namespace brambix;
using namespace brambix::testing;

Q_DECLARE_METATYPE(brambix::testing::Cells)

namespace {

QString ScreenName(Screen screen) { return screen == Screen::twoPlayer ? "Frm2P" : "Frm1P"; }

QString AccessibleName(const QWidget* widget) { return widget->accessibleName(); }

// The names of the ten boxes, by the places they name.
QStringList BoxNames(const MatchPage& window) {
  QStringList names;
  for (BoxId box : kAllBoxes) names << AccessibleName(BoxImage(window, box));
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return a.section(',', 0, 0).mid(4).toInt() < b.section(',', 0, 0).mid(4).toInt();
  });
  return names;
}

// What a tool walking the accessibility tree reads of the boxes, in the order it meets them.
QStringList BoxTextsInTreeOrder(MatchPage& window, QAccessible::Text text = QAccessible::Name) {
  QStringList texts;
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&window);
  for (int i = 0; i < page->childCount(); ++i) {
    QAccessibleInterface* child = page->child(i);
    if (child->text(QAccessible::Name).startsWith("Box ")) texts << child->text(text);
  }
  return texts;
}

// A language that writes every text it is asked for in brackets, with its context: a text that
// bypasses the translations, or is glued from pieces, shows up unbracketed.
class BracketingTranslator final : public QTranslator {
 public:
  BracketingTranslator() { QCoreApplication::installTranslator(this); }
  ~BracketingTranslator() override { QCoreApplication::removeTranslator(this); }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    return QString("[%1|%2]").arg(context, source);
  }
};

// Every text and accessible name of the window's controls, and its title, that is not a bare number.
QStringList WordsShown(const QWidget& window) {
  static const QRegularExpression number("^-?[0-9]+$");
  QStringList words{window.windowTitle()};
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
    for (const QString& words_ : {text, control->accessibleName()}) {
      if (!words_.isEmpty() && !number.match(words_).hasMatch()) words << words_;
    }
  }
  return words;
}

}  // namespace

class KeysAndSpeechTest : public QObject {
  Q_OBJECT
 private slots:
  // The box standing at the key's place now, whichever it is, opens as a click would open it.
  void digitKeysOpenTheBoxAtTheirPlace_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<Cells>("deal");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<BoxId>("opened");
    QTest::addColumn<int>("place");
    struct Case {
      const char* name;
      Cells deal;
      Qt::Key key;
      bool keypad;
      BoxId opened;
      int place;
    };
    // kFirstDeal puts the star on cell 10 down to the skull on cell 1; kSecondDeal the POW on 1,
    // the skull on 2, the star on 3 and so on up to the eye on 10.
    const Case cases[] = {
        {"1, upper left", kFirstDeal, Qt::Key_1, false, BoxId::skull, 1},
        {"2", kFirstDeal, Qt::Key_2, false, BoxId::eye, 2},
        {"3", kFirstDeal, Qt::Key_3, false, BoxId::smile2, 3},
        {"4", kFirstDeal, Qt::Key_4, false, BoxId::goomba3, 4},
        {"5, upper right", kFirstDeal, Qt::Key_5, false, BoxId::goomba1, 5},
        {"6, lower left", kFirstDeal, Qt::Key_6, false, BoxId::POW, 6},
        {"7", kFirstDeal, Qt::Key_7, false, BoxId::smile3, 7},
        {"8", kFirstDeal, Qt::Key_8, false, BoxId::smile1, 8},
        {"9", kFirstDeal, Qt::Key_9, false, BoxId::goomba2, 9},
        {"0, lower right", kFirstDeal, Qt::Key_0, false, BoxId::star, 10},
        {"number pad 3", kFirstDeal, Qt::Key_3, true, BoxId::smile2, 3},
        {"number pad 0", kFirstDeal, Qt::Key_0, true, BoxId::star, 10},
        {"1, another deal", kSecondDeal, Qt::Key_1, false, BoxId::POW, 1},
        {"6, another deal", kSecondDeal, Qt::Key_6, false, BoxId::skull, 6},
        {"0, another deal", kSecondDeal, Qt::Key_0, false, BoxId::eye, 10},
    };
    for (Screen screen : {Screen::twoPlayer, Screen::versusComputer}) {
      for (const Case& c : cases) {
        QTest::newRow(qPrintable(ScreenName(screen) + ", " + c.name))
            << screen << c.deal << int(c.key) << c.keypad << c.opened << c.place;
      }
    }
  }
  void digitKeysOpenTheBoxAtTheirPlace() {
    QFETCH(Screen, screen);
    QFETCH(Cells, deal);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(BoxId, opened);
    QFETCH(int, place);
    MatchFixture f;
    std::unique_ptr<MatchPage> window = f.Open(screen, deal);
    // On "Versus CP!" the computer answers; scripted to open a box far from the key's.
    const BoxId answer = opened == BoxId::goomba3 ? BoxId::goomba2 : BoxId::goomba3;
    if (screen == Screen::versusComputer) f.ScriptComputer({answer});

    f.PressKey(*window, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(f.Sounds(), QStringList{ToQString(InfoOf(ItemOf(opened)).sound)});
    QVERIFY(window->GameBoard().IsOpen(opened));
    QCOMPARE(OpenBoxes(*window).size(), screen == Screen::versusComputer ? 2 : 1);
    QCOMPARE(AccessibleName(BoxImage(*window, opened)), QString("Box %1, open").arg(place));
    QCOMPARE(Shown(*window)[0], screen == Screen::versusComputer ? "Player 1" : "Player 2");
    QVERIFY(f.DrewAsScripted());

    // The key of an open box does nothing but say so.
    const QStringList before = Snapshot(*window);
    f.LetSpeak(*window);
    HeardAnnouncements heard;
    f.PressKey(*window, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(Snapshot(*window), before);
    QCOMPARE(f.Sounds().size(), 1);
    QTRY_COMPARE(heard.Texts(), QStringList{QString("Box %1 is already open.").arg(place)});
  }

  // Keys with other meanings, or none, open nothing.
  void otherKeysOpenNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier);
    QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier);
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
    QTest::newRow("Shift+1, which is '!'") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier);
  }
  void otherKeysOpenNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    for (Screen screen : {Screen::twoPlayer, Screen::versusComputer}) {
      MatchFixture f;
      std::unique_ptr<MatchPage> window = f.Open(screen);
      const QStringList before = State(*window);
      f.PressKey(*window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      QCOMPARE(State(*window), before);
      QVERIFY(f.Sounds().isEmpty());
    }
  }

  // Each box is named by its place and whether it is open; numbers by what they count; the
  // turn label as the turn.
  void namesAScreenReaderReads_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("turnAfterPick");
    QTest::addColumn<QString>("revealAfterPick");  // the item found last: the computer's answer on Frm1P
    QTest::newRow("Frm2P") << Screen::twoPlayer
                           << QStringList{"Player 1 score", "Player 2 score", "Player 1 total", "Player 2 total"}
                           << "Turn: Player 2" << "Star";
    QTest::newRow("Frm1P") << Screen::versusComputer
                           << QStringList{"Player 1 score", "CPU score", "Player 1 total", "CPU total"}
                           << "Turn: Player 1" << "Skull";
  }
  void namesAScreenReaderReads() {
    QFETCH(Screen, screen);
    QFETCH(QStringList, numbers);
    QFETCH(QString, turnAfterPick);
    QFETCH(QString, revealAfterPick);
    MatchFixture f;
    std::unique_ptr<MatchPage> window = f.Open(screen);
    const ScreenControls& c = ControlsOf(*window);
    QStringList closed;
    for (int place = 1; place <= 10; ++place) closed << QString("Box %1, closed").arg(place);
    QCOMPARE(BoxNames(*window), closed);
    QCOMPARE(BoxTextsInTreeOrder(*window), closed);  // whichever box holds the star
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Tools show the boxes' identifiers too: their places, not the items they hold.
    QStringList identifiers;
    for (int place = 1; place <= 10; ++place) identifiers << QString("box%1").arg(place);
    QCOMPARE(BoxTextsInTreeOrder(*window, QAccessible::Identifier), identifiers);
#endif
    QCOMPARE(AccessibleName(window->Label(c.turn)), QString("Turn: Player 1"));
    QCOMPARE(window->Label(c.turn)->text(), QString("Player 1"));  // what the screen shows is unchanged
    QCOMPARE(AccessibleName(Reveal(*window)), QString("No item found yet"));
    QCOMPARE((QStringList{AccessibleName(window->Label(c.score[0])), AccessibleName(window->Label(c.score[1])),
                          AccessibleName(window->Label(c.total[0])), AccessibleName(window->Label(c.total[1]))}),
             numbers);

    for (const char* number : {c.score[0], c.score[1], c.total[0], c.total[1]}) {
      QCOMPARE(window->Label(number)->accessibleDescription(), QString("0"));  // the value itself
    }

    f.ScriptComputer({BoxId::skull});
    f.Click(*window, BoxId::star);  // the star stands on cell 10: place 10
    QCOMPARE(window->Label(c.score[0])->accessibleDescription(), QString("5"));
    QCOMPARE(AccessibleName(BoxImage(*window, BoxId::star)), QString("Box 10, open"));
    QCOMPARE(AccessibleName(window->Label(c.turn)), turnAfterPick);
    QCOMPARE(AccessibleName(Reveal(*window)), revealAfterPick);

    // A new deal names the boxes by their new places, all closed again, and the reveal area as
    // empty again.
    f.ScriptDeal(kSecondDeal);
    f.Click(ResetButton(*window));
    QCOMPARE(BoxNames(*window), closed);
    QCOMPARE(BoxTextsInTreeOrder(*window), closed);
    QCOMPARE(AccessibleName(BoxImage(*window, BoxId::POW)), QString("Box 1, closed"));
    QCOMPARE(AccessibleName(window->Label(c.turn)), QString("Turn: Player 1"));
    QCOMPARE(AccessibleName(Reveal(*window)), QString("No item found yet"));
  }

  // The state key tells the game as it stands, on whichever control the focus is.
  void stateKeyTellsTheGame_data() {
    QTest::addColumn<Screen>("screen");
    QTest::addColumn<int>("openings");  // of kFirstWinsGame, Player 1's first
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("told");
    const QString allClosed = "Boxes 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 are closed.";
    QTest::newRow("a new game") << Screen::twoPlayer << 0 << 0
                                << "Scores: Player 1: 0, Player 2: 0. Totals: Player 1: 0, Player 2: 0. Player 1's turn. " +
                                       allClosed;
    QTest::newRow("one box left, Caps Lock on")
        << Screen::twoPlayer << 9 << int(Qt::ShiftModifier)
        << "Scores: Player 1: 5, Player 2: -1. Totals: Player 1: 0, Player 2: 0. Player 2's turn. Box 4 is closed.";
    QTest::newRow("the game over") << Screen::twoPlayer << 10 << 0
                                   << "Scores: Player 1: 5, Player 2: -1. Totals: Player 1: 1, Player 2: 0. Player 1 Wins! "
                                      "All boxes are open.";
    QTest::newRow("against the computer")
        << Screen::versusComputer << 6 << 0
        << "Scores: Player 1: 7, CPU: -4. Totals: Player 1: 0, CPU: 0. Player 1's turn. Boxes 4, 5, 6 and 9 are closed.";
  }
  void stateKeyTellsTheGame() {
    QFETCH(Screen, screen);
    QFETCH(int, openings);
    QFETCH(int, modifiers);
    QFETCH(QString, told);
    MatchFixture f;
    std::unique_ptr<MatchPage> window = f.Open(screen);
    f.Play(*window, kFirstWinsGame.mid(0, openings));
    f.LetSpeak(*window, Announcements::kMostBehind + Announcements::kSpacing);
    HeardAnnouncements heard;
    const QStringList before = Snapshot(*window);
    f.PressKey(*window, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(heard.Texts(), QStringList{told});
    QCOMPARE(Snapshot(*window), before);
    QVERIFY(f.Sounds().size() == openings - (screen == Screen::versusComputer ? openings / 2 : 0));
  }

  // Every opening is told once, at once, with what was found and the scores; the end with the
  // result as the screen shows it and the totals.
  void twoPlayerGameIsTold() {
    HeardAnnouncements heard;
    MatchFixture f;
    std::unique_ptr<MatchPage> window = f.Open(Screen::twoPlayer);
    for (BoxId box : kFirstWinsGame) {
      f.Click(*window, box);
      f.LetSpeak(*window);
    }
    // Each opening but the last ends with whose turn it is now.
    QCOMPARE(heard.Texts(), (QStringList{
                                "Player 1 opens box 10: Star. Player 1: 5, Player 2: 0. Player 2's turn.",
                                "Player 2 opens box 7: Smile. Player 1: 5, Player 2: 1. Player 1's turn.",
                                "Player 1 opens box 8: Smile. Player 1: 6, Player 2: 1. Player 2's turn.",
                                "Player 2 opens box 2: Eye. Player 1: 6, Player 2: -1. Player 1's turn.",
                                "Player 1 opens box 3: Smile. Player 1: 7, Player 2: -1. Player 2's turn.",
                                "Player 2 opens box 1: Skull. Player 1: 7, Player 2: -4. Player 1's turn.",
                                "Player 1 opens box 5: Goomba. Player 1: 7, Player 2: -4. Player 2's turn.",
                                "Player 2 opens box 6: POW. Player 1: 5, Player 2: -1. Player 1's turn.",
                                "Player 1 opens box 9: Goomba. Player 1: 5, Player 2: -1. Player 2's turn.",
                                "Player 2 opens box 4: Goomba. Player 1: 5, Player 2: -1. "
                                "Player 1 Wins! Totals: Player 1: 1, Player 2: 0.",
                            }));
    QCOMPARE(heard.Windows().first(), QString("1 on 1!"));
  }

  // The player's opening is told inside the pause, before the computer's answer; a box opened
  // then, by a key as by a click, is told as scoring nothing; the answer is told as it is shown.
  void computerTurnIsTold() {
    HeardAnnouncements heard;
    MatchFixture f;
    std::unique_ptr<MatchPage> window = f.Open(Screen::versusComputer);
    f.ScriptComputer({BoxId::star});
    QStringList inPause;
    f.fake.time.After(0.3, [&] { f.PressKeyOf(*window, BoxId::eye); });
    f.fake.time.After(0.6, [&] {
      f.LetSpeak(*window);
      inPause = heard.Texts();
    });
    f.Click(*window, BoxId::smile1);  // the smile on cell 6: place 8
    f.LetSpeak(*window);
    QCOMPARE(inPause, (QStringList{"Player 1 opens box 8: Smile. Player 1: 1, CPU: 0.",
                                   "Player 1 opens box 2: Eye, for no points. Player 1: 1, CPU: 0."}));
    QCOMPARE(heard.Texts().mid(2), QStringList{"CPU opens box 10: Star. Player 1: 1, CPU: 5."});
  }

  // Every text the match screens show or tell goes through the translations, each sentence as
  // one whole: the layouts' and the sides' in the window's context, the spoken ones in the
  // window class's.
  void everyTextIsTranslated_data() {
    QTest::addColumn<Screen>("screen");
    QTest::newRow("Frm2P") << Screen::twoPlayer;
    QTest::newRow("Frm1P") << Screen::versusComputer;
  }
  void everyTextIsTranslated() {
    QFETCH(Screen, screen);
    BracketingTranslator brackets;
    HeardAnnouncements heard;
    MatchFixture f;
    std::unique_ptr<MatchPage> window = f.Open(screen);
    const bool versus = screen == Screen::versusComputer;
    for (qsizetype i = 0; i < kFirstWinsGame.size(); ++i) {
      if (versus && i % 2 == 1) continue;
      if (versus) f.ScriptComputer({kFirstWinsGame[i + 1]});
      f.Click(*window, kFirstWinsGame[i]);
      f.LetSpeak(*window);
    }

    const QString context = ScreenName(screen);
    const QString speech = "[brambix::MatchPage|";
    const QString player1 = QString("[%1|Player 1]").arg(context);
    const QString player2 = QString("[%1|%2]").arg(context, versus ? "CPU" : "Player 2");
    const QString result = QString("[%1|Player 1 Wins!]").arg(context);
    const QString firstOpening = (speech + "%1 opens box %2: %3. %4: %5, %6: %7.]")
                                     .arg(player1, "10", speech + "Star]", player1, "5", player2, "0");
    // In "1 on 1!" with whose turn it is now.
    QCOMPARE(heard.Texts().first(),
             versus ? firstOpening : firstOpening + " " + (speech + "%1's turn.]").arg(player2));
    // Told together with the last opening, after it.
    const QString end = (speech + "%1 Totals: %2: %3, %4: %5.]").arg(result, player1, "1", player2, "0");
    QVERIFY2(heard.Texts().last().endsWith("] " + end), qPrintable(heard.Texts().last()));

    const QStringList words = WordsShown(*window);
    QVERIFY(words.contains(result));
    QVERIFY(words.contains((speech + "Turn: %1]").arg(player1)));
    QVERIFY(words.contains((speech + "%1 total]").arg(player2)));
    for (const QString& word : words) {
      const bool layout = word.startsWith('[' + context + '|') && word.endsWith(']');
      QVERIFY2(layout || word.startsWith(speech), qPrintable(word));
    }
    if (!versus) return;

    // A box opened while the computer's answer is pending is told by a sentence of its own.
    f.ScriptDeal(kSecondDeal);
    f.Click(ResetButton(*window));
    f.ScriptComputer({BoxId::star});
    f.fake.time.After(0.3, [&] {
      f.LetSpeak(*window);
      f.Click(*window, BoxId::goomba2);  // on cell 5: place 3
      f.LetSpeak(*window);
    });
    heard.Take();
    f.Click(*window, BoxId::smile1);
    QCOMPARE(heard.Texts().value(1), (speech + "%1 opens box %2: %3, for no points. %4: %5, %6: %7.]")
                                         .arg(player1, "3", speech + "Goomba]", player1, "1", player2, "0"));
    // The computer's answer names it by its name in a sentence, not by its label's text.
    f.LetSpeak(*window);
    QVERIFY2(heard.Texts().value(2).startsWith(speech + speech + "CPU] opens box "), qPrintable(heard.Texts().value(2)));
  }

  // Nothing is told of a window that is not on the screen (a computer's answer after "Return
  // to Menu", say).
  void aHiddenWindowTellsNothing() {
    HeardAnnouncements heard;
    MatchFixture f;
    std::unique_ptr<MatchPage> window = f.Open(Screen::versusComputer);
    f.ScriptComputer({BoxId::star});
    f.fake.time.After(0.2, [&] {
      f.LetSpeak(*window);
      window->hide();
    });
    f.Click(*window, BoxId::smile1);
    f.LetSpeak(*window);
    QCOMPARE(heard.Texts(), QStringList{"Player 1 opens box 8: Smile. Player 1: 1, CPU: 0."});
  }
};

QTEST_MAIN(KeysAndSpeechTest)
#include "test_screens_keys_and_speech.moc"
