// The player's language: which translation a list of wanted languages installs, Qt's own texts
// beside the game's, and a window read right to left: every place reflected, texts from the
// right, pictures as they are.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "forms.h"
#include "translations.h"
#include "twips.h"

using namespace brambix;

namespace {

// Places and sizes are in twips, 15 to the pixel: cmdone at 1500, 3000 stands at 100, 200 in
// pixels. The tests take the first three entries by index, so their order matters, and the text of
// lblshort has to be wider than its 100 pixels for the label to grow.
constexpr std::array kControls{
    ControlSpec{ControlKind::label, "lblshort", 120, 150, 1500, 255, "A label of one line that is longer than its place"},
    ControlSpec{ControlKind::label, "lblwrapped", 150, 600, 3000, 1200, "Several lines of text, wrapped between words"},
    ControlSpec{ControlKind::button, "cmdone", 1500, 3000, 975, 255, "One"},
    ControlSpec{ControlKind::image, "imglogo", 2040, 840, 2820, 3750, "A picture", {}, BuiltinPicture::logo},
    ControlSpec{ControlKind::box, "imgbox", 1560, 2520, 240, 240, {}, {}, BuiltinPicture::closedBox},
};
constexpr std::array<std::string_view, 1> kFocus{"cmdone"};
constexpr FormSpec kForm{"Frmmirror", "Mirror!", std::nullopt, kControls, kFocus};

// The layout's place reflected across the client area's vertical centre line.
QRect Reflected(const QRect& place) {
  const int width = WindowClientArea().width();
  // In a client area 459 pixels wide, cmdone at 100 and 65 wide goes to 459 - 100 - 65 = 294. The
  // width comes off as well because a rectangle is placed by its left edge, which was its right
  // edge before the reflection.
  return {width - place.x() - place.width(), place.y(), place.width(), place.height()};
}

QRect LayoutPlace(const ControlSpec& control) {
  return TwipsToPixels(control.left, control.top, control.width, control.height);
}

// Lays the application's windows out right to left while it lives.
struct RightToLeft {
  // The direction belongs to the whole application, not to one window. The tests make this object
  // before the page, so the page is both built and destroyed while the direction is right to left.
  RightToLeft() { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }
  // Runs even when a failed check returns early from a test, so the next test starts left to
  // right. It sets that direction outright instead of the one found, so these objects cannot be
  // nested.
  ~RightToLeft() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
};

}  // namespace

// A test table can have a column of this type only once it is declared as a metatype. The macro
// has to stand outside any namespace and ahead of its first use in the class below.
Q_DECLARE_METATYPE(brambix::LocaleVariables)

class TranslationsTest : public QObject {
  Q_OBJECT
 private slots:
  void theGameHasItsLanguagesBuiltIn() {
    QStringList expected = QStringLiteral(BRAMBIX_LANGUAGES).split(',');
    // The build lists the languages in any order; sorting here means GameLanguages() itself has to
    // return them sorted.
    expected.sort();
    QCOMPARE(GameLanguages(), expected);
  }

  void theFirstWantedLanguageTheGameHasIsInstalled_data() {
    QTest::addColumn<QStringList>("wanted");
    // An empty string stands for the game's own English, with no translation installed.
    QTest::addColumn<QString>("installed");
    QTest::newRow("a language alone") << QStringList{"de"} << "de";
    QTest::newRow("with its country") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("by its country") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("one the game lacks, then one it has") << QStringList{"sv-SE", "sv", "ja"} << "ja";
    QTest::newRow("a locale's name") << QStringList{"de_DE.UTF-8@euro"} << "de";
    QTest::newRow("Chinese by its country") << QStringList{"zh_CN"} << "zh_CN";
    // A bare language falls to its country's translation where the game has no plainer one: zh
    // gives zh_CN, while pt below has a translation of its own and does not become pt_BR.
    QTest::newRow("Chinese by its language") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("Arabic of a country") << QStringList{"ar_MA"} << "ar";
    QTest::newRow("Portuguese") << QStringList{"pt"} << "pt";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt_PT"} << "pt";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt_BR"} << "pt_BR";
    QTest::newRow("codes Qt does not know, then one it has") << QStringList{"xx", "csb", "pl"} << "pl";
    // English counts as a language the game has, so it ends the search: de, later in the list, is
    // not reached. C.UTF-8 below does the same.
    QTest::newRow("English first") << QStringList{"en-GB", "en", "de"} << "";
    QTest::newRow("American English") << QStringList{"en-US"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8", "de"} << "";
    QTest::newRow("none the game has") << QStringList{"sv", "fi"} << "";
    QTest::newRow("nothing wanted") << QStringList{} << "";
  }
  void theFirstWantedLanguageTheGameHasIsInstalled() {
    QFETCH(QStringList, wanted);
    QFETCH(QString, installed);
    {
      // The inner block ends this object's life before the last two checks, which look at what its
      // destructor leaves behind.
      const Translations translations(wanted);
      QCOMPARE(translations.Language(), installed);
      // Qt's own texts stay English when the game's do.
      if (installed.isEmpty()) {
        // translate() hands back the source text when no installed translator knows it, so an
        // unchanged text means that none of Qt's translations is in place.
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Usage: %1"), QString("Usage: %1"));
      }
    }
    // Taken out again: the layouts' own texts and a window read left to right.
    QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Usage: %1"), QString("Usage: %1"));
    // This matters most for the Arabic row, whose language is read right to left.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }

  // The environment read as gettext reads it, so that the game speaks what the desktop's other
  // programs speak: LANGUAGE="" LC_ALL="" LC_MESSAGES="" LANG="" and the language installed.
  void theEnvironmentChoosesAsGettextDoes_data() {
    QTest::addColumn<LocaleVariables>("variables");
    QTest::addColumn<QString>("installed");
    const QString german = QStringLiteral("de_DE.UTF-8");
    QTest::newRow("LANG") << LocaleVariables{"", "", "", german} << "de";
    QTest::newRow("LANG, Brazilian") << LocaleVariables{"", "", "", "pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("LC_MESSAGES before LANG") << LocaleVariables{"", "", "fr_FR.UTF-8", german} << "fr";
    QTest::newRow("LC_ALL before both") << LocaleVariables{"", "ja_JP.UTF-8", "fr_FR.UTF-8", german} << "ja";
    QTest::newRow("LANGUAGE before the locale") << LocaleVariables{"it:fr", "", "", german} << "it";
    QTest::newRow("LANGUAGE empty") << LocaleVariables{"", "", "", german} << "de";
    // An unknown code is passed over, not taken as the end of the list: xx fails and de is
    // installed.
    QTest::newRow("LANGUAGE past a code unknown") << LocaleVariables{"xx:de", "", "", "en_US.UTF-8"} << "de";
    QTest::newRow("LANGUAGE past one the game lacks") << LocaleVariables{"csb:pl", "", "", "en_US.UTF-8"} << "pl";
    QTest::newRow("LANGUAGE English first") << LocaleVariables{"en:de", "", "", german} << "";
    // A LANGUAGE list that yields nothing does not fall back to the locale: sv and fi are both
    // lacking, and the result is English although LANG is German.
    QTest::newRow("LANGUAGE none the game has") << LocaleVariables{"sv:fi", "", "", german} << "";
    QTest::newRow("LANGUAGE's C") << LocaleVariables{"C:de", "", "", german} << "";
    QTest::newRow("LANGUAGE under C.UTF-8") << LocaleVariables{"de", "C.UTF-8", "", ""} << "de";
    // Plain C or POSIX as the locale in force switches LANGUAGE off, while C.UTF-8 in the row
    // above does not. The locale in force is the first one set of LC_ALL, LC_MESSAGES and LANG, so
    // the German LANG here changes nothing.
    QTest::newRow("LANGUAGE under LC_ALL=C") << LocaleVariables{"de", "C", "", german} << "";
    QTest::newRow("LANGUAGE under LANG=C") << LocaleVariables{"de", "", "", "C"} << "";
    QTest::newRow("LANGUAGE under LC_MESSAGES=POSIX") << LocaleVariables{"de", "", "POSIX", german} << "";
    // With no locale set at all the program is in the C locale, so LANGUAGE is ignored here too.
    QTest::newRow("LANGUAGE with no locale set") << LocaleVariables{"de", "", "", ""} << "";
    QTest::newRow("C.UTF-8 alone") << LocaleVariables{"", "", "", "C.UTF-8"} << "";
    QTest::newRow("nothing set") << LocaleVariables{} << "";
  }
  void theEnvironmentChoosesAsGettextDoes() {
    QFETCH(LocaleVariables, variables);
    QFETCH(QString, installed);
    // The Translations object is a temporary that lives to the end of this statement, so each row
    // starts without the translation of the row before.
    QCOMPARE(Translations(WantedLanguages(variables)).Language(), installed);
  }

  // Numbers as the language's locale writes them, and as C writes them in English.
  void numbersAreWrittenAsTheLanguageWritesThem_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("written");
    QTest::newRow("English") << QStringList{"en_US"} << "-10";
    QTest::newRow("German") << QStringList{"de"} << "-10";
    // An Arabic letter mark, a minus sign and the Arabic-Indic digits one and zero.
    QTest::newRow("Arabic") << QStringList{"ar"} << QString::fromUtf8("\u061c-\u0661\u0660");
    // The same translation as the row above but another country: a left-to-right mark and Western
    // digits. The number format has to follow the wanted locale, not just the language installed.
    QTest::newRow("Arabic of Morocco") << QStringList{"ar_MA"} << QString::fromUtf8("\u200e-10");
  }
  void numbersAreWrittenAsTheLanguageWritesThem() {
    QFETCH(QStringList, wanted);
    QFETCH(QString, written);
    const QLocale before;
    {
      const Translations translations(wanted);
      // A QLocale made without arguments is a copy of the application's default, which is where
      // the wanted locale shows while the translations live.
      QCOMPARE(QLocale().toString(-10), written);
    }
    QCOMPARE(QLocale(), before);
  }

  // Qt's own texts where Debian's translations of Qt are installed, in the game's language.
  void qtsOwnTextsComeWithTheGames() {
    const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    if (!QFile::exists(qtFile)) QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");
    const Translations translations({"de"});
    QVERIFY(QCoreApplication::translate("QCommandLineParser", "Usage: %1") != QString("Usage: %1"));
  }

  void leftToRightPlacesAreTheLayouts() {
    const Page window(kForm);
    QCOMPARE(window.Button("cmdone")->geometry(), LayoutPlace(kControls[2]));
    QCOMPARE(window.Label("lblwrapped")->geometry(), LayoutPlace(kControls[1]));
  }

  void rightToLeftReflectsEveryPlace() {
    const RightToLeft direction;
    Page window(kForm);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isRightToLeft());
    for (const char* name : {"lblwrapped", "cmdone", "imglogo", "imgbox"}) {
      // FindControl's result is used unchecked, so each name in the list has to be in kControls.
      // The list leaves out lblshort, whose width differs from its layout and which is checked by
      // its right edge below.
      const ControlSpec& control = *FindControl(kForm, name);
      QCOMPARE(window.findChild<QWidget*>(name)->geometry(), Reflected(LayoutPlace(control)));
    }
    // A label grown to its one line of text grows towards the left: its right edge stays.
    const QLabel* grown = window.Label("lblshort");
    // The place is 459 - 8 - 100 = 351 from the left and 100 wide, so its right() is 450, the last
    // pixel inside it.
    const QRect place = Reflected(LayoutPlace(kControls[0]));
    QVERIFY(grown->width() > place.width());
    QCOMPARE(grown->geometry().right(), place.right());
    // Texts start on the right.
    QVERIFY(QStyle::visualAlignment(grown->layoutDirection(), grown->alignment()).testFlag(Qt::AlignRight));
    // A box moved to a cell stands in that cell's reflection.
    BoxButton* box = window.BoxControl("imgbox");
    // The position is given as the layout gives it, from the left: 3000 twips are 200 pixels, and
    // the box of 16 lands at 459 - 200 - 16 = 243.
    box->MoveToTwips(3000, 3000);
    QCOMPARE(box->geometry(), Reflected(QRect(200, 200, 16, 16)));
  }

  void picturesAreNotMirrored() {
    const RightToLeft direction;
    Page window(kForm);
    PictureImage* logo = window.Image("imglogo");
    // Both images are brought to one format without alpha, so the comparison is of colours alone.
    // grab() draws the widget without its being shown.
    QCOMPARE(logo->grab().toImage().convertToFormat(QImage::Format_RGB32),
             LoadBuiltin(BuiltinPicture::logo).toImage().convertToFormat(QImage::Format_RGB32));
  }
};

QTEST_MAIN(TranslationsTest)
#include "test_platform_translations.moc"
