#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <optional>

namespace brambix {
namespace {

// Where the build puts the compiled translations, inside the program.
const QString kGameTranslations = QStringLiteral(":/i18n");
const QString kGameFile = QStringLiteral("brambix");

// Qt takes a language's direction from this text of its own; the game's translations carry it
// too, for a player without Qt's translations.
const char* const kDirectionContext = "QGuiApplication";
//: "LTR" for a language read left to right, "RTL" for one read right to left (Hebrew).
const char* const kDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

//: The faces, best first and separated by commas, that show this language's letters in the
//: game's serif texts where Liberation Serif lacks them ("NanumMyeongjo" for Korean), from the
//: packages the game recommends; "-" where it shows them all
const char* const kSerifFaces = QT_TRANSLATE_NOOP("Fonts", "SERIF_FACES");
//: The same for the game's sans-serif texts, where Liberation Sans lacks them ("NanumGothic"
//: for Korean); "-" where it shows them all
const char* const kSansFaces = QT_TRANSLATE_NOOP("Fonts", "SANS_FACES");

bool IsCLocale(const QString& name) { return name == QLatin1String("C") || name == QLatin1String("POSIX"); }

// "de_DE.UTF-8@euro" as the language it names, "de_DE".
QString LanguageOfLocaleName(const QString& name) {
  return name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// Loads into `game` the game's translation for the first of `languages` it has, and gives that
// language's locale; nothing for English, C or POSIX first, or no language the game has.
std::optional<QLocale> LoadGameTranslation(QTranslator& game, const QStringList& languages) {
  for (const QString& wanted : languages) {
    const QString name = LanguageOfLocaleName(wanted);
    // English is what the game is written in, and C its plain texts: a player who puts either
    // first gets English, not the next.
    if (IsCLocale(name)) return std::nullopt;
    const QLocale locale(name);
    // A code Qt does not know ("csb", "xx") reads as C: it is one more language the game lacks.
    if (locale.language() == QLocale::C) continue;
    if (locale.language() == QLocale::English) return std::nullopt;
    // The translation of that very name first: Qt's search by locale tries "pt" before "pt_BR".
    const QString exact = kGameFile + QLatin1Char('_') + QString(name).replace(QLatin1Char('-'), QLatin1Char('_'));
    if (game.load(exact, kGameTranslations) || game.load(locale, kGameFile, QStringLiteral("_"), kGameTranslations)) {
      return locale;
    }
  }
  return std::nullopt;
}

}  // namespace

LocaleVariables LocaleVariables::OfProcess() {
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
          qEnvironmentVariable("LANG")};
}

QStringList WantedLanguages(const LocaleVariables& variables) {
  QString messages = QStringLiteral("C");
  for (const QString& set : {variables.lcAll, variables.lcMessages, variables.lang}) {
    if (!set.isEmpty()) {
      messages = set;
      break;
    }
  }
  if (IsCLocale(messages)) return {messages};
  if (!variables.language.isEmpty()) return variables.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  return {messages};
}

Translations::Translations(const QStringList& languages) {
  if (const std::optional<QLocale> locale = LoadGameTranslation(game_, languages)) {
    language_ = QFileInfo(game_.filePath()).completeBaseName().mid(kGameFile.size() + 1);
    // Qt's texts only in the language the game's are in, never mixed with English ones.
    if (qt_.load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&qt_);
    }
    // The game's own go in last, so that they are looked up first.
    if (!QCoreApplication::installTranslator(&game_)) language_.clear();
    if (!language_.isEmpty()) QLocale::setDefault(*locale);
  }
  if (language_.isEmpty()) QLocale::setDefault(QLocale::c());
  // Only windows have a direction: the command line's help runs on a core application alone.
  const bool hasWindows = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (hasWindows && !language_.isEmpty() &&
      QCoreApplication::translate(kDirectionContext, kDirection) == QLatin1String("RTL")) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    turnedRightToLeft_ = true;
  }
}

Translations::~Translations() {
  QCoreApplication::removeTranslator(&game_);
  QCoreApplication::removeTranslator(&qt_);
  if (turnedRightToLeft_) QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QLocale::setDefault(previousDefault_);
}

QStringList LanguageFaces(FaceStyle style) {
  const char* const source = style == FaceStyle::serif ? kSerifFaces : kSansFaces;
  const QString faces = QCoreApplication::translate("Fonts", source);
  if (faces == QLatin1String(source) || faces == QLatin1String("-")) return {};
  QStringList named = faces.split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (QString& face : named) face = face.trimmed();
  return named;
}

QStringList GameLanguages() {
  QStringList languages;
  for (const QString& file : QDir(kGameTranslations).entryList({kGameFile + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name)) {
    languages << QFileInfo(file).completeBaseName().mid(kGameFile.size() + 1);
  }
  return languages;
}

QString TranslatedBeforeStart(const char* context, const char* text) {
  // Loaded once, on the first line said.
  static QTranslator translator;
  static const bool loaded = LoadGameTranslation(translator, WantedLanguages(LocaleVariables::OfProcess())).has_value();
  const QString translated = loaded ? translator.translate(context, text) : QString();
  return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

}  // namespace brambix
