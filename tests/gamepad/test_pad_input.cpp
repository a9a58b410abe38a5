// One pad's controls as the game's actions: presses, chords, the stick and its centre, repeats.
// Each row is a script of what the pad did, at milliseconds of a made-up clock, and the actions
// that must come of it.

#include <QtTest>

#include "pad_input.h"

using namespace brambix;
using std::chrono::milliseconds;

namespace {

// First the delay before a held direction repeats, then the interval: a move at 0 repeats at 500,
// 600 and 700.
constexpr PadRepeat kRepeat{milliseconds(500), milliseconds(100)};

const QMap<QString, PadButton> kButtonNames{
    {"a", PadButton::a},   {"b", PadButton::b},       {"back", PadButton::back}, {"start", PadButton::start},
    {"up", PadButton::up}, {"down", PadButton::down}, {"left", PadButton::left}, {"right", PadButton::right}};

// The enumerator's value is the index, so the names must stand in the order in which PadAction
// declares its values.
QString NameOf(PadAction action) {
  static const char* const names[] = {"up", "down", "left", "right", "press", "back", "again", "mute"};
  return names[static_cast<int>(action)];
}

// Steps "<ms> <control> <value>": a button's 1 or 0, the stick's x or y position, or "<ms> tick"
// for the reader waking then. The steps of one millisecond are one reading of the pad. Actions
// come out as "<ms> <action>", "+" after a repeat's.
QStringList Play(const QStringList& steps) {
  // A fresh pad for each script, so nothing held in one row carries over to the next.
  PadInput pad(kRepeat);
  QStringList actions;
  const auto tell = [&](int ms, std::optional<PadAction> action, bool repeated) {
    if (action) actions << QString("%1 %2%3").arg(ms).arg(NameOf(*action), repeated ? "+" : "");
  };
  const PadInput::Time start{};
  for (qsizetype i = 0; i < steps.size(); ++i) {
    const QStringList words = steps[i].split(' ');
    const int ms = words[0].toInt();
    const PadInput::Time now = start + milliseconds(ms);
    // A tick asks only for a repeat and skips the end-of-reading step below, so give it a
    // millisecond of its own: sharing one with a control step before it would leave that reading
    // unfinished.
    if (words[1] == "tick") {
      tell(ms, pad.Repeat(now), true);
      continue;
    }
    if (words[1] == "x" || words[1] == "y") {
      pad.Axis(words[1] == "x" ? PadAxis::x : PadAxis::y, words[2].toInt());
    } else {
      // A misspelt button name is not reported: value() falls back to the enumerator whose value
      // is 0.
      tell(ms, pad.Button(kButtonNames.value(words[1]), words[2] == "1"), false);
    }
    // Moved runs once, after the last step of a millisecond, so "0 x 0" and "0 y 0" are weighed
    // together.
    const bool readingEnds = i + 1 == steps.size() || steps[i + 1].section(' ', 0, 0).toInt() != ms;
    if (readingEnds) tell(ms, pad.Moved(now), false);
  }
  return actions;
}

}  // namespace

class PadInputTest : public QObject {
  Q_OBJECT

 private slots:
  void actions_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("actions");

    QTest::newRow("each button acts once, when pressed")
        << QStringList{"0 a 1", "50 a 0", "100 b 1", "150 b 0", "200 start 1", "250 start 0", "300 back 1", "350 back 0"}
        << QStringList{"0 press", "100 back", "200 again", "300 mute"};
    QTest::newRow("a button held does not repeat") << QStringList{"0 a 1", "600 tick", "2000 tick", "2100 a 0"}
                                                   << QStringList{"0 press"};
    // The arrows stay down to the end, yet a acts again at 1000: only the other buttons have to be
    // let go first.
    QTest::newRow("every button at once: one press, and one more only after letting go")
        << QStringList{"0 a 1", "0 b 1", "0 back 1", "0 start 1", "0 up 1", "0 down 1", "0 left 1", "0 right 1",
                       "600 tick", "700 a 0", "700 a 1", "800 b 0", "800 back 0", "800 start 0", "900 a 0",
                       "1000 a 1"}
        << QStringList{"0 press", "1000 press"};
    // Letting b go at 200 does not turn the held a into a press; a needs a new press, at 400.
    QTest::newRow("a second button while the first is held does nothing")
        << QStringList{"0 b 1", "100 a 1", "200 b 0", "300 a 0", "400 a 1"} << QStringList{"0 back", "400 press"};
    QTest::newRow("D-pad: a move at once, then repeats after the delay, at the interval")
        << QStringList{"0 down 1", "499 tick", "500 tick", "550 tick", "600 tick", "700 tick", "720 down 0", "800 tick"}
        << QStringList{"0 down", "500 down+", "600 down+", "700 down+"};
    // The repeats missed from 500 to 900 are not made up for: waking at 1000 gives one, 1001 none.
    QTest::newRow("a reader waking late moves once") << QStringList{"0 left 1", "1000 tick", "1001 tick", "1100 tick"}
                                                     << QStringList{"0 left", "1000 left+", "1100 left+"};
    QTest::newRow("two arrows of the D-pad at once point nowhere; letting one go moves")
        << QStringList{"0 up 1", "10 right 1", "600 tick", "700 up 0"} << QStringList{"0 up", "700 right"};
    // The limit itself still counts: 3000 repeats, 3100 does not. A new press starts afresh.
    QTest::newRow("held longer than 3 s, a direction stops repeating")
        << QStringList{"0 up 1", "2900 tick", "3000 tick", "3100 tick", "3500 tick", "9000 tick", "9100 up 0",
                       "9200 up 1"}
        << QStringList{"0 up", "2900 up+", "3000 up+", "9200 up"};
    // Two thresholds keep the stick from flickering: 16000 is too little to move, but after 20000
    // a fall to 12000 still counts as held, so 40 gives no second move. At 80, y's 32767 outweighs
    // x's -30000.
    QTest::newRow("the stick: pushed past half its way, let go near the centre")
        << QStringList{"0 x 0", "10 x 16000", "20 x 20000", "30 x 12000", "40 x 20000", "50 x 5000", "60 x -30000",
                       "70 y 0", "80 y 32767"}
        << QStringList{"20 right", "60 left", "80 down"};
    // Negative y is up. The last step tries -32768, whose magnitude does not fit a signed 16-bit
    // number.
    QTest::newRow("the stick on the slant points where it leans most")
        << QStringList{"0 x 0", "0 y 0", "10 x 20000", "20 y -30000", "30 x 0", "40 y 0", "50 y 25000", "60 x -32768"}
        << QStringList{"10 right", "20 up", "50 down", "60 left"};
    // This is why the other stick rows send an axis's 0 before pushing it.
    QTest::newRow("a stick off its centre as the pad comes is stuck until it comes back")
        << QStringList{"0 x 32767", "100 x 32000", "600 tick", "700 x 30000", "800 x 0", "900 x 32767"}
        << QStringList{"900 right"};
    // The stick's return at 30 is a new move, not a repeat, so it has no "+".
    QTest::newRow("the D-pad before the stick; the stick again once the D-pad is let go")
        << QStringList{"0 x 0", "10 x 30000", "20 down 1", "30 down 0"} << QStringList{"10 right", "20 down", "30 right"};
  }
  void actions() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, actions);
    // Whole lists are compared, so an extra, missing or misplaced action fails the row.
    QCOMPARE(Play(steps), actions);
  }

  void nextRepeatIsWhenAHeldDirectionMovesAgain() {
    PadInput pad(kRepeat);
    const PadInput::Time start{};
    QVERIFY(!pad.NextRepeat());
    (void)pad.Button(PadButton::a, true);
    (void)pad.Moved(start);
    // A held button that is no direction schedules nothing, nor does it stop right from doing so
    // next.
    QVERIFY(!pad.NextRepeat());
    (void)pad.Button(PadButton::right, true);
    (void)pad.Moved(start);
    QCOMPARE(pad.NextRepeat(), std::optional(start + milliseconds(500)));
    (void)pad.Repeat(start + milliseconds(500));
    QCOMPARE(pad.NextRepeat(), std::optional(start + milliseconds(600)));
    (void)pad.Button(PadButton::right, false);
    (void)pad.Moved(start + milliseconds(550));
    // Letting go at 550 cancels the repeat due at 600.
    QVERIFY(!pad.NextRepeat());
  }
};

// No application object is made, so these tests run without an event loop; time comes only from
// the scripts.
QTEST_APPLESS_MAIN(PadInputTest)
#include "test_pad_input.moc"
