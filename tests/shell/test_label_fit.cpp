// Every label of every window shows its whole text where it is drawn, in English and in every
// language of the game: a label meant for one line holds its text on that line, and a label of
// several lines holds all of its lines, inside the window and over no other control; every
// button holds its caption. Run at the screen's own scale and at twice that (QT_SCALE_FACTOR=2),
// where the fonts lay out anew, and with the game drawn at some of its own zoom steps.

#include <QLabel>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBoundaryFinder>

#include "match_layouts.h"
#include "match_names.h"
#include "shell_fixture.h"
#include "shell_layouts.h"
#include "translations.h"
#include "twips.h"

using namespace brambix;
using namespace brambix::testing;

namespace {

// What does not fit of the label's text as the label draws it, or nothing.
QString Overflow(const QLabel& label) {
  const QRect room = label.contentsRect();
  const QFontMetricsF metrics(label.font(), &label);
  const QString text = label.text();
  if (!label.wordWrap()) {
    const double width = metrics.horizontalAdvance(text);
    if (width > room.width() || metrics.height() > room.height()) {
      return QString("one line %1 x %2 px in %3 x %4").arg(width).arg(metrics.height()).arg(room.width()).arg(room.height());
    }
    return {};
  }
  // Lines break where the language allows it: between words, or between any two characters of
  // Japanese.
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  for (qsizetype start = 0, end = breaks.toNextBoundary(); end > 0; start = end, end = breaks.toNextBoundary()) {
    const QString word = text.mid(start, end - start).trimmed();
    if (metrics.horizontalAdvance(word) > room.width()) {
      return QString("the word '%1' is %2 px in %3").arg(word).arg(metrics.horizontalAdvance(word)).arg(room.width());
    }
  }
  const int needed = label.heightForWidth(label.width());
  if (needed > label.height()) {
    return QString("its lines need %1 px of height in %2").arg(needed).arg(label.height());
  }
  return {};
}

// Where the label reaches past its window, or nothing.
QString OutsideWindow(const QLabel& label) {
  const QRect window = label.parentWidget()->rect();
  if (window.contains(label.geometry())) return {};
  return QString("reaches %1 to %2 px of a window %3 px wide").arg(label.x()).arg(label.geometry().right()).arg(window.width());
}

// What does not fit of a button's caption where the style draws it, or nothing.
QString CaptionOverflow(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const double width = QFontMetricsF(button.font(), &button).horizontalAdvance(button.text());
  if (width <= room.width()) return {};
  return QString("caption %1 px in %2").arg(width).arg(room.width());
}

// Another shown control of the window that the label's drawing covers, or nothing.
QString Overlap(const QLabel& label) {
  for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other == &label || other->isHidden() || other->objectName() == "announcement") continue;
    if (other->geometry().intersects(label.geometry())) return other->objectName();
  }
  return {};
}

const FormSpec& FormOf(std::string_view name) {
  if (name == page::Frm1P) return VersusComputerForm();
  if (name == page::Frm2P) return TwoPlayerForm();
  for (const FormSpec* form : ShellForms()) {
    if (form->name == name) return *form;
  }
  qFatal("no form %s", qPrintable(ToQString(name)));
}

}  // namespace

class LabelFitTest : public QObject {
  Q_OBJECT
 private slots:
  void everyLabelShowsItsWholeText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 0.5, 1.5, 3.0}) {
      const QString at = QString(" at %1 %").arg(scale * 100);
      QTest::newRow(qPrintable("English" + at)) << QString() << scale;
      for (const QString& language : GameLanguages()) QTest::newRow(qPrintable(language + at)) << language << scale;
    }
  }
  void everyLabelShowsItsWholeText() {
    QFETCH(QString, language);
    QFETCH(double, scale);
    const Translations translations(language.isEmpty() ? QStringList{} : QStringList{language});
    QCOMPARE(translations.Language(), language);
    ShellFixture fx;
    std::vector<std::string_view> windows;
    for (const FormSpec* form : ShellForms()) windows.push_back(form->name);
    windows.push_back(page::Frm1P);
    windows.push_back(page::Frm2P);
    // The texts a match screen shows later in a game, in the labels that show them.
    const std::pair<std::string_view, const MatchRoles&> matches[]{{page::Frm1P, VersusComputerRoles()},
                                                                    {page::Frm2P, TwoPlayerRoles()}};
    QStringList faults;
    int checked = 0;
    const auto check = [&](const QLabel& label) {
      ++checked;
      const QString where = QString("%1 %2 '%3'").arg(label.window()->objectName(), label.objectName(), label.text());
      const QString overflow = Overflow(label);
      if (!overflow.isEmpty()) faults << QString("%1: %2").arg(where, overflow);
      const QString outside = OutsideWindow(label);
      if (!outside.isEmpty()) faults << QString("%1 %2").arg(where, outside);
      const QString overlap = Overlap(label);
      if (!overlap.isEmpty()) faults << QString("%1 is drawn over %2").arg(where, overlap);
    };
    for (std::string_view name : windows) {
      Page& window = fx.game.Windows().Get(name);
      window.SetScale(scale);
      // Labels take their whole width when their window is first shown.
      window.show();
      for (const ControlSpec& control : FormOf(name).controls) {
        const QLabel* label = control.kind == ControlKind::label ? window.Label(control.name) : nullptr;
        if (label == nullptr || label->width() == TwipsToPixels(control.width, scale)) continue;
        qInfo("%s '%s': text %.1f px wide, laid out %d px, drawn %d px", qPrintable(label->objectName()),
              qPrintable(label->text()), QFontMetricsF(label->font(), label).horizontalAdvance(label->text()),
              TwipsToPixels(control.width, scale), label->width());
      }
      for (const QLabel* label : window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) check(*label);
      for (const QPushButton* button : window.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString overflow = CaptionOverflow(*button);
        if (!overflow.isEmpty()) {
          faults << QString("%1 %2 '%3': %4").arg(window.objectName(), button->objectName(), button->text(), overflow);
        }
      }
      for (const auto& [match, roles] : matches) {
        if (match != name) continue;
        QLabel* result = window.Label(roles.result);
        for (std::string_view text : roles.resultText) {
          result->setText(TranslatedText(name, text));
          check(*result);
        }
        QLabel* turn = window.Label(roles.turn);
        for (std::string_view side : roles.sideName) {
          turn->setText(TranslatedText(name, side));
          check(*turn);
        }
        for (std::string_view score : {roles.score[0], roles.score[1], roles.total[0], roles.total[1]}) {
          window.Label(score)->setText("-13");  // the lowest score a side can reach
          check(*window.Label(score));
        }
      }
    }
    qInfo("%d label texts checked at a device pixel ratio of %g", checked,
          fx.game.Windows().Get(windows.front()).devicePixelRatioF());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }
};

QTEST_MAIN(LabelFitTest)
#include "test_label_fit.moc"
