#pragma once
// A whole game on fake time, sounds and pictures. It clicks the way a player does, keeps a log
// of every window shown and every sound started, and checks after each click that exactly one
// window is on screen.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "fake_services.h"
#include "window_state.h"
#include "game.h"
#include "match_page.h"
#include "program_filters.h"

namespace brambix::testing {

inline const QStringList kAllWindows{"Frmflash1", "frmflash2", "Frmmenu",     "Frm1P",       "Frm2P",
                                     "frmhelp",   "frmhelp2",  "Frmleaving",  "frmleaving2", "frmcredits"};

struct Shown {
  QString window;
  double at;  // seconds of fake time since the fixture was made
};

struct Heard {
  QString sound;  // "level.wav sync on Frmmenu": file, mode and the window on screen as it starts
  double at;
};

class ShellFixture {
 public:
  ShellFixture() {
    Pages& windows = game.Windows();
    windows.onCreated = [this, wire = windows.onCreated](std::string_view name, Page& window) {
      created << window.objectName();
      // Connected ahead of the game's own routes, so a showing is logged before its Activate runs on.
      QObject::connect(&window, &Page::activated, &window,
                       [this, &window] { shown.push_back({window.objectName(), Elapsed()}); });
      wire(name, window);
    };
    // However the close came (the frame, Ctrl+Q), the screen the window showed then.
    QObject::connect(&windows.Window(), &MainWindow::closeRequested, &windows.Window(),
                     [this] { closed = game.Windows().Window().CurrentPage(); });
    fake.sound.onPlay = [this](const PlayedSound& played) {
      const char* mode = played.mode == SoundMode::sync ? "sync" : "async";
      heard.push_back({QString("%1 %2 on %3").arg(QString::fromStdString(played.file), mode, Visible()), Elapsed()});
    };
  }

  FakeServices fake;
  // The game's program-wide keys and double-click guard, as the program installs them.
  const ProgramFilters filters{fake.sound, false};
  Game game{fake.services};
  const double startedAt = fake.time.Seconds();

  QStringList created;        // windows in the order they were made
  std::vector<Shown> shown;   // every showing, in order
  std::vector<Heard> heard;   // every sound started, in order
  QStringList problems;       // what went wrong inside a pause, where a test cannot stop
  Page* closed = nullptr;  // the screen shown when the window was last asked to close

  double Elapsed() const { return fake.time.Seconds() - startedAt; }
  bool Ending() const { return fake.lifetime.Ending(); }
  Page* Find(const QString& name) const { return game.Windows().Find(name.toStdString()); }
  MatchPage* Match(const QString& name) const { return dynamic_cast<MatchPage*>(Find(name)); }

  // The name of the one visible window, else "(none)" or "(several)".
  QString Visible() const {
    const int count = PagesShown(game.Windows().Window());
    if (count != 1) return count == 0 ? "(none)" : "(several)";
    return game.Windows().Window().CurrentPage()->objectName();
  }

  QStringList ShownSince(std::size_t from) const {
    QStringList names;
    for (std::size_t i = from; i < shown.size(); ++i) names << shown[i].window;
    return names;
  }
  QStringList HeardSince(std::size_t from) const {
    QStringList sounds;
    for (std::size_t i = from; i < heard.size(); ++i) sounds << heard[i].sound;
    return sounds;
  }

  // A left click on a control of the visible window, or "key F1", "key Ctrl+Q": that key pressed
  // where the keyboard's keys go (the focused button, which hands on what it does not use to its
  // window); then exactly one window must be visible.
  [[nodiscard]] bool Click(const QString& control) {
    Page* window = game.Windows().Window().CurrentPage();
    if (window == nullptr) return Problem("no single window on screen to click " + control + " on");
    if (control.startsWith("key ")) {
      const QKeySequence key = QKeySequence::fromString(control.mid(4));
      if (key.isEmpty()) return Problem("no key " + control);
      QWidget* focused = window->focusWidget();
      QTest::keyClick(focused != nullptr ? focused : window, key[0].key(), key[0].keyboardModifiers());
      fake.time.Run();
      return CheckOneVisible("after " + control + " on " + window->objectName());
    }
    QWidget* widget = VisibleControl(control);
    if (widget == nullptr) return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    fake.time.Run();
    return CheckOneVisible("after " + window->objectName() + "." + control);
  }

  // How Qt hands a widget the second press of a double click: a double-click event alone, or a
  // press and then a double-click event.
  enum class SecondPress { doubleClickEvent, pressThenDoubleClickEvent };

  // A double click as the window system sends it: two clicks `apart` ms apart (by the events'
  // timestamps) at one point of the screen, `at` within `control` of the visible window. Each
  // press goes to whatever widget stands there at that moment, its release to the same widget.
  [[nodiscard]] bool DoubleClick(const QString& control, QPoint at, int apart, SecondPress second) {
    QWidget* first = VisibleControl(control);
    if (first == nullptr) return false;
    const QPoint global = first->mapToGlobal(at);
    const int start = QTest::lastMouseTimestamp + 1000;
    SendMouse(first, QEvent::MouseButtonPress, global, start);
    SendMouse(first, QEvent::MouseButtonRelease, global, start + 50);
    Page* now = game.Windows().Window().CurrentPage();
    if (now == nullptr) return Problem("no single window on screen after the first click on " + control);
    QWidget* target = now->childAt(now->mapFromGlobal(global));
    if (target == nullptr) target = now;
    if (second == SecondPress::pressThenDoubleClickEvent) {
      SendMouse(target, QEvent::MouseButtonPress, global, start + apart);
    }
    SendMouse(target, QEvent::MouseButtonDblClick, global, start + apart);
    SendMouse(target, QEvent::MouseButtonRelease, global, start + apart + 50);
    // QTest's own clicks come later than these.
    QTest::lastMouseTimestamp = start + apart + 1000;
    fake.time.Run();
    return CheckOneVisible("after a double click on " + control);
  }

  // Closes the game's window by its frame, showing the visible screen.
  [[nodiscard]] bool CloseVisible() {
    Page* window = game.Windows().Window().CurrentPage();
    if (window == nullptr) return Problem("no single window on screen to close");
    game.Windows().Window().close();
    return CheckOneVisible("after closing " + window->objectName());
  }

  // Steps, in order: "start" starts the game and returns with the menu up, "close" closes the
  // visible window by its frame, "at 1.5 cmdyes" schedules a step 1.5 s of fake time from now
  // (it runs if something waits until that moment), anything else is a control to click. After
  // each, fake time runs until nothing waits any more.
  [[nodiscard]] bool Play(const QStringList& steps) {
    for (const QString& step : steps) {
      if (step.startsWith("at ")) {
        const QString action = step.section(' ', 2);
        fake.time.After(step.section(' ', 1, 1).toDouble(), [this, action] { (void)Play({action}); });
      } else if (step == "start") {
        game.Start();
        fake.time.Run();
        if (!CheckOneVisible("after the start")) return false;
      } else if (step == "close") {
        if (!CloseVisible()) return false;
      } else if (!Click(step)) {
        return false;
      }
    }
    return true;
  }

  // What a window shows: each control's text, visibility, picture, place and whether it reacts.
  QStringList State(const QString& name) const {
    const Page* window = Find(name);
    if (window == nullptr) return {name + " not made"};
    return ControlStates(*window, name + ".");
  }
  QStringList StateOfAll() const {
    QStringList state;
    for (const QString& name : kAllWindows) state << State(name);
    return state;
  }

 private:
  QWidget* VisibleControl(const QString& control) {
    Page* window = game.Windows().Window().CurrentPage();
    if (window == nullptr) {
      Problem("no single window on screen to click " + control + " on");
      return nullptr;
    }
    auto* widget = window->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    if (widget == nullptr || !widget->isVisible()) {
      Problem(window->objectName() + " shows no " + control);
      return nullptr;
    }
    return widget;
  }
  static void SendMouse(QWidget* widget, QEvent::Type type, QPoint global, int timestamp) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, held,
                      Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(timestamp));
    QApplication::sendEvent(widget, &event);
  }
  // One screen shown, in the game's one window, the only window on the screen.
  bool CheckOneVisible(const QString& when) {
    const int count = PagesShown(game.Windows().Window());
    if (count != 1) return Problem(QString("%1 windows visible %2").arg(count).arg(when));
    int windows = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) windows += widget->isVisible() ? 1 : 0;
    if (windows != 1 || game.Windows().Window().CurrentPage()->window() != &game.Windows().Window()) {
      return Problem(QString("%1 top-level windows visible %2, the screen shown in %3")
                         .arg(windows)
                         .arg(when, game.Windows().Window().CurrentPage()->window()->objectName()));
    }
    return true;
  }
  bool Problem(const QString& what) {
    problems << what;
    return false;
  }
};

// Ends a test's fixture, and fails the test if the game broke one of its rules on the way.
inline void EndFixture(std::unique_ptr<ShellFixture>& fx) {
  const QStringList problems = fx->problems;
  fx.reset();
  QCOMPARE(problems, QStringList());
}

}  // namespace brambix::testing
