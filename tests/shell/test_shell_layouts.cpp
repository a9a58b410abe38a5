// The eight windows around the game as the player sees them: titles, controls, texts, fonts and
// keyboard order; and every name the code uses found in its window's layout.

#include <QtTest>

#include "match_layouts.h"
#include "navigation.h"
#include "shell_fixture.h"
#include "shell_layouts.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

// Checks built pages against a hand-written table of looks, then checks the names that tie the
// layouts, the navigation graph and the match roles together. The table feeds a data-driven test
// one row per window, and that test makes each page through a fresh fixture without showing it.
// The name checks work on the layout descriptions alone and build no window, so they collect
// problems as strings and expect an empty list. The last test measures one long paragraph against
// the label that holds it.
enum class Kind { label, button, image };

struct ControlLook {
  const char* name;
  Kind kind;
  const char* text = nullptr;    // nullptr: not checked here
  const char* face = nullptr;    // nullptr: the window's default font
  // Read only when face is given; a row without a face is held to kDefaultPoints whatever stands
  // here.
  double points = 0;
  bool underline = false;
};

// The controls must be complete, since an extra or absent direct child fails the test, but their
// order is free. The order of focus counts.
struct WindowLook {
  const char* name;
  const char* title;
  std::vector<ControlLook> controls;
  QStringList focus;  // the buttons in keyboard order, from the first
};

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kDefaultFace = "Liberation Sans";
constexpr double kDefaultPoints = 8.25;

const std::vector<WindowLook>& Looks() {
  using K = Kind;
  // Built on the first call and kept until the program ends, so a row's index means the same
  // window in the data function and in the test, and references into the table stay valid.
  static const std::vector<WindowLook> looks{
      {"Frmflash1",
       "Inc.",
       {{"imgcorvalen", K::image},
        {"lblflash1", K::label, "Corvalen", kTimes, 27.75}},
       {}},
      {"frmflash2", "Welcome to...", {{"lblflash2", K::label, "Presents...", kTimes, 14.25}}, {}},
      {"Frmmenu",
       "The Game!",
       {{"lblmain", K::label, "The Brambix Game!", kTimes, 20.25, true},
        {"cmd1P", K::button, "1 Player", kTimes, 18},
        {"cmd2P", K::button, "2 Player", kTimes, 18},
        {"Image2", K::image},
        {"Image1", K::image},
        {"cmdhelp", K::button, "Help"},
        {"cmdexit", K::button, "Exit"}},
       {"cmd1P", "cmd2P", "cmdexit", "cmdhelp"}},
      {"frmhelp",
       "Instructions",
       {{"lblhelp", K::label, "How to play the game", kTimes, 12},
        {"lblhelp0", K::label,
         "-To select a box, simply left-click on the box, and your item will appear on the right side of the "
         "screen."},
        {"lblhelp1", K::label,
         "-After you have selected your box, it is player 2's turn to select.  If you are playing 1 Player, the "
         "computer will select it's own box automatically."},
        {"lblhelp2", K::label,
         "-Whomever has the most points when all the boxes are selected wins.  Click on again to play again, or "
         "reset to delete all records of your playtime (the computer will automatically delete all records when "
         "you exit."},
        {"cmdleavehelp", K::button, "Leave"},
        {"cmdnexthelp", K::button, "Next"}},
       {"cmdnexthelp", "cmdleavehelp"}},
      {"frmhelp2",
       "Items",
       {{"lblitems", K::label, "The Different Items of the Game!", kTimes, 18},
        {"Image1", K::image},
        {"lblstar", K::label, "-Worth 5 points."},
        {"lblpow", K::label, "-You get three points, opponent loses 2."},
        {"lblsmile", K::label, "-Worth 1 point."},
        {"lbleye", K::label, "-You lose 2 points."},
        {"lblskull", K::label, "-You lose 3 Points."},
        {"lblbox", K::label, "-Something can be found inside, but what...?"},
        {"lblgoomba", K::label, "-Completely worthless, it does nothing!"},
        {"cmdbackto", K::button, "Back"},
        {"cmdtomenu", K::button, "Leave"}},
       {"cmdbackto", "cmdtomenu"}},
      {"Frmleaving",
       "So soon?",
       {{"lblsosoon", K::label, "Are you sure you want to go?", kTimes, 24},
        {"cmdyes", K::button, "Yes", kTimes, 20.25},
        {"cmdno", K::button, "No", kTimes, 14.25}},
       {"cmdyes", "cmdno"}},
      {"frmleaving2",
       "Goodbye!",
       {{"lblleaving2", K::label, "Well then, see you later!", kTimes, 27.75}},
       {}},
      {"frmcredits",
       "Credits!",
       {{"lblthanks", K::label, "Thanks go out to...", kTimes, 12},
        {"lblcredits", K::label},
        {"cmdend", K::button, "The End!"}},
       {"cmdend"}},
  };
  return looks;
}

// The cast goes by the widget's real class and gives null for a null widget, so a control that was
// not found answers false here instead of being dereferenced.
bool IsKind(const QWidget* widget, Kind kind) {
  switch (kind) {
    case Kind::label: return qobject_cast<const QLabel*>(widget) != nullptr;
    case Kind::button: return qobject_cast<const QPushButton*>(widget) != nullptr;
    case Kind::image: return qobject_cast<const PictureImage*>(widget) != nullptr;
  }
  return false;
}

// Labels and buttons keep their text in unrelated classes, hence the two casts; any other widget
// gives an empty string.
QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
  return {};
}

}  // namespace

class ShellLayoutsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowLooksAsLaidOut_data() {
    QTest::addColumn<int>("look");
    // The row carries just the index, as an int needs no metatype registration where a WindowLook
    // would. The window's name as row name tells which one failed.
    for (std::size_t i = 0; i < Looks().size(); ++i) QTest::newRow(Looks()[i].name) << static_cast<int>(i);
  }

  void everyWindowLooksAsLaidOut() {
    QFETCH(int, look);
    const WindowLook& expected = Looks()[static_cast<std::size_t>(look)];
    ShellFixture fx;
    // Made the way the game makes it, without showing it.
    const Page& window = fx.game.Windows().Get(expected.name);

    QCOMPARE(window.objectName(), expected.name);
    QCOMPARE(window.windowTitle(), expected.title);
    // One place and size holds for every row, which is why the table has no column for it.
    QCOMPARE(window.geometry(), QRect(84, 103, 459, 406));

    QStringList names, expectedNames;
    // Widgets nested inside a control are left out. A direct child without a name would add an
    // empty string and fail the comparison below.
    for (const QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      names << control->objectName();
    }
    for (const ControlLook& control : expected.controls) expectedNames << control.name;
    // Children come in the order they were added, the table in its own, so both are sorted.
    // Duplicates survive sorting, so a control made twice is still noticed.
    names.sort();
    expectedNames.sort();
    QCOMPARE(names, expectedNames);

    for (const ControlLook& control : expected.controls) {
      const QWidget* widget = window.findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
      const QString where = QString("%1.%2").arg(expected.name, control.name);
      // Must come before the widget is used: it also stops the test when findChild returned null.
      QVERIFY2(IsKind(widget, control.kind), qPrintable(where));
      // The window is never shown, so isVisible() would be false for everything; this asks whether
      // the control would appear if the window did.
      QVERIFY2(widget->isVisibleTo(&window), qPrintable(where));
      if (control.kind == Kind::image) continue;
      if (control.text != nullptr) QCOMPARE(TextOf(widget), control.text);
      const QFont font = widget->font();
      QCOMPARE(font.family(), control.face != nullptr ? control.face : kDefaultFace);
      // For example, cmd1P names a face and must have 18 points, while cmdhelp names none and must
      // have 8.25.
      QCOMPARE(font.pointSizeF(), control.face != nullptr ? control.points : kDefaultPoints);
      QCOMPARE(font.underline(), control.underline);
      QVERIFY2(!font.bold() && !font.italic(), qPrintable(where));
    }

    // The buttons in keyboard order, starting from the one that has the focus first.
    QStringList focus;
    // The focus chain is a ring, so the walk ends on coming back to the window. It also passes
    // widgets that are not buttons, which the cast filters out.
    for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain()) {
      if (qobject_cast<QPushButton*>(next) != nullptr) focus << next->objectName();
    }
    QCOMPARE(focus, expected.focus);
  }

  // Every window the navigation table names, every button it wires, every button of a focus
  // order or a key, and every control a match screen's roles name, found in its own layout.
  void everyNameTheCodeUsesIsInItsForm() {
    const auto shellForms = ShellForms();
    // Holds pointers to the layouts; the two match screens are added because the menu's buttons
    // lead to them.
    std::vector<const FormSpec*> forms(shellForms.begin(), shellForms.end());
    forms.push_back(&VersusComputerForm());
    forms.push_back(&TwoPlayerForm());
    const auto formOf = [&forms](std::string_view name) -> const FormSpec* {
      for (const FormSpec* form : forms) {
        if (form->name == name) return form;
      }
      return nullptr;
    };
    QCOMPARE(WiringProblems(NavigationGraph(), formOf), QStringList());

    QStringList missing;
    // Notes the failure and goes on, so one run lists every bad name as "form.control". A control
    // of the right name but the wrong kind counts as missing too.
    const auto expect = [&missing](const FormSpec& form, std::string_view name, ControlKind kind) {
      const ControlSpec* control = FindControl(form, name);
      if (control == nullptr || control->kind != kind) missing << ToQString(form.name) + "." + ToQString(name);
    };
    for (const FormSpec* form : forms) {
      for (std::string_view name : form->focusOrder) expect(*form, name, ControlKind::button);
      for (const KeySpec& key : form->keys) expect(*form, key.button, ControlKind::button);
    }
    // Each role name is looked up only in the form beside it, so the pairs must match by mode.
    const std::pair<const FormSpec&, const MatchRoles&> matches[]{{VersusComputerForm(), VersusComputerRoles()},
                                                                   {TwoPlayerForm(), TwoPlayerRoles()}};
    for (const auto& [form, roles] : matches) {
      for (std::string_view name : {roles.score[0], roles.score[1], roles.total[0], roles.total[1], roles.turn,
                                    roles.result}) {
        expect(form, name, ControlKind::label);
      }
      for (std::string_view name : {roles.again, roles.reset, roles.leave}) expect(form, name, ControlKind::button);
      expect(form, roles.reveal, ControlKind::image);
      for (BoxId box : kAllBoxes) expect(form, BoxControlName(roles, box), ControlKind::box);
    }
    QCOMPARE(missing, QStringList());
  }

  // A name the navigation table uses and no layout has is reported by name.
  void anUnknownNameIsReportedByName() {
    // One route with two mistakes: a button the menu lacks and a target window the lookup doesn't
    // know. Exactly two problems are expected, the button's first.
    const std::vector<Route> graph{{"Frmmenu", "cmdnone", {{StepKind::show, "Frmnowhere"}}}};
    const FormSpec* menu = ShellForms()[2];
    // The index above depends on the order of ShellForms(); if that changes, the test stops here.
    QCOMPARE(menu->name, "Frmmenu");
    const auto formOf = [menu](std::string_view name) { return name == menu->name ? menu : nullptr; };
    const QStringList problems = WiringProblems(graph, formOf);
    QCOMPARE(problems.size(), 2);
    QVERIFY2(problems[0].contains("cmdnone"), qPrintable(problems[0]));
    QVERIFY2(problems[1].contains("Frmnowhere"), qPrintable(problems[1]));
  }

  void thankYouParagraphFillsItsLabel() {
    ShellFixture fx;
    const QLabel* credits = fx.game.Windows().Get("frmcredits").Label("lblcredits");
    QVERIFY(credits != nullptr);
    const QString text = credits->text();
    QCOMPARE_GE(text.size(), 740);
    QCOMPARE_LE(text.size(), 840);
    QVERIFY(!text.contains('\n'));
    // Measured in the font the label is really drawn in.
    QCOMPARE(QFontInfo(credits->font()).family(), kDefaultFace);

    const QFontMetrics metrics(credits->font());
    // The width is the label's, which sets where lines break; the height is a hundredfold, so the
    // text has ample room and its full height can be compared.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, credits->width(), 100 * credits->height()),
                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // Printed before the checks, so the measurements are in the log even when one fails.
    qInfo("thank-you paragraph: %d characters, %d x %d pixels wrapped in a label of %d x %d", int(text.size()),
          wrapped.width(), wrapped.height(), credits->width(), credits->height());
    // Wrapping breaks between words only, so a single word wider than the label would show up
    // here.
    QCOMPARE_LE(wrapped.width(), credits->width());
    QCOMPARE_LE(wrapped.height(), credits->height());
    // The text must also fill the label: at a height of 200 pixels, it would have to take between
    // 160 and 200.
    QCOMPARE_GE(wrapped.height(), 0.8 * credits->height());
    // The label itself agrees that all of it fits.
    QCOMPARE_LE(credits->heightForWidth(credits->width()), credits->height());
  }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ShellLayoutsTest)
#include "test_shell_layouts.moc"
