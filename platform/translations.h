#pragma once
// The player's language. The game's own texts come from the translations built into the program,
// Qt's own (the command line's "Usage:") from Qt's translations where Debian's are installed.
// English, the language the game is written in, needs neither: with no translation installed
// every text is the layouts' own, byte for byte.

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace brambix {

// The variables the player's language is read from, as gettext reads them.
struct LocaleVariables {
  QString language;    // LANGUAGE: languages most wanted first, "pt_BR:pt:es"
  QString lcAll;       // LC_ALL
  QString lcMessages;  // LC_MESSAGES
  QString lang;        // LANG
  static LocaleVariables OfProcess();
};

// The languages the player wants, most wanted first, chosen as gettext chooses them (and so as
// the desktop's other programs do): the locale of messages is LC_ALL, else LC_MESSAGES, else
// LANG; under C or POSIX (or none) that is C alone, English, whatever LANGUAGE says, since C
// promises a terminal plain ASCII and output that does not change with the environment.
// Otherwise LANGUAGE's list where it is set, else the locale itself.
QStringList WantedLanguages(const LocaleVariables& variables);

class Translations {
 public:
  // Needs the application object (a core one will do). Installs in it the translations of the
  // first language of `languages` (most wanted first: "de_DE.UTF-8", "pt-BR", "fr") that the
  // game has, walking past those it lacks. English, C or POSIX reached first, or no language the
  // game has, installs nothing. A right-to-left translation turns the application's layout
  // direction to right to left. Numbers are then written as that language's locale writes them
  // (QLocale's default: Arabic-Indic digits in Egyptian Arabic), English's as C writes them.
  explicit Translations(const QStringList& languages = WantedLanguages(LocaleVariables::OfProcess()));
  // Takes them out again, the layout direction back to left to right if it was turned, and
  // the default locale back to what it was.
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // The translation installed: "de", "pt_BR"; empty for English.
  QString Language() const { return language_; }

 private:
  QTranslator game_;
  QTranslator qt_;
  QString language_;
  const QLocale previousDefault_;
  bool turnedRightToLeft_ = false;
};

// `text` of `context` in the player's language, where there is no application to install a
// translation in yet: for what the program says when it cannot start its windows.
QString TranslatedBeforeStart(const char* context, const char* text);

// The faces that show the installed language's own letters where the layouts' faces (Liberation
// Serif for Times New Roman, Liberation Sans) lack them, best first, as its translation names
// them: for Korean, NanumMyeongjo in serif texts. None for English, nor for a language the
// layouts' faces show whole. Named rather than left to fontconfig, which without the player's
// locale may show a Japanese text's kana in a Korean face and its kanji in a Chinese one.
enum class FaceStyle { serif, sans };
QStringList LanguageFaces(FaceStyle style);

// The languages the game is translated into, as their translations are named: "de", "pt_BR".
QStringList GameLanguages();

}  // namespace brambix
