// The yardstick for start-up time and memory: the least a Qt Widgets program does to show one
// window, titled, placed and sized like the game's first splash window.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Inc."));
  window.setGeometry(84, 103, 459, 406);
  window.show();
  return QApplication::exec();
}
