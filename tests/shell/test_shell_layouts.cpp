// The eight windows around the game as the player sees them: titles, controls, places, texts,
// fonts and keyboard order, written out here from the window layouts.

#include <QtTest>

#include "shell_fixture.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

enum class Kind { label, button, image };

struct ControlLook {
  const char* name;
  Kind kind;
  int left, top, width, height;  // twips
  const char* text = nullptr;    // nullptr: not checked here
  const char* face = nullptr;    // nullptr: the window's default font
  double points = 0;
  bool underline = false;
};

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
  static const std::vector<WindowLook> looks{
      {"Frmflash1",
       "Inc.",
       {{"imgcorvalen", K::image, 2040, 840, 2820, 3750},
        {"lblflash1", K::label, 1200, 4800, 4455, 615, "Corvalen", kTimes, 27.75}},
       {}},
      {"frmflash2", "Welcome to...", {{"lblflash2", K::label, 2640, 2880, 1455, 375, "Presents...", kTimes, 14.25}}, {}},
      {"Frmmenu",
       "The Game!",
       {{"lblmain", K::label, 1680, 960, 3375, 495, "The Brambix Game!", kTimes, 20.25, true},
        {"cmd1P", K::button, 960, 1920, 1455, 435, "1 Player", kTimes, 18},
        {"cmd2P", K::button, 4080, 1920, 1575, 435, "2 Player", kTimes, 18},
        {"Image2", K::image, 3480, 2640, 480, 960},
        {"Image1", K::image, 2400, 3120, 480, 480},
        {"cmdhelp", K::button, 2640, 4320, 1215, 615, "Help"},
        {"cmdexit", K::button, 5280, 5160, 735, 255, "Exit"}},
       {"cmd1P", "cmd2P", "cmdexit", "cmdhelp"}},
      {"frmhelp",
       "Instructions",
       {{"lblhelp", K::label, 2280, 720, 2055, 375, "How to play the game", kTimes, 12},
        {"lblhelp0", K::label, 1440, 1440, 3975, 495,
         "-To select a box, simply left-click on the box, and your item will appear on the right side of the "
         "screen."},
        {"lblhelp1", K::label, 1440, 2160, 4095, 615,
         "-After you have selected your box, it is player 2's turn to select.  If you are playing 1 Player, the "
         "computer will select it's own box automatically."},
        {"lblhelp2", K::label, 1440, 3000, 4095, 855,
         "-Whomever has the most points when all the boxes are selected wins.  Click on again to play again, or "
         "reset to delete all records of your playtime (the computer will automatically delete all records when "
         "you exit."},
        {"cmdleavehelp", K::button, 480, 4920, 975, 255, "Leave"},
        {"cmdnexthelp", K::button, 5400, 4920, 975, 255, "Next"}},
       {"cmdnexthelp", "cmdleavehelp"}},
      {"frmhelp2",
       "Items",
       {{"lblitems", K::label, 1440, 240, 3495, 855, "The Different Items of the Game!", kTimes, 18},
        {"Image1", K::image, 1440, 1440, 270, 2565},
        {"lblstar", K::label, 1800, 1440, 3135, 255, "-Worth 5 points."},
        {"lblpow", K::label, 1800, 1800, 3135, 255, "-You get three points, opponent loses 2."},
        {"lblsmile", K::label, 1800, 2160, 3135, 255, "-Worth 1 point."},
        {"lbleye", K::label, 1800, 2520, 3135, 375, "-You lose 2 points."},
        {"lblskull", K::label, 1800, 3000, 3135, 255, "-You lose 3 Points."},
        {"lblbox", K::label, 1800, 3360, 3255, 255, "-Something can be found inside, but what...?"},
        {"lblgoomba", K::label, 1800, 3720, 3135, 255, "-Completely worthless, it does nothing!"},
        {"cmdbackto", K::button, 480, 4680, 975, 255, "Back"},
        {"cmdtomenu", K::button, 5280, 4680, 975, 255, "Leave"}},
       {"cmdbackto", "cmdtomenu"}},
      {"Frmleaving",
       "So soon?",
       {{"lblsosoon", K::label, 480, 1440, 5775, 735, "Are you sure you want to go?", kTimes, 24},
        {"cmdyes", K::button, 1680, 3480, 1335, 765, "Yes", kTimes, 20.25},
        {"cmdno", K::button, 3720, 3600, 975, 555, "No", kTimes, 14.25}},
       {"cmdyes", "cmdno"}},
      {"frmleaving2",
       "Goodbye!",
       {{"lblleaving2", K::label, 840, 2520, 5295, 735, "Well then, see you later!", kTimes, 27.75}},
       {}},
      {"frmcredits",
       "Credits!",
       {{"lblthanks", K::label, 2280, 1080, 1815, 375, "Thanks go out to...", kTimes, 12},
        {"lblcredits", K::label, 960, 1680, 4695, 2535},
        {"cmdend", K::button, 2520, 5160, 1575, 255, "The End!"}},
       {"cmdend"}},
  };
  return looks;
}

int Pixels(int twips) { return qRound(twips / 15.0); }

QRect Pixels(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

bool IsKind(const QWidget* widget, Kind kind) {
  switch (kind) {
    case Kind::label: return qobject_cast<const QLabel*>(widget) != nullptr;
    case Kind::button: return qobject_cast<const QPushButton*>(widget) != nullptr;
    case Kind::image: return qobject_cast<const PictureBox*>(widget) != nullptr;
  }
  return false;
}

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
    for (std::size_t i = 0; i < Looks().size(); ++i) QTest::newRow(Looks()[i].name) << static_cast<int>(i);
  }

  void everyWindowLooksAsLaidOut() {
    QFETCH(int, look);
    const WindowLook& expected = Looks()[static_cast<std::size_t>(look)];
    ShellFixture fx;
    // Made the way the game makes it, without showing it.
    const GameWindow& window = fx.game.Windows().Get(expected.name);

    QCOMPARE(window.objectName(), expected.name);
    QCOMPARE(window.windowTitle(), expected.title);
    QCOMPARE(window.geometry(), Pixels(1260, 1545, 6885, 6090));

    QStringList names, expectedNames;
    for (const QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      names << control->objectName();
    }
    for (const ControlLook& control : expected.controls) expectedNames << control.name;
    names.sort();
    expectedNames.sort();
    QCOMPARE(names, expectedNames);

    for (const ControlLook& control : expected.controls) {
      const QWidget* widget = window.findChild<QWidget*>(control.name, Qt::FindDirectChildrenOnly);
      const QString where = QString("%1.%2").arg(expected.name, control.name);
      QVERIFY2(IsKind(widget, control.kind), qPrintable(where));
      QVERIFY2(widget->isVisibleTo(&window), qPrintable(where));
      QCOMPARE(widget->geometry(), Pixels(control.left, control.top, control.width, control.height));
      if (control.kind == Kind::image) continue;
      if (control.text != nullptr) QCOMPARE(TextOf(widget), control.text);
      const QFont font = widget->font();
      QCOMPARE(font.family(), control.face != nullptr ? control.face : kDefaultFace);
      QCOMPARE(font.pointSizeF(), control.face != nullptr ? control.points : kDefaultPoints);
      QCOMPARE(font.underline(), control.underline);
      QVERIFY2(!font.bold() && !font.italic(), qPrintable(where));
    }

    // The buttons in keyboard order, starting from the one that has the focus first.
    QStringList focus;
    for (QWidget* next = window.nextInFocusChain(); next != &window; next = next->nextInFocusChain()) {
      if (qobject_cast<QPushButton*>(next) != nullptr) focus << next->objectName();
    }
    QCOMPARE(focus, expected.focus);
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
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, credits->width(), 100 * credits->height()),
                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    qInfo("thank-you paragraph: %d characters, %d x %d pixels wrapped in a label of %d x %d", int(text.size()),
          wrapped.width(), wrapped.height(), credits->width(), credits->height());
    QCOMPARE_LE(wrapped.width(), credits->width());
    QCOMPARE_LE(wrapped.height(), credits->height());
    QCOMPARE_GE(wrapped.height(), 0.8 * credits->height());
    // The label itself agrees that all of it fits.
    QCOMPARE_LE(credits->heightForWidth(credits->width()), credits->height());
  }
};

QTEST_MAIN(ShellLayoutsTest)
#include "test_shell_layouts.moc"
