// What the game tells a screen reader as the player moves between the pages of its one window:
// a page that is not shown says nothing and takes nothing, and tells on the player's return,
// once, what happened on it meanwhile; its announcements keep up with the play.

#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

#include "announcer.h"
#include "heard.h"
#include "shell_fixture.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

// The control of the first closed box of the page, by the box's canonical order.
QString FirstClosedBox(const MatchPage& page, const QString& stem) {
  for (BoxId box : kAllBoxes) {
    if (!page.GameBoard().IsOpen(box)) return stem + QString::fromUtf8(BoxName(box).data(), BoxName(box).size());
  }
  return {};
}

}  // namespace

class ShellSpeechTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fx = std::make_unique<ShellFixture>(); }
  void cleanup() { EndFixture(fx); }

  // The pages of text are dialogs to a screen reader, which reads a dialog's text with its title;
  // the others are windows, whose title alone it reads.
  void pagesOfTextAreReadAsDialogs() {
    const QStringList dialogs{"frmhelp", "frmhelp2", "Frmleaving", "frmleaving2", "frmcredits"};
    for (const QString& name : kAllWindows) {
      Page& page = fx->game.Windows().Get(name.toStdString());
      const QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(&page);
      const bool dialog = dialogs.contains(name);
      QVERIFY2(screen->role() == (dialog ? QAccessible::Dialog : QAccessible::Window), qPrintable(name));
      QCOMPARE(screen->text(QAccessible::Description).isEmpty(), !dialog);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(fx->Find("Frmleaving"))->text(QAccessible::Description),
             QString("Are you sure you want to go?"));
    QCOMPARE(QAccessible::queryAccessibleInterface(fx->Find("frmleaving2"))->text(QAccessible::Description),
             QString("Well then, see you later!"));
    // The items list names each item before what it does, as the picture beside it shows it.
    QCOMPARE(QAccessible::queryAccessibleInterface(fx->Find("frmhelp2"))->text(QAccessible::Description),
             QString("The Different Items of the Game! Star: -Worth 5 points. POW: -You get three points, opponent "
                     "loses 2. Smile: -Worth 1 point. Eye: -You lose 2 points. Skull: -You lose 3 Points. Closed box: "
                     "-Something can be found inside, but what...? Goomba: -Completely worthless, it does nothing!"));
    QCOMPARE(fx->Find("frmhelp2")->Label("lblstar")->text(), QString("-Worth 5 points."));  // as the screen shows it
  }

  // "Return to Menu" inside the computer's pause at the last pick of a game: the answer ends the
  // game on the page left, which says nothing over the menu and takes no focus from it.
  void leavingDuringThePauseTellsTheAnswerOnReturn() {
    QVERIFY(fx->Play({"start", "cmd1P"}));
    MatchPage* versus = fx->Match("Frm1P");
    for (int pick = 0; pick < 4; ++pick) QVERIFY(fx->Play({FirstClosedBox(*versus, "img1P")}));
    HeardAnnouncements heard;
    QStringList heardBeforeTheMenu;
    fx->fake.time.After(0.3, [&] {
      (void)fx->Play({"cmdleave1P"});
      heardBeforeTheMenu = heard.Take();
    });
    fx->fake.time.Advance(Announcements::kSpacing);
    QVERIFY(fx->Play({FirstClosedBox(*versus, "img1P")}));
    QCOMPARE(heardBeforeTheMenu.size(), 1);  // the player's own opening
    QCOMPARE(fx->Visible(), QString("Frmmenu"));
    // The answer was made on the page left, and ended the game there.
    QCOMPARE(FirstClosedBox(*versus, "img1P"), QString());
    QVERIFY(!versus->Label("lblvictor1P")->text().isEmpty());
    const QStringList ended = fx->State("Frm1P");

    // Nothing is said over the menu, and the menu keeps the focus.
    fx->fake.time.Advance(5);
    Announcements::Of(*versus).SpeakDue();
    QCOMPARE(heard.Texts(), QStringList{});
    Page* menu = fx->Find("Frmmenu");
    QCOMPARE(fx->game.Windows().Window().focusWidget(), menu->Button("cmd1P"));

    // Return on the menu does what its focused button does: back to the game as it ended.
    QVERIFY(fx->Play({"key Return"}));
    QCOMPARE(fx->Visible(), QString("Frm1P"));
    QCOMPARE(fx->State("Frm1P"), ended);
    // Told once the page and its focus have been heard.
    QCOMPARE(heard.Texts().size(), 1);
    static const QRegularExpression told(
        "^CPU opened box (10|[1-9]): \\w+\\. Player 1: -?\\d+, CPU: -?\\d+\\. (Player 1 Wins!|CP Wins!|Tie!) "
        "Totals: Player 1: [01], CPU: [01]\\.$");
    QVERIFY2(told.match(heard.Texts().first()).hasMatch(), qPrintable(heard.Texts().first()));
    QCOMPARE(heard.Windows().last(), QString("Versus CP!"));

    // Told once.
    heard.Take();
    QVERIFY(fx->Play({"cmdleave1P", "cmd1P"}));
    fx->fake.time.Advance(5);
    Announcements::Of(*versus).SpeakDue();
    QCOMPARE(heard.Texts(), QStringList{});
  }

  // 200 openings typed faster than they can be told, then Escape: every opening is heard within
  // about a second of its key, or dropped with its game by "Again?"; nothing after the menu.
  void quickOpeningsKeepUpAndStopAtTheMenu() {
    QVERIFY(fx->Play({"start", "cmd2P"}));
    MatchPage* page = fx->Match("Frm2P");
    HeardAnnouncements heard;
    std::map<int, double> pressedAt;  // place: when its key was pressed, in this game
    double latest = 0;
    const auto listen = [&] {
      static const QRegularExpression opening("opens box (10|[1-9]):");
      for (const QString& text : heard.Take()) {
        for (const QRegularExpressionMatch& match : opening.globalMatch(text)) {
          const int place = match.captured(1).toInt();
          QVERIFY2(pressedAt.count(place) == 1, qPrintable(text));
          latest = std::max(latest, fx->fake.time.Seconds() - pressedAt[place]);
        }
      }
    };
    for (int opening = 0; opening < 200; ++opening) {
      const int place = opening % 10 + 1;
      if (place == 1) pressedAt.clear();
      pressedAt[place] = fx->fake.time.Seconds();
      QVERIFY(fx->Play({QString("key %1").arg(place % 10)}));
      listen();
      fx->fake.time.Advance(0.05);
      Announcements::Of(*page).SpeakDue();
      listen();
      if (place == 10) {
        QVERIFY(!page->Button("cmdagain2P")->isHidden());
        if (opening < 199) QVERIFY(fx->Play({"key Return"}));  // "Again?" has the focus
      }
    }
    QVERIFY(latest <= Announcements::kMostBehind);
    QVERIFY(fx->Play({"key Escape"}));
    QCOMPARE(fx->Visible(), QString("Frmmenu"));
    for (int tick = 0; tick < 20; ++tick) {
      fx->fake.time.Advance(Announcements::kSpacing);
      Announcements::Of(*page).SpeakDue();
    }
    QCOMPARE(heard.Texts(), QStringList{});
  }

 private:
  std::unique_ptr<ShellFixture> fx;
};

QTEST_MAIN(ShellSpeechTest)
#include "test_shell_speech.moc"
