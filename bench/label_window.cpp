// A second yardstick for start-up: the bare window with the one line of text the game's first
// splash window shows ("Corvalen", Times New Roman 27.75 pt, where the splash window has it).
// What it costs over the bare window is what any Qt program pays to draw text at all: reading the
// system's font configuration, listing its fonts and rendering the glyphs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Inc."));
  window.setGeometry(84, 103, 459, 406);
  // 1200, 4800, 4455 x 615 twips at 15 twips to the pixel.
  QLabel label(QStringLiteral("Corvalen"), &window);
  label.setGeometry(80, 320, 297, 41);
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSizeF(27.75);
  label.setFont(font);
  window.show();
  return QApplication::exec();
}
