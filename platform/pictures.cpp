#include "pictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "bmp_reading.h"

// The built-in pictures live in a static library: their resource has to be registered by hand.
static void RegisterBuiltinPictures() { Q_INIT_RESOURCE(builtin); }

namespace brambix {
namespace {

// An open file descriptor, closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Opens `file` for reading without ever waiting: a pipe under the name would hold open() until
// something writes to it. Only a plain file is read; a pipe, a device (a link to /dev/zero
// never ends) or a folder is not a picture.
QString OpenPlainFile(const QString& file, std::optional<OpenFile>& opened, struct stat& status) {
  const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    return errno == ENOENT ? QStringLiteral("The picture \"%1\" is missing.").arg(file)
                           : QStringLiteral("The picture \"%1\" cannot be opened.").arg(file);
  }
  opened.emplace(descriptor);
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return QStringLiteral("The picture \"%1\" is not a plain file.").arg(file);
  }
  return {};
}

// At most `limit` bytes and one more, whatever the file claims its size to be: files under /proc
// say 0 and go on.
std::optional<QByteArray> ReadAtMost(int descriptor, qint64 limit) {
  QFile source;
  if (!source.open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
    return std::nullopt;
  }
  QByteArray bytes = source.read(limit + 1);
  if (source.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The built-in pictures, read by Qt's reader. Decoding them by hand straight into the screen's
// pixel format saved the first window about 2 ms (drawn 44-45 ms against 46-47 ms, the bare Qt
// window 40-41 ms, 120-150 starts of each in turn): with Qt's reader start-up stays well within
// its target, so the hand-made decoder went.
QPixmap ReadBuiltin(const QString& path) { return QPixmap(path, "BMP"); }

}  // namespace

void StopWithError(const QString& message) {
  std::fprintf(stderr, "brambix: %s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QMessageBox::critical(nullptr, QStringLiteral("The Brambix Game!"), message);
  }
  // Straight out: the windows and the event loop below this handler are not to run again.
  std::_Exit(1);
}

QPixmap BmpFileLoader::Load(const QString& file) {
  std::optional<OpenFile> opened;
  struct stat status {};
  QString problem = OpenPlainFile(file, opened, status);
  // Every open box shows the same picture: while the file stays as it was, they share one copy.
  const auto cached = cache_.find(file);
  if (problem.isEmpty() && cached != cache_.end() && SameFile(cached->second.status, status)) {
    return cached->second.picture;
  }
  QImage image;
  if (problem.isEmpty()) {
    const std::optional<QByteArray> bytes = ReadAtMost(opened->Get(), kMaxPictureFileBytes);
    if (!bytes || bytes->size() > kMaxPictureFileBytes) {
      problem = QStringLiteral("The picture \"%1\" cannot be opened.").arg(file);
    } else if (const std::optional<QString> fault = DecodeBmp(*bytes, image)) {
      problem = QStringLiteral("The picture \"%1\" %2.").arg(file, *fault);
    }
  }
  if (!problem.isEmpty()) {
    cache_.erase(file);
    onError_(problem);
    return {};
  }
  const QPixmap picture = QPixmap::fromImage(std::move(image));
  cache_[file] = {status, picture};
  return picture;
}

QStringList UnreadablePictures(const QDir& folder, const QStringList& files) {
  QStringList unreadable;
  for (const QString& file : files) {
    std::optional<OpenFile> opened;
    struct stat status {};
    if (!OpenPlainFile(folder.filePath(file), opened, status).isEmpty()) unreadable << file;
  }
  return unreadable;
}

void RequirePictures(const QStringList& files, const FatalErrorHandler& onError) {
  // Looked for by relative names, as they are loaded: the working folder's own name may be no
  // valid text, and would not survive the way there and back.
  const QStringList unreadable = UnreadablePictures(QDir(QStringLiteral(".")), files);
  if (unreadable.isEmpty()) return;
  const QDir folder = QDir::current();
  onError(QStringLiteral("The game's pictures are not all in the folder \"%1\": %2 %3 missing or not readable.")
              .arg(QDir::toNativeSeparators(folder.absolutePath()), unreadable.join(QStringLiteral(", ")),
                   unreadable.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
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
