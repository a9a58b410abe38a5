// The game by keyboard: where the focus is as each page is shown and after each key, what
// Return and Space do on the board and after a game, and the focus frame a keyboard player sees.

#include <QRegularExpression>
#include <QTest>

#include "focus_frame.h"
#include "shell_fixture.h"
#include "translations.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

QString PlaceOf(const QWidget& box);

// The focused control of the page on screen: a button by its name, a box by its place ("Box 3").
QString Focused(const ShellFixture& fx) {
  const Page* page = fx.game.Windows().Window().CurrentPage();
  const QWidget* focused = page != nullptr ? page->focusWidget() : nullptr;
  if (focused == nullptr) return "(none)";
  if (qobject_cast<const BoxButton*>(focused) != nullptr) return PlaceOf(*focused);
  return focused->objectName();
}

// "Box 3": a box by the place its name gives, in any language.
QString PlaceOf(const QWidget& box) {
  static const QRegularExpression number("[0-9]+");
  return "Box " + number.match(box.accessibleName()).captured();
}

// The places of the open boxes.
QStringList OpenPlaces(const Page& page) {
  QStringList open;
  for (const BoxButton* box : page.findChildren<BoxButton*>()) {
    if (!box->isEnabled()) open << PlaceOf(*box);
  }
  open.sort();
  return open;
}

QStringList Keys(const QString& keys) {
  QStringList steps;
  for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) steps << "key " + key;
  return steps;
}

// Every box of the page opened by Return, the focus going on along the board after each.
QStringList ReturnOnEveryBox(int presses) { return Keys(QString("Return ").repeated(presses)); }

QStringList Totals(const ShellFixture& fx, const QString& page) {
  const char* names[2][2] = {{"lbl1Ptotal", "lblCPtotal"}, {"lbl2P1Ptotal", "lbl2Ptotal"}};
  const int which = page == "Frm1P" ? 0 : 1;
  return {fx.Find(page)->Label(names[which][0])->text(), fx.Find(page)->Label(names[which][1])->text()};
}

}  // namespace

class KeyboardFocusTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { fx = std::make_unique<ShellFixture>(); }
  void cleanup() {
    EndFixture(fx);
    translations_.reset();
  }

  // From the menu, the way to a page, then keys: the control focused after them.
  void focusGoesWhereTheKeysSay_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focused");
    const QStringList versus{"cmd1P"};
    const QStringList two{"cmd2P"};
    const auto row = [](const char* name, const QString& language, const QStringList& way, const QString& keys,
                        const QString& focused) { QTest::newRow(name) << language << (way + Keys(keys)) << focused; };
    // The menu's buttons: 1 Player and 2 Player side by side, Help below between them, Exit at
    // the lower right. Tab keeps the menu's own order.
    row("menu: first focus", "en", {}, "", "cmd1P");
    row("menu: Right", "en", {}, "Right", "cmd2P");
    row("menu: Down", "en", {}, "Down", "cmdhelp");
    row("menu: Down, Right", "en", {}, "Down Right", "cmdexit");
    row("menu: Right, Down", "en", {}, "Right Down", "cmdexit");
    row("menu: Exit, Up", "en", {}, "Right Down Up", "cmd2P");
    row("menu: Help, Up", "en", {}, "Down Up", "cmd1P");
    row("menu: nothing left of 1 Player", "en", {}, "Left", "cmd1P");
    row("menu: Tab, Tab", "en", {}, "Tab Tab", "cmdexit");
    // The board: two rows of five, places 1 to 5 above 6 to 10, the buttons below.
    for (const auto& [page, name] : {std::pair{versus, "Versus CP!"}, std::pair{two, "1 on 1!"}}) {
      const QByteArray p(name);
      const auto at = [&](const char* what) { return (p + ": " + what); };
      row(at("shown"), "en", page, "", "Box 1");
      row(at("Right"), "en", page, "Right", "Box 2");
      row(at("Right to the row's end"), "en", page, "Right Right Right Right Right", "Box 5");
      row(at("Down"), "en", page, "Down", "Box 6");
      row(at("Down, Right"), "en", page, "Down Right", "Box 7");
      row(at("End"), "en", page, "End", "Box 5");
      row(at("Down, End, Home"), "en", page, "Down End Home", "Box 6");
      row(at("Down, End, Up"), "en", page, "Down End Up", "Box 5");
      row(at("nothing left of Box 1"), "en", page, "Left", "Box 1");
      row(at("Right past an open box"), "en", page, "Return Home Right", "Box 3");
      row(at("Return opens, the focus goes on"), "en", page, "Return", "Box 2");
      row(at("Space opens, the focus goes on"), "en", page, "Space", "Box 2");
      // Hebrew reads right to left: place 1 is at the right of the upper row.
      row(at("Hebrew: Left"), "he", page, "Left", "Box 2");
      row(at("Hebrew: nothing right of Box 1"), "he", page, "Right", "Box 1");
      row(at("Hebrew: End"), "he", page, "End", "Box 5");
      row(at("Hebrew: Down, Left"), "he", page, "Down Left", "Box 7");
    }
    row("Versus CP!: Tab to Reset", "en", versus, "Tab", "cmdreset1P");
    row("Versus CP!: Shift+Tab to Return to Menu", "en", versus, "Shift+Tab", "cmdleave1P");
    row("Versus CP!: Tab round to the board", "en", versus, "Tab Tab Tab", "Box 1");
    row("Versus CP!: Down to Return to Menu", "en", versus, "Down Down", "cmdleave1P");
    row("Versus CP!: Right along the buttons", "en", versus, "Down Down Right", "cmdreset1P");
    row("Versus CP!: Up from Reset to the board", "en", versus, "Tab Up", "Box 10");
    row("1 on 1!: Tab to Return to Menu", "en", two, "Tab", "cmdleave2P");
    row("1 on 1!: Tab, Tab to Reset", "en", two, "Tab Tab", "cmdreset2P");
    // Reset, reached by the player, clears; the board has the focus again.
    row("Versus CP!: after Reset", "en", versus, "Return Tab Return", "Box 1");
    row("1 on 1!: after Reset", "en", two, "Return Tab Tab Return", "Box 1");
    // Back at a match: on its board, wherever the focus was when it was left.
    row("Versus CP!: shown again", "en", versus + QStringList{"cmdleave1P", "cmd1P"}, "", "Box 1");
    row("Versus CP!: shown again after Escape", "en", versus, "Tab Escape Return", "Box 1");
  }
  void focusGoesWhereTheKeysSay() {
    QFETCH(QString, language);
    QFETCH(QStringList, steps);
    QFETCH(QString, focused);
    if (language != "en") Speak(language);
    QVERIFY(fx->Play(QStringList{"start"} + steps));
    QCOMPARE(Focused(*fx), focused);
  }

  // Return on the board opens the focused box as a click would; a held key opens one.
  void returnOpensTheFocusedBoxOnce() {
    QVERIFY(fx->Play({"start", "cmd2P", "key Right", "key Down"}));
    Page& page = *fx->Find("Frm2P");
    QTest::keyPress(page.focusWidget(), Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, true);
      QApplication::sendEvent(page.focusWidget(), &repeat);
    }
    QTest::keyRelease(page.focusWidget(), Qt::Key_Return);
    QCOMPARE(OpenPlaces(page), QStringList{"Box 7"});
    QCOMPARE(Focused(*fx), QString("Box 8"));
  }

  // A game played to its end by Return alone: "Again?" has the focus, and Return twice deals
  // again and opens a box of the new game, the totals kept; so after coming back to the match.
  void returnTwiceAfterAGameKeepsTheTotals_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("presses");  // the player's boxes in a game
    QTest::newRow("Versus CP!") << "cmd1P" << "Frm1P" << 5;
    QTest::newRow("1 on 1!") << "cmd2P" << "Frm2P" << 10;
  }
  void returnTwiceAfterAGameKeepsTheTotals() {
    QFETCH(QString, mode);
    QFETCH(QString, page);
    QFETCH(int, presses);
    QVERIFY(fx->Play(QStringList{"start", mode} + ReturnOnEveryBox(presses)));
    const QString again = page == "Frm1P" ? "cmdagain1P" : "cmdagain2P";
    QCOMPARE(OpenPlaces(*fx->Find(page)).size(), 10);
    QCOMPARE(Focused(*fx), again);
    const QStringList totals = Totals(*fx, page);
    QCOMPARE(totals[0].toInt() + totals[1].toInt(), 1);  // never a tie on these draws

    QVERIFY(fx->Play(Keys("Return Return")));
    QCOMPARE(Totals(*fx, page), totals);
    QCOMPARE(OpenPlaces(*fx->Find(page)).size(), page == "Frm1P" ? 2 : 1);
    QCOMPARE(Focused(*fx), QString("Box 2"));

    // Left at the end of a game and shown again: on "Again?", never on "Reset".
    QVERIFY(fx->Play(ReturnOnEveryBox(presses - 1) + Keys("Escape Return")));
    QCOMPARE(fx->Visible(), page);
    QCOMPARE(Focused(*fx), again);
    QVERIFY(fx->Play(Keys("Return Return")));
    QCOMPARE(Totals(*fx, page)[0].toInt() + Totals(*fx, page)[1].toInt(), 2);
  }

  // Ctrl+N presses "Again?" while it is shown, and nothing before.
  void controlNPlaysAgain() {
    QVERIFY(fx->Play({"start", "cmd2P", "key Ctrl+N"}));
    Page& page = *fx->Find("Frm2P");
    QCOMPARE(OpenPlaces(page), QStringList());
    QVERIFY(fx->Play(ReturnOnEveryBox(10) + QStringList{"cmdleave2P", "cmd2P", "key Ctrl+N"}));
    QCOMPARE(OpenPlaces(page), QStringList());
    QVERIFY(page.Button("cmdagain2P")->isHidden());
    QCOMPARE(Focused(*fx), QString("Box 1"));
  }

  // The frame shows on the focused control once the focus keys are used, and goes at a mouse
  // press: a mouse player sees every page as it always looked.
  void theFocusFrameShowsForKeys() {
    QVERIFY(fx->Play({"start", "cmd1P"}));
    Page& page = *fx->Find("Frm1P");
    QWidget* box = page.focusWidget();
    const QImage plain = box->grab().toImage();
    QVERIFY(!ShowsFocusFrame(*box));
    // A digit key opens its box by itself: no frame.
    QVERIFY(fx->Play(Keys("5")));
    QCOMPARE(page.focusWidget(), box);
    QVERIFY(!ShowsFocusFrame(*box));
    QVERIFY(fx->Play(Keys("Right Left")));
    QCOMPARE(page.focusWidget(), box);
    const QImage framed = box->grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 15), QPoint(1, 8), QPoint(14, 8)}) {
      QCOMPARE(framed.pixelColor(corner), kFocusFrameColour);
    }
    QCOMPARE(framed.pixelColor(8, 8), plain.pixelColor(8, 8));  // the picture inside unchanged
    QTest::mouseClick(page.Label("lbluser1P"), Qt::LeftButton);
    QCOMPARE(box->grab().toImage(), plain);
    // On a button as on a box.
    QVERIFY(fx->Play(Keys("Tab")));
    QCOMPARE(page.Button("cmdreset1P")->grab().toImage().pixelColor(1, 1), kFocusFrameColour);
  }

 private:
  void Speak(const QString& language) {
    translations_ = std::make_unique<Translations>(QStringList{language});
    fx = std::make_unique<ShellFixture>();  // its pages made in the language
  }

  std::unique_ptr<ShellFixture> fx;
  std::unique_ptr<Translations> translations_;
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
