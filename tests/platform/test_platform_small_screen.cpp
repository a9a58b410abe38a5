// A screen too small for the layouts' place: at 1.6 times the scale, a screen of 800 x 800
// pixels is 500 x 500, and the window of 459 x 406 at 84, 103 reaches past its right and
// bottom edges unless it moves.

#include <QScreen>
#include <QTest>

#include "fakes.h"
#include "forms.h"
#include "pages.h"

using namespace brambix;

namespace {

constexpr std::array kControls{ControlSpec{ControlKind::button, "cmdonly", 120, 150, 975, 255, "Only"}};
constexpr std::array<std::string_view, 1> kFocus{"cmdonly"};
constexpr FormSpec kForm{"Frmonly", "Only!", std::nullopt, kControls, kFocus};

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void windowMovesOntoTheScreen() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 500, 500));
    Lifetime lifetime;
    Pages windows(lifetime);
    windows.Register(kForm, [] { return std::make_unique<Page>(kForm); });
    windows.Show("Frmonly");
    MainWindow* window = &windows.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(459, 406));  // moved, never resized
    const QRect frame = window->frameGeometry();
    // Moved left and up just far enough.
    QCOMPARE(frame.right(), available.right());
    QCOMPARE(frame.bottom(), available.bottom());
  }
};

QTEST_MAIN(SmallScreenTest)
#include "test_platform_small_screen.moc"
