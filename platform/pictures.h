#pragma once
// Pictures: .bmp files read by bare name from the working directory, and the pictures built
// into the program with the window layouts.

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

// The game's pictures, each read from its file once and kept for the whole run: a folder deleted
// or changed while the game runs changes nothing on screen, and every open box shares the one
// decoded copy.
class BmpFileLoader final : public PictureLoader {
 public:
  explicit BmpFileLoader(FatalErrorHandler onError = StopWithError) : onError_(std::move(onError)) {}
  // Before the first window: every one of `files` read now, one message naming all of them that
  // are missing or unreadable, or the first that cannot be shown.
  void ReadAll(const QStringList& files);
  // The picture as it was read; one not read before is read now.
  QPixmap Load(const QString& file) override;

 private:
  FatalErrorHandler onError_;
  std::map<QString, QPixmap> kept_;
};

// Those of `files` in `folder` that are not plain files open for reading.
QStringList UnreadablePictures(const QDir& folder, const QStringList& files);

// Before the first window: one message naming the working folder and every one of `files` that is
// missing from it or cannot be read there. True when there was nothing to say.
bool RequirePictures(const QStringList& files, const FatalErrorHandler& onError = StopWithError);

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
