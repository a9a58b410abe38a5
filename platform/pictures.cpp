#include "pictures.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

// The built-in pictures live in a static library: their resource has to be registered by hand.
static void RegisterBuiltinPictures() { Q_INIT_RESOURCE(builtin); }

namespace brambix {
namespace {

// No picture of the game comes near this; a header claiming more is a broken file.
constexpr int kMaxSide = 4096;

}  // namespace

void StopWithError(const QString& message) {
  std::fprintf(stderr, "brambix: %s\n", message.toLocal8Bit().constData());
  std::fflush(stderr);
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
    QMessageBox::critical(nullptr, QStringLiteral("The Brambix Game!"), message);
  }
  std::exit(1);
}

QString BmpFileLoader::Problem(const QString& file, QImage* image) {
  if (!QFile::exists(file)) return QStringLiteral("The picture \"%1\" is missing.").arg(file);
  QImageReader reader(file, "bmp");
  reader.setDecideFormatFromContent(false);
  if (!reader.canRead()) return QStringLiteral("The picture \"%1\" is not a readable .bmp file.").arg(file);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide) {
    return QStringLiteral("The picture \"%1\" claims an impossible size.").arg(file);
  }
  QImage read = reader.read();
  if (read.isNull()) {
    return QStringLiteral("The picture \"%1\" cannot be read: %2.").arg(file, reader.errorString());
  }
  if (image != nullptr) *image = std::move(read);
  return {};
}

QPixmap BmpFileLoader::Load(const QString& file) {
  QImage image;
  const QString problem = Problem(file, &image);
  if (!problem.isEmpty()) {
    onError_(problem);
    return {};
  }
  return QPixmap::fromImage(image);
}

QPixmap LoadBuiltin(BuiltinPicture picture) {
  static const bool registered = (RegisterBuiltinPictures(), true);
  (void)registered;
  switch (picture) {
    case BuiltinPicture::none: return {};
    case BuiltinPicture::closedBox: return QPixmap(QStringLiteral(":/pictures/closed-box.bmp"));
    case BuiltinPicture::logo: return QPixmap(QStringLiteral(":/pictures/logo.bmp"));
    case BuiltinPicture::starOnBox: return QPixmap(QStringLiteral(":/pictures/star-on-box.bmp"));
    case BuiltinPicture::bigBox: return QPixmap(QStringLiteral(":/pictures/big-box.bmp"));
    case BuiltinPicture::itemStrip: return QPixmap(QStringLiteral(":/pictures/item-strip.bmp"));
  }
  return {};
}

}  // namespace brambix
