// The pads' presses as keys in a window: what reaches the focused control, the seats' turns, the
// input dropped while a sound holds the game, and repeats that never pile up.

#include <QtTest>
#include <QWidget>
#include <thread>

#include "pad_keys.h"
#include "dropped_input.h"

using namespace brambix;

namespace {

// A focusable control that writes down every key that reaches it.
class KeyLog final : public QWidget {
 public:
  KeyLog() {
    setFocusPolicy(Qt::StrongFocus);
    resize(100, 100);
  }
  QStringList keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    keys << QKeySequence(event->keyCombination()).toString() + (event->isAutoRepeat() ? "+" : "") +
                (event->spontaneous() ? "" : " (not from the window system)");
  }
};

struct Typed {
  KeyLog window;
  std::optional<int> seatToPlay;
  QList<int> told;
  PadKeys keys{window, [this] { return seatToPlay; }, [this](int seat) { told << seat; }};

  Typed() {
    window.show();
    window.setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
};

}  // namespace

class PadKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void eachActionTypesItsKey() {
    Typed typed;
    for (const PadAction action : {PadAction::up, PadAction::down, PadAction::left, PadAction::right, PadAction::press,
                                   PadAction::back, PadAction::again, PadAction::mute}) {
      typed.keys.Act(0, action, false);
    }
    typed.keys.Act(0, PadAction::down, true);
    QCOMPARE(typed.window.keys,
             (QStringList{"Up", "Down", "Left", "Right", "Return", "Esc", "Ctrl+N", "M", "Down+"}));
  }

  void withAPadForEachPlayerOnlyTheOneOnTurnPlays() {
    Typed typed;
    typed.seatToPlay = 0;
    typed.keys.Act(1, PadAction::press, false);  // one pad alone plays every turn
    typed.keys.Seated(0b11);
    typed.keys.Act(1, PadAction::press, false);
    typed.keys.Act(1, PadAction::down, false);
    typed.keys.Act(1, PadAction::down, true);  // a held direction says it once
    typed.keys.Act(0, PadAction::left, false);
    typed.keys.Act(2, PadAction::right, false);        // a third pad has no player of its own
    typed.keys.Act(kNoSeat, PadAction::up, false);
    typed.seatToPlay = std::nullopt;  // between games, either
    typed.keys.Act(1, PadAction::back, false);
    typed.seatToPlay = 1;
    typed.keys.Act(0, PadAction::press, false);
    typed.keys.Act(1, PadAction::press, false);
    QCOMPARE(typed.window.keys, (QStringList{"Return", "Left", "Right", "Up", "Esc", "Return"}));
    QCOMPARE(typed.told, (QList<int>{0, 0, 1}));
  }

  void droppedWhileTheGameIsHeldAsTheKeyboardIs() {
    Typed typed;
    {
      const DroppedInput dropped;
      typed.keys.Act(0, PadAction::press, false);
    }
    typed.keys.Act(0, PadAction::back, false);
    QCOMPARE(typed.window.keys, QStringList{"Esc"});
  }

  void repeatsFromTheReadingThreadNeverPileUp() {
    Typed typed;
    QueuedPadSink sink(typed.keys);
    std::thread reader([&] {
      sink.Seated(0b1);
      sink.Act(0, PadAction::right, false);
      for (int i = 0; i < 50; ++i) sink.Act(0, PadAction::right, true);
      sink.Act(0, PadAction::press, false);
    });
    reader.join();
    QTRY_COMPARE(typed.window.keys, (QStringList{"Right", "Right+", "Return"}));
    sink.Act(0, PadAction::right, true);
    QTRY_COMPARE(typed.window.keys.size(), 4);
  }
};

QTEST_MAIN(PadKeysTest)
#include "test_pad_keys.moc"
