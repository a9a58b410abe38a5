// The game drawn at a scale of its own: the zoom steps the screen holds, the largest scale that
// fits a maximized or full-screen window, and a page's places, fonts and pictures at a scale.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "fakes.h"
#include "focus_frame.h"
#include "forms.h"
#include "main_window.h"
#include "pages.h"
#include "scaling/window_scale.h"
#include "twips.h"

using namespace brambix;

namespace {

constexpr std::array kControls{
    ControlSpec{ControlKind::label, "lblplain", 120, 150, 1500, 510, "Plain text that wraps between its words"},
    ControlSpec{ControlKind::label, "lbltitle", 150, 600, 3000, 495, "Title", FontSpec{"Times New Roman", 18, true}},
    ControlSpec{ControlKind::button, "cmdfirst", 3000, 3000, 975, 255, "First"},
    ControlSpec{ControlKind::box, "imgbox", 1560, 2520, 240, 240, {}, {}, BuiltinPicture::closedBox},
    ControlSpec{ControlKind::image, "imgempty", 4920, 2640, 735, 735},
};
constexpr std::array<std::string_view, 1> kFocus{"cmdfirst"};
constexpr FormSpec kForm{"Frmscaled", "Scaled!", std::nullopt, kControls, kFocus};

const QRect kOwnPlace(84, 103, 459, 406);

QImage Drawn(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class ScalingTest : public QObject {
  Q_OBJECT
 private slots:
  // A normal window at the step asked for, or the largest below it that the screen holds, its
  // top-left corner kept where the screen allows.
  void zoomStepsWithinTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("client");
    const QSize desktop(1024, 768), tv(3840, 2160), phone(360, 720);
    const QMargins none, titleBar(4, 24, 4, 4);
    QTest::newRow("100 %") << desktop << none << 1.0 << 1.0 << kOwnPlace;
    QTest::newRow("50 %") << desktop << none << 0.5 << 0.5 << QRect(84, 103, 230, 203);
    QTest::newRow("75 %") << desktop << none << 0.75 << 0.75 << QRect(84, 103, 344, 305);
    QTest::newRow("150 %") << desktop << none << 1.5 << 1.5 << QRect(84, 103, 689, 609);
    QTest::newRow("200 %, too tall: 150 %") << desktop << none << 2.0 << 1.5 << QRect(84, 103, 689, 609);
    QTest::newRow("150 % with a frame") << desktop << titleBar << 1.5 << 1.5 << QRect(84, 103, 689, 609);
    QTest::newRow("300 % with a frame, moved left") << tv << titleBar << 3.0 << 3.0 << QRect(84, 103, 1377, 1218);
    QTest::newRow("200 % on a TV") << tv << none << 2.0 << 2.0 << QRect(84, 103, 918, 812);
    QTest::newRow("300 % on a TV") << tv << none << 3.0 << 3.0 << QRect(84, 103, 1377, 1218);
    QTest::newRow("phone: 75 %, moved left") << phone << none << 1.0 << 0.75 << QRect(16, 103, 344, 305);
    QTest::newRow("phone with a frame") << phone << titleBar << 1.0 << 0.75 << QRect(12, 103, 344, 305);
    QTest::newRow("a screen of 320 x 240: 50 %")
        << QSize(320, 240) << titleBar << 1.0 << 0.5 << QRect(84, 33, 230, 203);
    QTest::newRow("smaller than the smallest step") << QSize(200, 150) << none << 1.0 << 0.5 << QRect(0, 0, 230, 203);
  }
  void zoomStepsWithinTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(QMargins, frame);
    QFETCH(double, wanted);
    QFETCH(double, scale);
    QFETCH(QRect, client);
    const ZoomedWindow zoomed = ZoomWithin(wanted, kOwnPlace, frame, QRect(QPoint(), screen));
    QCOMPARE(zoomed.scale, scale);
    QCOMPARE(zoomed.client, client);
  }

  void zoomStepsInOrder() {
    QCOMPARE(StepAbove(1.0), 1.5);
    QCOMPARE(StepAbove(3.0), 3.0);
    QCOMPARE(StepAbove(1.89), 2.0);
    QCOMPARE(StepBelow(1.0), 0.75);
    QCOMPARE(StepBelow(0.5), 0.5);
    QCOMPARE(StepBelow(1.89), 1.5);
  }

  // Maximized or full screen: the largest scale at which the whole page fits.
  void fillingScale_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("page");
    QTest::newRow("full screen 1024 x 768") << QSize(1024, 768) << 768.0 / 406 << QSize(868, 768);
    QTest::newRow("full screen 3840 x 2160") << QSize(3840, 2160) << 2160.0 / 406 << QSize(2442, 2160);
    QTest::newRow("maximized under a panel") << QSize(1024, 740) << 740.0 / 406 << QSize(837, 740);
    QTest::newRow("a tall phone") << QSize(360, 720) << 360.0 / 459 << QSize(360, 318);
  }
  void fillingScale() {
    QFETCH(QSize, client);
    QFETCH(double, scale);
    QFETCH(QSize, page);
    QCOMPARE(FillingScale(client), scale);
    QCOMPARE(WindowClientArea(scale).size(), page);
  }

  // Every place, size and font multiplied; pictures twice as large with each pixel a square.
  void pageAtTwiceItsSize() {
    Page page(kForm);
    const QImage own = Drawn(page);
    const QRect label = page.Label("lblplain")->geometry();
    const qreal points = page.Label("lbltitle")->font().pointSizeF();
    page.SetScale(2.0);
    QCOMPARE(page.size(), QSize(918, 812));
    QCOMPARE(page.Label("lblplain")->geometry(), QRect(label.topLeft() * 2, label.size() * 2));
    QCOMPARE(page.Label("lbltitle")->font().pointSizeF(), 2 * points);
    QCOMPARE(page.font().pointSizeF(), 2 * kDefaultFont.points);
    QCOMPARE(page.Button("cmdfirst")->geometry(), QRect(400, 400, 130, 34));
    BoxButton* box = page.BoxControl("imgbox");
    QCOMPARE(box->geometry(), QRect(208, 336, 32, 32));
    const QImage closed = LoadBuiltin(BuiltinPicture::closedBox).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = Drawn(*box);
    for (int y = 0; y < closed.height(); ++y) {
      for (int x = 0; x < closed.width(); ++x) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
          QCOMPARE(drawn.pixel(QPoint(2 * x, 2 * y) + corner), closed.pixel(x, y));
        }
      }
    }
    // A box moved to a cell is there at every scale.
    box->MoveToTwips(3000, 3000);
    QCOMPARE(box->pos(), QPoint(400, 400));
    page.SetScale(1.0);
    QCOMPARE(box->pos(), QPoint(200, 200));
    box->MoveToTwips(1560, 2520);
    QCOMPARE(Drawn(page), own);
  }

  // Between whole multiples a picture takes its scaled size: drawn sharp at the multiple below,
  // with a margin, where that is near; its pixels stretched, unblended, elsewhere above its own
  // size; smoothed below it.
  void picturesAtOtherScales_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("50 %") << 0.5 << QSize(8, 8) << "smoothed";
    QTest::newRow("150 %") << 1.5 << QSize(24, 24) << "stretched";
    QTest::newRow("maximized on 1024 x 768") << 768.0 / 406 << QSize(30, 30) << "stretched";
    QTest::newRow("full screen on 3840 x 2160") << 2160.0 / 406 << QSize(85, 85) << "multiple";
  }
  void picturesAtOtherScales() {
    QFETCH(double, scale);
    QFETCH(QSize, size);
    QFETCH(QString, drawn);
    Page page(kForm);
    page.SetScale(scale);
    BoxButton* box = page.BoxControl("imgbox");
    QCOMPARE(box->size(), size);
    const QImage shown = Drawn(*box);
    const QImage closed = LoadBuiltin(BuiltinPicture::closedBox).toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> own;
    for (int y = 0; y < closed.height(); ++y) {
      for (int x = 0; x < closed.width(); ++x) own.insert(closed.pixel(x, y));
    }
    QSet<QRgb> blended;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (!own.contains(shown.pixel(x, y)) && shown.pixel(x, y) != qRgb(255, 255, 255)) blended.insert(shown.pixel(x, y));
      }
    }
    QCOMPARE(blended.isEmpty(), drawn != "smoothed");
    if (drawn == "multiple") {
      // Five times, two pixels in from the top left: the picture's top-left pixel as a square.
      for (int i = 2; i < 7; ++i) QCOMPARE(shown.pixel(i, i), closed.pixel(0, 0));
      QCOMPARE(shown.pixel(0, 0), qRgb(255, 255, 255));
    } else {
      QCOMPARE(shown.pixel(0, 0) == closed.pixel(0, 0), drawn == "stretched");
    }
  }

  // The keyboard's focus frame is as wide as the page is drawn: 2 pixels at 100 %, 6 at 300 %.
  void focusFrameFollowsTheScale_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::newRow("100 %") << 1.0 << 2;
    QTest::newRow("300 %") << 3.0 << 6;
  }
  void focusFrameFollowsTheScale() {
    QFETCH(double, scale);
    QFETCH(int, width);
    Page page(kForm);
    page.SetScale(scale);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.setAttribute(Qt::WA_KeyboardFocusChange);
    QPushButton* button = page.Button("cmdfirst");
    button->setFocus();
    const QImage drawn = Drawn(*button);
    const int middle = drawn.height() / 2;
    QCOMPARE(QColor(drawn.pixel(width - 1, middle)), kFocusFrameColour);
    QVERIFY(QColor(drawn.pixel(width, middle)) != kFocusFrameColour);
  }

  // The game's window: zoomed by the keys within the screen, keeping its top-left corner;
  // full screen, the page at the largest scale that fits, centred; back as it was afterwards.
  void windowZoomsAndFillsTheScreen() {
    Lifetime lifetime;
    Pages windows(lifetime);
    windows.Register(kForm, [] { return std::make_unique<Page>(kForm); });
    windows.Show("Frmscaled");
    MainWindow& window = windows.Window();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Page& page = *windows.Find("Frmscaled");
    QCOMPARE(window.geometry(), kOwnPlace);
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(available.contains(QRect(84, 103, 689, 609)), "the screen holds 150 %");
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.Scale(), 1.5);
    QCOMPARE(window.geometry(), QRect(84, 103, 689, 609));
    QCOMPARE(page.geometry(), QRect(0, 0, 689, 609));
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.Scale(), 0.75);
    QCOMPARE(window.geometry(), QRect(84, 103, 344, 305));
    QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window.geometry(), kOwnPlace);
    QCOMPARE(page.Button("cmdfirst")->geometry(), QRect(200, 200, 65, 17));

    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_COMPARE(window.geometry(), window.screen()->geometry());
    const double filling = FillingScale(window.size());
    QCOMPARE(window.Scale(), filling);
    const QSize pageSize = WindowClientArea(filling).size();
    QCOMPARE(
        page.geometry(),
        QRect(QPoint((window.width() - pageSize.width()) / 2, (window.height() - pageSize.height()) / 2), pageSize));
    QCOMPARE(Drawn(window).pixel(2, 2), qRgb(255, 255, 255));  // beside the page, the window's white
    // Zooming keys change nothing while the game fills the screen.
    QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window.Scale(), filling);
    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_COMPARE(window.geometry(), kOwnPlace);
    QCOMPARE(window.Scale(), 1.0);
    QCOMPARE(page.geometry(), QRect(QPoint(), kOwnPlace.size()));
  }
};

QTEST_MAIN(ScalingTest)
#include "test_platform_scaling.moc"
