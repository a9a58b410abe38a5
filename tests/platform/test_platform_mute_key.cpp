// The M key in any window turns the sound off and on, and says so to a screen reader; other
// keys, and M with Ctrl or Alt, go on to the window as before.

#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

#include "fakes.h"
#include "heard.h"
#include "mute_key.h"

using brambix::MuteKey;
using brambix::testing::HeardAnnouncements;
using brambix::testing::RecordingSound;

namespace {

// A button that counts the keys that reach it.
class CountingButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;
  // Counts key presses, held-down repeats included; releases are not counted.
  int keys = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Counted before the button handles the key, so a key the button has no use for still shows as
    // having arrived.
    ++keys;
    QPushButton::keyPressEvent(event);
  }
};

// The button is a child of the window, which deletes it. The window must stay declared first,
// because the button's initializer takes its address.
struct Window {
  QWidget window;
  CountingButton* button = new CountingButton("Play", &window);
  explicit Window(const QString& title) {
    window.setWindowTitle(title);
    window.show();
    button->setFocus();
  }
};

}  // namespace

Q_DECLARE_METATYPE(Qt::Key)

class MuteKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void startsAsAsked() {
    for (const bool muted : {false, true}) {
      RecordingSound sound;
      // Starting from the opposite state means the check passes only if constructing the key sets
      // the sound: for muted = false the sound begins muted and must end unmuted.
      sound.muted = !muted;
      const MuteKey key(sound, muted);
      QCOMPARE(sound.muted, muted);
    }
  }

  // The last two columns are separate because a key can be kept from the window without toggling
  // anything: the held-down M does neither, so holding the key does not flip the sound back and
  // forth.
  void keyPress_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("toggles");
    QTest::addColumn<bool>("reachesTheWindow");
    QTest::newRow("M") << Qt::Key_M << Qt::KeyboardModifiers() << false << true << false;
    QTest::newRow("Shift+M, Caps Lock") << Qt::Key_M << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << true << false;
    QTest::newRow("M held down, repeating") << Qt::Key_M << Qt::KeyboardModifiers() << true << false << false;
    QTest::newRow("Ctrl+M") << Qt::Key_M << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false << true;
    QTest::newRow("Alt+M") << Qt::Key_M << Qt::KeyboardModifiers(Qt::AltModifier) << false << false << true;
    QTest::newRow("N") << Qt::Key_N << Qt::KeyboardModifiers() << false << false << true;
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << false << false << true;
  }
  void keyPress() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, toggles);
    QFETCH(bool, reachesTheWindow);
    RecordingSound sound;
    MuteKey muteKey(sound, false);
    // A filter on the application sees an event before the widget it is sent to, which is how a
    // key can be kept from the button.
    qApp->installEventFilter(&muteKey);
    Window shown("The Game!");
    HeardAnnouncements heard;

    // Built by hand because QTest::keyClick cannot mark a press as a repeat. sendEvent returns
    // once the event is handled, so the sound can be checked directly after it.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(shown.button, &press);
    // The sound starts on, so after one press muted equals toggles.
    QCOMPARE(sound.muted, toggles);
    QTRY_COMPARE(heard.Texts(), toggles ? QStringList{"Sound off"} : QStringList{});
    QCOMPARE(shown.button->keys, reachesTheWindow ? 1 : 0);
    QVERIFY(sound.played.empty());  // the key plays nothing itself
    qApp->removeEventFilter(&muteKey);
  }

  // Off in one window, on again in another, off in the first; each said in its own window.
  void togglesInEveryWindow() {
    RecordingSound sound;
    MuteKey muteKey(sound, false);
    qApp->installEventFilter(&muteKey);
    Window menu("The Game!"), match("Versus CP!");
    HeardAnnouncements heard;

    QTest::keyClick(menu.button, Qt::Key_M);
    QVERIFY(sound.muted);
    // Each announcement is awaited before the next key, so the texts and windows compared at the
    // end have a fixed order.
    QTRY_COMPARE(heard.Texts().size(), 1);
    QTest::keyClick(match.button, Qt::Key_M);
    QVERIFY(!sound.muted);
    QTRY_COMPARE(heard.Texts().size(), 2);
    // Sent to the window itself, not its button: the key works whichever widget receives it.
    QTest::keyClick(&menu.window, Qt::Key_M);
    QVERIFY(sound.muted);

    QTRY_COMPARE(heard.Texts(), (QStringList{"Sound off", "Sound on", "Sound off"}));
    QCOMPARE(heard.Windows(), (QStringList{"The Game!", "Versus CP!", "The Game!"}));
    qApp->removeEventFilter(&muteKey);
  }
};

QTEST_MAIN(MuteKeyTest)
#include "test_platform_mute_key.moc"
