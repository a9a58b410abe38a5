#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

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

bool IsEnglish(const QLocale& locale) {
  return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

}  // namespace

Translations::Translations(const QStringList& languages) {
  for (const QString& wanted : languages) {
    const QLocale locale(wanted);
    // English is what the game is written in: a player who puts it first gets it, not the next.
    if (IsEnglish(locale)) break;
    if (!game_.load(locale, kGameFile, QStringLiteral("_"), kGameTranslations)) continue;
    language_ = QFileInfo(game_.filePath()).completeBaseName().mid(kGameFile.size() + 1);
    // Qt's texts only in the language the game's are in, never mixed with English ones.
    qtInstalled_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                   QCoreApplication::installTranslator(&qt_);
    // The game's own go in last, so that they are looked up first.
    if (!QCoreApplication::installTranslator(&game_)) language_.clear();
    break;
  }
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
}

QStringList GameLanguages() {
  QStringList languages;
  for (const QString& file : QDir(kGameTranslations).entryList({kGameFile + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name)) {
    languages << QFileInfo(file).completeBaseName().mid(kGameFile.size() + 1);
  }
  return languages;
}

}  // namespace brambix
