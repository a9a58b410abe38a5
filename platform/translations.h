#pragma once
// The player's language. The game's own texts come from the translations built into the program,
// Qt's own (the command line's "Usage:") from Qt's translations where Debian's are installed.
// English, the language the game is written in, needs neither: with no translation installed
// every text is the layouts' own, byte for byte.

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace brambix {

class Translations {
 public:
  // Needs the application object (a core one will do). Installs in it the translations of the first language of `languages` (the
  // player's, most wanted first, as QLocale::uiLanguages gives them) that the game has. English,
  // C or POSIX, or no language the game has, installs nothing. A right-to-left translation turns
  // the application's layout direction to right to left.
  explicit Translations(const QStringList& languages = QLocale::system().uiLanguages());
  // Takes them out again, and the layout direction back to left to right if it was turned.
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // The translation installed: "de", "pt_BR"; empty for English.
  QString Language() const { return language_; }
  // Whether Qt's own texts are translated too.
  bool QtTranslated() const { return qtInstalled_; }

 private:
  QTranslator game_;
  QTranslator qt_;
  QString language_;
  bool qtInstalled_ = false;
  bool turnedRightToLeft_ = false;
};

// `text` of `context` in the player's language, where there is no application to install a
// translation in yet: for what the program says when it cannot start its windows.
QString TranslatedBeforeStart(const char* context, const char* text);

// The languages the game is translated into, as their translations are named: "de", "pt_BR".
QStringList GameLanguages();

}  // namespace brambix
