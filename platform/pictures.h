#pragma once
// Pictures: .bmp files read by bare name from the working directory, and the pictures built
// into the program with the window layouts.

#include <sys/stat.h>

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace brambix {

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // A picture that cannot be loaded stops the program; Load never returns a broken picture
  // to the game.
  virtual QPixmap Load(const QString& file) = 0;
};

// Called with a message naming the file when a picture cannot be loaded. The program's handler
// does not return.
using FatalErrorHandler = std::function<void(const QString& message)>;

// Writes the message to standard error, shows it in a message box over the game's window and
// exits with status 1.
[[noreturn]] void StopWithError(const QString& message);

// Reads the file afresh on each load, so that a picture gone bad is found where it is used; while
// a file stays as it was, every load shares the one decoded copy.
class BmpFileLoader final : public PictureLoader {
 public:
  explicit BmpFileLoader(FatalErrorHandler onError = StopWithError) : onError_(std::move(onError)) {}
  QPixmap Load(const QString& file) override;

 private:
  struct Loaded {
    struct stat status;  // of the file as it was read
    QPixmap picture;
  };
  FatalErrorHandler onError_;
  std::map<QString, Loaded> cache_;
};

// Those of `files` in `folder` that are not plain files open for reading.
QStringList UnreadablePictures(const QDir& folder, const QStringList& files);

// Before the first window: one message naming the working folder and every one of `files` that is
// missing from it or cannot be read there.
void RequirePictures(const QStringList& files, const FatalErrorHandler& onError = StopWithError);

enum class BuiltinPicture {
  none,
  closedBox,  // 16 x 16, each box as its screen is first created
  logo,       // 188 x 250, the studio logo on the first splash window
  starOnBox,  // 32 x 64, on the menu
  bigBox,     // 32 x 32, on the menu
  itemStrip,  // 18 x 171, beside the item descriptions
};

QPixmap LoadBuiltin(BuiltinPicture picture);

}  // namespace brambix
