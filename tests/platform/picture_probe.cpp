// Loads one picture with the game's own loader, as the game does, and reports what happened.
// The picture tests run it as a child process, to watch a broken picture stop the program.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "pictures.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  // Stand in for the player: read the error message box and press its button.
  QTimer dismiss;
  QObject::connect(&dismiss, &QTimer::timeout, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
        std::printf("message box: %s\n", box->text().toLocal8Bit().constData());
        std::fflush(stdout);
        box->accept();
      }
    }
  });
  dismiss.start(20);
  brambix::BmpFileLoader loader;
  const QPixmap picture = loader.Load(QString::fromLocal8Bit(argv[1]));
  std::printf("loaded %dx%d\n", picture.width(), picture.height());
  return 0;
}
