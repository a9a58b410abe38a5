// Windows built from layout tables, their controls, and the window manager's show and hide.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "fakes.h"
#include "forms.h"
#include "twips.h"
#include "window_state.h"
#include "main_window.h"
#include "pages.h"

using namespace brambix;

namespace {

// The table puts cmdsecond before cmdfirst and kFocus puts them the other way round, so a focus
// order taken from the table by mistake would fail the tests. The last field of cmdhidden, false,
// builds it hidden, and imgempty starts with no picture.
constexpr std::array kControls{
    ControlSpec{ControlKind::label, "lblplain", 120, 150, 1500, 510, "Plain text that wraps between its words"},
    ControlSpec{ControlKind::label, "lbltitle", 150, 600, 3000, 495, "Title", FontSpec{"Times New Roman", 18, true}},
    ControlSpec{ControlKind::button, "cmdsecond", 1500, 3000, 975, 255, "Second"},
    ControlSpec{ControlKind::button, "cmdfirst", 3000, 3000, 975, 255, "First"},
    ControlSpec{ControlKind::button, "cmdhidden", 4500, 3000, 975, 255, "Hidden", {}, BuiltinPicture::none, false},
    ControlSpec{ControlKind::image, "imgempty", 4920, 2640, 735, 735},
};
constexpr std::array<std::string_view, 3> kFocus{"cmdfirst", "cmdsecond", "cmdhidden"};
constexpr FormSpec kPlainForm{"Frmplain", "Plain!", std::nullopt, kControls, kFocus};
// Differs from kPlainForm in name, title and font but shares its controls, so a font that changes
// between the two can come only from the form.
constexpr FormSpec kTimesForm{"Frmtimes", "Times!", FontSpec{"Times New Roman", 8.25}, kControls, kFocus};
// A page with a board of one box.
constexpr std::array kBoardControls{
    ControlSpec{ControlKind::box, "imgbox", 1560, 2520, 240, 240, {}, {}, BuiltinPicture::closedBox},
    ControlSpec{ControlKind::button, "cmdfirst", 3000, 3000, 975, 255, "First"},
};
constexpr std::array<std::string_view, 1> kBoardFocus{"cmdfirst"};
constexpr FormSpec kBoardForm{"Frmboard", "Board!", std::nullopt, kBoardControls, kBoardFocus};

// Counts its Load and Activate runs.
class CountingWindow final : public Page {
 public:
  explicit CountingWindow(const FormSpec& form) : Page(form) {
    // Page emits activated on a showing, so the count is kept from outside by a connection, while
    // Load is counted by overriding it.
    connect(this, &Page::activated, this, [this] { ++activates; });
  }
  void Load() override { ++loads; }
  int loads = 0;
  int activates = 0;
};

}  // namespace

class WindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void twipsBecomePixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // There are 15 twips to a pixel: 6885 / 15 = 459. In the row that does not divide evenly, 262
    // / 15 = 17.47 gives 17.
    QTest::newRow("client width") << 6885 << 459;
    QTest::newRow("client height") << 6090 << 406;
    QTest::newRow("window left") << 1260 << 84;
    QTest::newRow("window top") << 1545 << 103;
    QTest::newRow("reveal area") << 735 << 49;
    QTest::newRow("box") << 240 << 16;
    QTest::newRow("rounds to nearest") << 262 << 17;
    QTest::newRow("zero") << 0 << 0;
  }
  void twipsBecomePixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips), pixels);
  }

  void windowIsWhiteFixedAndPlaced() {
    Lifetime lifetime;
    Pages windows(lifetime);
    // Register takes the layout and a way to make the page; the page itself is made at the first
    // Show.
    windows.Register(kPlainForm, [] { return std::make_unique<Page>(kPlainForm); });
    windows.Show("Frmplain");
    MainWindow& window = windows.Window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QString("Plain!"));
    // geometry() leaves out the window's frame, so this is the place and size of the client area:
    // 1260 and 1545 twips give 84 and 103.
    QCOMPARE(window.geometry(), QRect(84, 103, 459, 406));
    Page* screen = windows.Find("Frmplain");
    // The page's size is fixed; the window's follows the scale it draws the page at.
    QCOMPARE(screen->minimumSize(), screen->maximumSize());
    QCOMPARE(screen->objectName(), QString("Frmplain"));
    QCOMPARE(screen->windowTitle(), QString("Plain!"));
    QCOMPARE(screen->geometry(), QRect(QPoint(0, 0), window.size()));
    QCOMPARE(screen->palette().color(QPalette::Window), QColor(Qt::white));
    // This pixel lies near the bottom right corner of the 459 x 406 area, clear of all the
    // controls, so it shows the page's own background.
    QCOMPARE(window.grab().toImage().pixelColor(450, 400), QColor(Qt::white));
  }

  void controlsFollowTheirLayout() {
    Page window(kPlainForm);
    QLabel* plain = window.Label("lblplain");
    QVERIFY(plain != nullptr);
    // 120, 150, 1500 and 510 twips, each divided by 15.
    QCOMPARE(plain->geometry(), QRect(8, 10, 100, 34));
    QCOMPARE(plain->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(plain->wordWrap());
    QVERIFY(plain->autoFillBackground());
    QCOMPARE(plain->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(window.Button("cmdfirst")->geometry(), QRect(200, 200, 65, 17));
    QVERIFY(window.Button("cmdhidden")->isHidden());
    QCOMPARE(plain->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window.Image("imgempty")->focusPolicy(), Qt::NoFocus);
    // A box takes the focus from the keys, not from a click.
    QCOMPARE(Page(kBoardForm).BoxControl("imgbox")->focusPolicy(), Qt::TabFocus);
  }

  void fontsComeFromLayoutThenWindowThenDefault_data() {
    QTest::addColumn<bool>("timesWindow");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    // The family is built from a bare character pointer, which reads up to a null character, so
    // the face has to be a view of a whole string literal.
    QTest::newRow("default font") << false << "lblplain" << QString(kDefaultFont.face.data()) << kDefaultFont.points
                                  << false;
    QTest::newRow("window font") << true << "lblplain" << "Times New Roman" << 8.25 << false;
    QTest::newRow("layout font") << false << "lbltitle" << "Times New Roman" << 18.0 << true;
    // The control's own font beats the form's even when the form has one. Both are Times New Roman
    // here, so it is the size, 18 against 8.25, and the underline that tell them apart.
    QTest::newRow("layout font wins") << true << "lbltitle" << "Times New Roman" << 18.0 << true;
    QTest::newRow("button, window font") << true << "cmdfirst" << "Times New Roman" << 8.25 << false;
  }
  void fontsComeFromLayoutThenWindowThenDefault() {
    QFETCH(bool, timesWindow);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, underline);
    Page window(timesWindow ? kTimesForm : kPlainForm);
    // Looked up as a plain QWidget because the rows name labels and a button alike. A name that is
    // not in the layout would give null here.
    const QFont font = window.findChild<QWidget*>(control)->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.underline(), underline);
  }

  void focusFollowsTheLayoutOrder() {
    Page window(kPlainForm);
    window.Button("cmdhidden")->show();
    // Qt's focus chain is a ring of all the window's widgets, labels included, so the loop steps
    // past those that take no focus. A hidden button stays in the ring, which is why the chain is
    // read here instead of pressing Tab.
    QWidget* next = window.Button("cmdfirst")->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    QCOMPARE(next, window.Button("cmdsecond"));
    next = next->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    QCOMPARE(next, window.Button("cmdhidden"));
  }

  void spaceOrEnterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
  }
  void spaceOrEnterPressesTheFocusedButton() {
    QFETCH(int, key);
    Page window(kPlainForm);
    window.show();
    // Waits for the window to be active, not just exposed: without an active window there is no
    // focus widget, and the key clicks below would be sent to null.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.Button("cmdfirst"));  // first of the focus order
    QSignalSpy first(window.Button("cmdfirst"), &QPushButton::clicked);
    QSignalSpy second(window.Button("cmdsecond"), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(first.count(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus order goes on to cmdhidden, but Tab skips a hidden widget, so these two buttons
    // are the ones in reach.
    QCOMPARE(QApplication::focusWidget(), window.Button("cmdsecond"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(second.count(), 1);
  }

  void imageDrawsItsPictureUnscaled() {
    Page board(kBoardForm);
    Page window(kPlainForm);
    BoxButton* box = board.BoxControl("imgbox");
    // 1560 / 15 = 104 and 2520 / 15 = 168.
    QCOMPARE(box->pos(), QPoint(104, 168));
    QCOMPARE(box->size(), QSize(16, 16));  // the picture's own size
    PictureImage* empty = window.Image("imgempty");
    QVERIFY(empty->Picture().isNull());
    // The size of the control's place: 735 / 15 = 49.
    QPixmap item(49, 49);
    item.fill(Qt::red);
    empty->SetPicture(item);
    QCOMPARE(empty->size(), QSize(49, 49));
    const QImage drawn = empty->grab().toImage();
    QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::red));
    // Pixels count from 0, so 48 is the last of 49. Red in both corners shows that the picture
    // covers the control from edge to edge.
    QCOMPARE(drawn.pixelColor(48, 48), QColor(Qt::red));
    empty->MoveToTwips(3000, 3000);
    QCOMPARE(empty->pos(), QPoint(200, 200));
  }

  // A box is pressed as a button is, but looks the same pressed, released, open or closed.
  void boxClicksLikeAButtonUnlessOpen() {
    Page window(kBoardForm);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BoxButton* box = window.BoxControl("imgbox");
    QSignalSpy clicks(box, &QAbstractButton::clicked);
    // Taken before the first press, as the look that the pressed and the disabled box are compared
    // with.
    const QImage look = box->grab().toImage();
    QTest::mousePress(box, Qt::LeftButton);
    QCOMPARE(box->grab().toImage(), look);
    QTest::mouseRelease(box, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(box, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
    // Pressed on the box, let go beside it: no click.
    QTest::mousePress(box, Qt::LeftButton);
    // The press and the release both go to the box, as they would with the mouse held; what
    // cancels the click is the release at 5 pixels past its right edge.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 5, 2));
    QCOMPARE(clicks.count(), 1);
    box->setEnabled(false);
    QTest::mouseClick(box, Qt::LeftButton);
    // click() does nothing on a disabled button, so neither the mouse nor code can open the box a
    // second time.
    box->click();
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(box->grab().toImage(), look);  // never greyed
  }

  void screenReadersSeeTextsAndPressBoxes() {
    Page window(kPlainForm);
    window.show();
    // The interface belongs to Qt's accessibility cache and must not be deleted here. It goes with
    // its widget, so the page has to outlive its use.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window.Label("lblplain"));
    QCOMPARE(label->text(QAccessible::Name), QString("Plain text that wraps between its words"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.Button("cmdfirst"));
    QCOMPARE(button->text(QAccessible::Name), QString("First"));

    Page board(kBoardForm);
    board.show();
    BoxButton* box = board.BoxControl("imgbox");
    box->setAccessibleName("Box 1, closed");
    QSignalSpy clicks(box, &QAbstractButton::clicked);
    QAccessibleInterface* boxInterface = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(boxInterface->role(), QAccessible::Button);
    QCOMPARE(boxInterface->text(QAccessible::Name), QString("Box 1, closed"));
    QVERIFY(boxInterface->state().focusable);
    QAccessibleActionInterface* actions = boxInterface->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 0);  // the press answers at once; the click follows
    QTRY_COMPARE(clicks.count(), 1);
    box->setEnabled(false);
    // The list of actions is asked for again because it follows the enabled state: a disabled box
    // no longer offers the press.
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(boxInterface->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // An accepted press would click later, from the event loop, so a count read at once would
    // prove nothing. The loop runs for 200 ms first.
    QTest::qWait(200);
    QCOMPARE(clicks.count(), 1);  // an open box ignores the press as it ignores the mouse

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(window.Image("imgempty"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), QString("Plain!"));
  }

  void loadOnceActivateOnEveryShow() {
    Lifetime lifetime;
    Pages windows(lifetime);
    // Only watches the page: the factory gives up ownership when it returns, and the pointer is
    // good for as long as the page manager keeps the page.
    CountingWindow* made = nullptr;
    int factoryRuns = 0;
    windows.Register(kPlainForm, [&] {
      ++factoryRuns;
      auto window = std::make_unique<CountingWindow>(kPlainForm);
      made = window.get();
      return window;
    });
    QCOMPARE(windows.Find("Frmplain"), nullptr);  // not made before its first showing
    windows.Show("Frmplain");
    QCOMPARE(made->loads, 1);
    QCOMPARE(made->activates, 1);
    QVERIFY(made->isVisible());
    // These two changes are made by hand so that the checks after the second Show can tell a page
    // kept as it was left from one built anew or reset to its layout.
    made->Label("lblplain")->setText("changed");
    made->Button("cmdsecond")->setEnabled(false);
    windows.Show("Frmplain");
    QCOMPARE(factoryRuns, 1);
    QCOMPARE(made->loads, 1);
    // Activate runs on each showing, even when the page was already the one shown, while the
    // factory and Load ran once.
    QCOMPARE(made->activates, 2);
    QCOMPARE(made->Label("lblplain")->text(), QString("changed"));
    QVERIFY(!made->Button("cmdsecond")->isEnabled());
    QCOMPARE(windows.Window().CurrentPage(), made);
  }

  // Every screen is a page of one window, which keeps its place, moved by the player or not:
  // showing the next page is leaving the last.
  void screensArePagesOfOneWindow() {
    Lifetime lifetime;
    Pages windows(lifetime);
    windows.Register(kPlainForm, [] { return std::make_unique<Page>(kPlainForm); });
    windows.Register(kTimesForm, [] { return std::make_unique<Page>(kTimesForm); });
    MainWindow& window = windows.Window();
    // A failed check inside this lambda returns from the lambda alone. The test is still marked as
    // failed, but the steps after the call go on.
    const auto goOn = [&](std::string_view from, std::string_view to) {
      windows.Show(to);
      QVERIFY(windows.Find(from)->isHidden());
      QCOMPARE(windows.Window().CurrentPage(), windows.Find(to));
      QCOMPARE(window.windowTitle(), windows.Find(to)->windowTitle());
      QCOMPARE(windows.Find(to)->window(), &window);
      // The page is a child widget of the one window. A native window for each page could let the
      // window system place it anew or flicker between screens.
      QCOMPARE(windows.Find(to)->windowHandle(), nullptr);  // no native window of its own
    };
    windows.Show("Frmplain");
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWindow* native = window.windowHandle();
    goOn("Frmplain", "Frmtimes");
    QCOMPARE(window.geometry().topLeft(), QPoint(84, 103));
    window.move(140, 70);
    // Read back instead of assumed: move() places the frame and geometry() gives the area inside
    // it, so the two can differ by the frame's border and title bar.
    const QRect moved = window.geometry();
    QVERIFY(moved.topLeft() != QPoint(84, 103));
    goOn("Frmtimes", "Frmplain");
    goOn("Frmplain", "Frmtimes");
    QCOMPARE(window.geometry(), moved);
    QCOMPARE(window.windowHandle(), native);
    int shown = 0;
    // topLevelWidgets() lists hidden windows as well, so only the visible ones are counted.
    for (const QWidget* widget : QApplication::topLevelWidgets()) shown += widget->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
  }

  // A screen shown for the first time has the first shown button of its focus order focused;
  // shown again, the button it had when it was left.
  void focusOnShowing() {
    Lifetime lifetime;
    Pages windows(lifetime);
    windows.Register(kPlainForm, [] { return std::make_unique<Page>(kPlainForm); });
    windows.Register(kTimesForm, [] { return std::make_unique<Page>(kTimesForm); });
    windows.Show("Frmplain");
    QVERIFY(QTest::qWaitForWindowActive(&windows.Window()));
    Page* plain = windows.Find("Frmplain");
    QCOMPARE(QApplication::focusWidget(), plain->Button("cmdfirst"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), plain->Button("cmdsecond"));
    // The second page lies in the same window and has buttons of the same names, so each focus
    // check looks the button up through its own page.
    windows.Show("Frmtimes");
    QCOMPARE(QApplication::focusWidget(), windows.Find("Frmtimes")->Button("cmdfirst"));
    windows.Show("Frmplain");
    QCOMPARE(QApplication::focusWidget(), plain->Button("cmdsecond"));
    // Tab stays among the buttons of the screen shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // After cmdsecond comes cmdhidden, which is hidden and skipped, and the order wraps round to
    // cmdfirst. The buttons of Frmtimes are in the same window but hidden with their page.
    QCOMPARE(QApplication::focusWidget(), plain->Button("cmdfirst"));
  }

  // A screen reader is told of each screen shown in the active window as of a window coming to
  // the front, named by its title, before its focused button.
  void screenReaderHearsEachScreenAsAWindow() {
    Lifetime lifetime;
    Pages windows(lifetime);
    windows.Register(kPlainForm, [] { return std::make_unique<Page>(kPlainForm); });
    windows.Register(kTimesForm, [] { return std::make_unique<Page>(kTimesForm); });
    windows.Show("Frmplain");
    QVERIFY(QTest::qWaitForWindowActive(&windows.Window()));
    QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility != nullptr);
    // Qt sends accessibility events only while accessibility is active, which it need not be when
    // no screen reader runs, so it is switched on by hand through Qt's private platform interface.
    accessibility->setActive(true);
    // Emptied after the first showing, so that the list holds what the two changes of screen tell
    // and nothing from the start.
    told.clear();
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&Hear);
    windows.Show("Frmtimes");
    windows.Show("Frmplain");
    // The former handler goes back before the comparison, since a failed QCOMPARE returns at once
    // and would leave Hear installed for the tests that follow.
    QAccessible::installUpdateHandler(before);
    accessibility->setActive(false);
    // Each change tells three things in this order: the old screen left, the new one active, its
    // button focused. Hear writes the button as title, slash, name.
    QCOMPARE(told, (QStringList{"Plain! left", "Times! active", "Times!/First focused", "Times! left", "Plain! active",
                                "Plain!/First focused"}));
    QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(windows.Find("Frmplain"));
    QCOMPARE(screen->role(), QAccessible::Window);
    QCOMPARE(screen->text(QAccessible::Name), QString("Plain!"));
    QVERIFY(screen->state().active);
    // The page is kept but not shown, so it must not claim to be active beside the one in front.
    QVERIFY(!QAccessible::queryAccessibleInterface(windows.Find("Frmtimes"))->state().active);
    // The window only holds the screens.
    QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(&windows.Window());
    QCOMPARE(holder->role(), QAccessible::Client);
    QCOMPARE(holder->text(QAccessible::Name), QString());
  }

  void windowMovesToFitTheScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("place");  // on a screen of 1024 x 768 at (0, 0)
    QTest::newRow("fits: stays") << QRect(84, 103, 459, 406) << QPoint(84, 103);
    QTest::newRow("touches the edges: stays") << QRect(565, 362, 459, 406) << QPoint(565, 362);
    // The furthest left edge that fits is 1024 - 459 = 565, and the furthest top edge is 768 - 406
    // = 362. Each axis moves on its own, so the top stays at 103 here.
    QTest::newRow("past the right edge") << QRect(700, 103, 459, 406) << QPoint(565, 103);
    QTest::newRow("past the bottom edge") << QRect(84, 500, 459, 406) << QPoint(84, 362);
    QTest::newRow("above and left of the screen") << QRect(-30, -5, 459, 406) << QPoint(0, 0);
    // Both edges are at work: 1024 - 918 = 106 to the left, while 768 - 812 = -44 would put the
    // top off the screen, so it stops at 0.
    QTest::newRow("taller than the screen: top inside") << QRect(168, 206, 918, 812) << QPoint(106, 0);
    QTest::newRow("wider than the screen: left inside") << QRect(50, 10, 1100, 300) << QPoint(0, 10);
  }
  void windowMovesToFitTheScreen() {
    QFETCH(QRect, frame);
    QFETCH(QPoint, place);
    QCOMPARE(FitWithin(frame, QRect(0, 0, 1024, 768)), place);
    // The same case with the screen and the frame both shifted by 10, 20. It fails if the fitting
    // takes the screen's corner to be 0, 0, as it is not with a panel or a second screen.
    QCOMPARE(FitWithin(frame.translated(10, 20), QRect(10, 20, 1024, 768)), place + QPoint(10, 20));
  }

  void keysPressTheirButtons() {
    // Static because the constexpr form refers to this table instead of copying it, and a constant
    // may hold the address only of something with static storage.
    static constexpr std::array keys{KeySpec{Qt::Key_Escape, "cmdsecond"}, KeySpec{Qt::Key_F1, "cmdhidden"}};
    static constexpr FormSpec form{"Frmkeys", "Keys!", std::nullopt, kControls, kFocus, keys};
    Page window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy second(window.Button("cmdsecond"), &QPushButton::clicked);
    QSignalSpy hidden(window.Button("cmdhidden"), &QPushButton::clicked);
    // Sent to the page, not to a button, as the page is what turns the key into a click on the
    // button named in the table.
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(second.count(), 1);
    QCOMPARE(QApplication::focusWidget(), window.Button("cmdfirst"));  // the focus stays
    window.Button("cmdhidden")->show();
    QTest::keyClick(&window, Qt::Key_F1);
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(second.count(), 1);
  }

  void frameCloseEndsTheProgram() {
    Lifetime lifetime;
    Pages windows(lifetime);
    windows.Register(kPlainForm, [] { return std::make_unique<Page>(kPlainForm); });
    windows.Register(kTimesForm, [] { return std::make_unique<Page>(kTimesForm); });
    windows.Show("Frmplain");
    QSignalSpy ending(&lifetime, &Lifetime::endingStarted);
    // close() returns false when the window turns the close event down.
    QVERIFY(!windows.Window().close());  // the window refuses to go...
    QVERIFY(lifetime.Ending());          // ...and the program ends instead
    QCOMPARE(ending.count(), 1);
    QVERIFY(windows.Window().isVisible());
    // Ending a second time is allowed and changes nothing: the signal has gone out once and is not
    // sent again.
    lifetime.EndProgram();
    QCOMPARE(ending.count(), 1);
    windows.Show("Frmtimes");  // nothing is shown once the program is ending
    // Null means that the factory did not even run, so a page is not made merely to be kept
    // hidden.
    QCOMPARE(windows.Find("Frmtimes"), nullptr);
    QCOMPARE(windows.Window().CurrentPage(), windows.Find("Frmplain"));
  }

 private:
  // What a screen reader is told: windows coming to the front and buttons taking the focus.
  static inline QStringList told;
  // Qt takes the handler as a plain function pointer with no room for an object, so this function
  // and the list it fills are static. The list is shared between tests and has to be emptied
  // before use.
  static void Hear(QAccessibleEvent* event) {
    QAccessibleInterface* target = event->accessibleInterface();
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active) {
      // changedStates() says that the active flag changed, not which way; the target's present
      // state tells whether the screen came or went.
      told << target->text(QAccessible::Name) + (target->state().active ? " active" : " left");
    }
    // Qt tells of a focus taken away as of one given: the focus is what is focused now.
    if (event->type() == QAccessible::Focus && event->object() == QApplication::focusWidget()) {
      told << target->parent()->text(QAccessible::Name) + "/" + target->text(QAccessible::Name) + " focused";
    }
  }
};

namespace {

// The programming errors, each run in a child process of this test, where it must stop the
// process. Returns normally only for an unknown case.
constexpr std::array<ControlSpec, 1> kLoneLabel{ControlSpec{ControlKind::label, "lblonly", 0, 0, 100, 100, "x"}};
constexpr std::array<std::string_view, 1> kFocusOnLabel{"lblonly"};
// The layout names a label in its focus order, where a control that can take the focus belongs.
constexpr FormSpec kFocusOnLabelForm{"Frmfocus", "Focus!", std::nullopt, kLoneLabel, kFocusOnLabel};
constexpr std::array<ControlSpec, 2> kTwice{kLoneLabel[0], kLoneLabel[0]};
constexpr FormSpec kTwiceForm{"Frmtwice", "Twice!", std::nullopt, kTwice, {}};

// Builds one sound page and an empty page manager, then makes the one mistake asked for. The names
// compared here have to match the test table's first column letter for letter, or the child ends
// normally and its test fails.
void RunProgrammingError(const QByteArray& which) {
  Lifetime lifetime;
  Pages windows(lifetime);
  Page window(kPlainForm);
  if (which == "label") window.Label("lblnone");
  if (which == "button that is a label") window.Button("lblplain");
  if (which == "image") window.Image("cmdfirst");
  if (which == "window") windows.Show("Frmnone");
  // The factory is null because it must not be needed: the layout is checked on registering,
  // before any page is made.
  if (which == "focus order") windows.Register(kFocusOnLabelForm, nullptr);
  if (which == "name twice") windows.Register(kTwiceForm, nullptr);
}

}  // namespace

class ProgrammingErrorsTest : public QObject {
  Q_OBJECT
 private slots:
  void unknownNamesStopTheProgram_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("message");
    QTest::newRow("a label") << "label" << "window Frmplain has no label named lblnone";
    QTest::newRow("a button that is a label") << "button that is a label" << "window Frmplain has no button named lblplain";
    QTest::newRow("an image") << "image" << "window Frmplain has no image named cmdfirst";
    QTest::newRow("a window") << "window" << "no window named Frmnone";
    QTest::newRow("a focus order") << "focus order" << "the focus order of window Frmfocus names lblonly";
    QTest::newRow("a control named twice") << "name twice" << "window Frmtwice names two controls lblonly";
  }
  // Starts this same program again with the case's name in the environment, where main() finds it
  // and runs the error instead of the tests. The stop cannot be tried in this process, as it would
  // take the test run down with it.
  void unknownNamesStopTheProgram() {
    QFETCH(QString, which);
    QFETCH(QString, message);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PROGRAMMING_ERROR", which);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    // Either a crash or a non-zero exit code counts as stopped. What the child wrote is shown when
    // the check fails.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(said));
    QVERIFY2(said.contains("programming error: " + message), qPrintable(said));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Has to come before the tests: a child that went on to run them would start children of its
  // own, without end. The application is made first because the error cases build widgets.
  if (const QByteArray which = qgetenv("PROGRAMMING_ERROR"); !which.isEmpty()) {
    RunProgrammingError(which);
    // Reached only when the case did not stop the process; the 0 is what makes the parent's check
    // fail.
    return 0;
  }
  WindowsTest windows;
  ProgrammingErrorsTest errors;
  // A single | runs both classes whatever the first result, where || would skip the second after a
  // failure. The exit code is 0 only when both are: 2 failures and 1 give 3.
  return QTest::qExec(&windows, argc, argv) | QTest::qExec(&errors, argc, argv);
}

#include "test_platform_windows.moc"
