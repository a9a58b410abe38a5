#include "pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>

#include "bmp_reading.h"
#include "plain_file.h"
#include "terminal.h"

// The built-in pictures live in a static library: their resource has to be registered by hand.
static void RegisterBuiltinPictures() { Q_INIT_RESOURCE(builtin); }

namespace brambix {
namespace {

// A sentence about the game's pictures, in the player's language.
QString Say(const char* sentence) { return QCoreApplication::translate("Pictures", sentence); }

// Why a picture cannot be read, naming it.
QString ProblemSentence(const QString& file, PlainFileProblem problem) {
  switch (problem) {
    case PlainFileProblem::missing: return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" is missing.")).arg(file);
    case PlainFileProblem::cannotOpen:
      return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" cannot be opened.")).arg(file);
    case PlainFileProblem::cannotStat:
      return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" cannot be looked at.")).arg(file);
    case PlainFileProblem::notPlain:
      return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" is not a plain file.")).arg(file);
    case PlainFileProblem::cannotRead:
      return Say(QT_TRANSLATE_NOOP("Pictures", "The picture \"%1\" cannot be read.")).arg(file);
  }
  return {};
}

std::variant<PlainFile, PlainFileProblem> OpenPicture(const QString& file) {
  return PlainFile::Open(QFile::encodeName(file).constData());
}

// Reads and decodes the picture in `file` into `image`; why it cannot be shown, or nothing. The
// headers come first: a file is read no further than the largest picture the window can show.
std::optional<QString> ReadPicture(const QString& file, QImage& image) {
  std::variant<PlainFile, PlainFileProblem> opened = OpenPicture(file);
  PlainFile* plain = std::get_if<PlainFile>(&opened);
  if (plain == nullptr) return ProblemSentence(file, std::get<PlainFileProblem>(opened));
  QByteArray bytes;
  if (!plain->ReadOnInto(bytes, kBmpHeadBytes)) return ProblemSentence(file, PlainFileProblem::cannotRead);
  if (std::optional<QString> refused = RefuseFromHead(bytes, plain->Size(), file)) return refused;
  if (!plain->ReadOnInto(bytes, kMaxPictureFileBytes + 1)) return ProblemSentence(file, PlainFileProblem::cannotRead);
  // A file that said it was smaller than it is (under /proc, say).
  if (std::optional<QString> refused = RefuseFromHead(bytes, static_cast<quint64>(bytes.size()), file)) return refused;
  return DecodeBmp(bytes, image, file);
}

// The built-in pictures, read by Qt's reader, told the format so that it need not guess it.
QPixmap ReadBuiltin(const QString& path) { return QPixmap(path, "BMP"); }

// The window a message about the game should stand over: the one the player is looking at.
QWidget* GamePageOnScreen() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->isWindow()) return widget;
  }
  return nullptr;
}

// The working folder as the player knows it, and whether it is still there. A deleted folder
// has no name left for Qt; the system still knows the name it had.
struct WorkingFolder {
  QString name;
  bool deleted = false;
};

WorkingFolder CurrentWorkingFolder() {
  std::error_code error;
  // The system knows the folder by its bytes, whatever they are, and has no path for it once it
  // has been deleted: a name that is no valid text is still a folder that is there.
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (!error) return {QDir::toNativeSeparators(QFile::decodeName(current.c_str())), false};
  std::string was = std::filesystem::read_symlink("/proc/self/cwd", error).native();
  constexpr std::string_view kDeleted = " (deleted)";
  if (was.ends_with(kDeleted)) was.resize(was.size() - kDeleted.size());
  return {error ? QString() : QFile::decodeName(QByteArray::fromStdString(was)), true};
}

}  // namespace

void StopWithError(const QString& message) {
  SayOnTerminal(message);
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    //: The title of the message box that says the game cannot go on
    QMessageBox::critical(GamePageOnScreen(), Say(QT_TRANSLATE_NOOP("Pictures", "The Brambix Game!")), message);
  }
  // Straight out: the windows and the event loop below this handler are not to run again.
  std::_Exit(1);
}

QPixmap BmpFileLoader::Load(const QString& file) {
  // Every open box shows the same picture: read once, it is kept, and every load shares the one
  // decoded copy, whatever becomes of the file afterwards.
  if (const auto kept = kept_.find(file); kept != kept_.end()) return kept->second;
  QImage image;
  if (const std::optional<QString> problem = ReadPicture(file, image)) {
    onError_(*problem);
    return {};
  }
  return kept_[file] = QPixmap::fromImage(std::move(image));
}

void BmpFileLoader::ReadAll(const QStringList& files) {
  if (!RequirePictures(files, onError_)) return;
  for (const QString& file : files) Load(file);
}

QStringList UnreadablePictures(const QDir& folder, const QStringList& files) {
  QStringList unreadable;
  for (const QString& file : files) {
    if (std::holds_alternative<PlainFileProblem>(OpenPicture(folder.filePath(file)))) unreadable << file;
  }
  return unreadable;
}

bool RequirePictures(const QStringList& files, const FatalErrorHandler& onError) {
  // Looked for by relative names, as they are loaded: the working folder's own name may be no
  // valid text, and would not survive the way there and back.
  const QStringList unreadable = UnreadablePictures(QDir(QStringLiteral(".")), files);
  if (unreadable.isEmpty()) return true;
  const WorkingFolder folder = CurrentWorkingFolder();
  // One whole sentence for each case, so that each language can say it its own way: the folder
  // there, deleted and named, or deleted with no name left; one picture missing, or more.
  //: %1 is the folder, %2 the missing pictures' names
  constexpr std::array<std::array<const char*, 2>, 3> kNotAllThere{{
      {QT_TRANSLATE_NOOP("Pictures", "The game's pictures are not all in the folder \"%1\": %2 is missing or not readable."),
       QT_TRANSLATE_NOOP("Pictures", "The game's pictures are not all in the folder \"%1\": %2 are missing or not readable.")},
      {QT_TRANSLATE_NOOP("Pictures", "The game's pictures are not all in the folder \"%1\", which has been deleted: %2 is missing or not readable."),
       QT_TRANSLATE_NOOP("Pictures", "The game's pictures are not all in the folder \"%1\", which has been deleted: %2 are missing or not readable.")},
      //: %1 the missing pictures' names
      {QT_TRANSLATE_NOOP("Pictures", "The game's pictures are not all in the folder the game was started in, which has been deleted: %1 is missing or not readable."),
       QT_TRANSLATE_NOOP("Pictures", "The game's pictures are not all in the folder the game was started in, which has been deleted: %1 are missing or not readable.")},
  }};
  const std::size_t where = !folder.deleted ? 0 : !folder.name.isEmpty() ? 1 : 2;
  const QString sentence = Say(kNotAllThere[where][unreadable.size() == 1 ? 0 : 1]);
  const QString names = unreadable.join(QStringLiteral(", "));
  onError(folder.name.isEmpty() ? sentence.arg(names) : sentence.arg(folder.name, names));
  return false;
}

QPixmap LoadBuiltin(BuiltinPicture picture) {
  static const bool registered = (RegisterBuiltinPictures(), true);
  (void)registered;
  switch (picture) {
    case BuiltinPicture::none: return {};
    case BuiltinPicture::closedBox: return ReadBuiltin(QStringLiteral(":/pictures/closed-box.bmp"));
    case BuiltinPicture::logo: return ReadBuiltin(QStringLiteral(":/pictures/logo.bmp"));
    case BuiltinPicture::starOnBox: return ReadBuiltin(QStringLiteral(":/pictures/star-on-box.bmp"));
    case BuiltinPicture::bigBox: return ReadBuiltin(QStringLiteral(":/pictures/big-box.bmp"));
    case BuiltinPicture::itemStrip: return ReadBuiltin(QStringLiteral(":/pictures/item-strip.bmp"));
  }
  return {};
}

}  // namespace brambix
