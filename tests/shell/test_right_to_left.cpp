// The game in every language read right to left (Hebrew, Arabic) reads right to left: every control stands where the layout puts it,
// reflected across the window's vertical centre line, and the digit keys open the boxes in
// reading order, 1 to 5 along the upper row from the right.

#include <QPushButton>
#include <QTest>

#include "match_layouts.h"
#include "shell_fixture.h"
#include "shell_layouts.h"
#include "translations.h"
#include "twips.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

QRect Reflected(const QRect& place, double scale = 1.0) {
  return {WindowClientArea(scale).width() - place.x() - place.width(), place.y(), place.width(), place.height()};
}

const FormSpec& ShellForm(std::string_view name) {
  for (const FormSpec* form : ShellForms()) {
    if (form->name == name) return *form;
  }
  qFatal("no form %s", qPrintable(ToQString(name)));
}

// The box a digit key opened: the one closed before the key and open after it.
QWidget* OpenedBy(MatchPage& window, Qt::Key key) {
  const QList<QWidget*> before = [&] {
    QList<QWidget*> closed;
    for (QWidget* box : window.findChildren<BoxButton*>()) {
      if (box->isEnabled()) closed << box;
    }
    return closed;
  }();
  QTest::keyClick(&window, key);
  for (QWidget* box : before) {
    if (!box->isEnabled()) return box;
  }
  return nullptr;
}

}  // namespace

class RightToLeftTest : public QObject {
  Q_OBJECT
 private slots:
  // Every test in each language whose translation turns the windows right to left.
  void initTestCase_data() {
    QTest::addColumn<QString>("language");
    QStringList rightToLeft;
    for (const QString& language : GameLanguages()) {
      const Translations translations({language});
      if (QGuiApplication::layoutDirection() == Qt::RightToLeft) rightToLeft << language;
    }
    QVERIFY2(rightToLeft.contains("he") && rightToLeft.contains("ar"), qPrintable(rightToLeft.join(' ')));
    for (const QString& language : rightToLeft) QTest::newRow(qPrintable(language)) << language;
  }
  void init() {
    QFETCH_GLOBAL(QString, language);
    translations_ = std::make_unique<Translations>(QStringList{language});
    QCOMPARE(translations_->Language(), language);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  }
  void cleanup() { translations_.reset(); }

  void placesAreTheLayoutsReflected_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 1.5}) {
      const QString at = QString(" at %1 %").arg(scale * 100);
      QTest::newRow(qPrintable("menu, 1 Player" + at)) << "Frmmenu" << "cmd1P" << scale;
      QTest::newRow(qPrintable("menu, Exit" + at)) << "Frmmenu" << "cmdexit" << scale;
      QTest::newRow(qPrintable("menu, a picture" + at)) << "Frmmenu" << "Image2" << scale;
      QTest::newRow(qPrintable("Versus CP!, Return to Menu" + at)) << "Frm1P" << "cmdleave1P" << scale;
      QTest::newRow(qPrintable("Versus CP!, the item found" + at)) << "Frm1P" << "imgCP" << scale;
      QTest::newRow(qPrintable("Versus CP!, CP total" + at)) << "Frm1P" << "lblCPtotal" << scale;
    }
  }
  void placesAreTheLayoutsReflected() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(double, scale);
    ShellFixture fx;
    Page& shown = fx.game.Windows().Get(window.toStdString());
    shown.SetScale(scale);
    const FormSpec& form = window == "Frm1P" ? VersusComputerForm() : ShellForm(window.toStdString());
    const ControlSpec& layout = *FindControl(form, control.toStdString());
    QCOMPARE(shown.findChild<QWidget*>(control)->geometry(),
             Reflected(TwipsToPixels(layout.left, layout.top, layout.width, layout.height, scale), scale));
  }

  void digitKeysFollowTheReadingOrder() {
    ShellFixture fx;
    MatchPage& window = *dynamic_cast<MatchPage*>(&fx.game.Windows().Get("Frm2P"));
    // Each row from its right end: 1 to 5 along the upper row, 6 to 9 and 0 along the lower one.
    const Qt::Key keys[]{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                         Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
    QList<QPoint> opened;
    for (Qt::Key key : keys) {
      const QWidget* box = OpenedBy(window, key);
      QVERIFY2(box != nullptr, qPrintable(QString("key %1 opened no box").arg(QKeySequence(key).toString())));
      opened << box->pos();
    }
    const int rightmost = Reflected(QRect(TwipsToPixels(CellPosition(1).x()), 0, 16, 16)).x();
    for (int row = 0; row < 2; ++row) {
      QCOMPARE(opened[row * 5].x(), rightmost);
      for (int i = row * 5 + 1; i < row * 5 + 5; ++i) {
        QCOMPARE(opened[i].y(), opened[row * 5].y());
        QVERIFY2(opened[i].x() < opened[i - 1].x(), "each next key opens the box to the left of the last");
      }
    }
    QVERIFY(opened[0].y() < opened[5].y());
  }

 private:
  std::unique_ptr<Translations> translations_;
};

QTEST_MAIN(RightToLeftTest)
#include "test_right_to_left.moc"
