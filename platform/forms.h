#pragma once
// Windows built from layout tables: labels, buttons and images placed in twips.

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "pictures.h"

namespace brambix {

struct FontSpec {
  std::string_view face;
  double points;
  bool underline = false;
};

// The font of every control whose layout and window name none.
inline constexpr FontSpec kDefaultFont{"Liberation Sans", 8.25};

enum class ControlKind { label, button, image };

struct ControlSpec {
  ControlKind kind;
  std::string_view name;
  int left, top, width, height;  // twips
  std::string_view text = {};  // a label's text, a button's caption, what a picture shows
  std::optional<FontSpec> font = std::nullopt;
  BuiltinPicture picture = BuiltinPicture::none;
  bool visible = true;
};

// A key that presses a button of the window, wherever the focus is.
struct KeySpec {
  Qt::Key key;
  std::string_view button;
};

struct FormSpec {
  std::string_view name;
  std::string_view title;
  std::optional<FontSpec> font;
  std::span<const ControlSpec> controls;
  std::span<const std::string_view> focusOrder;  // buttons, first to last
  std::span<const KeySpec> keys = {};
};

// The control of that name in the form, or nullptr.
const ControlSpec* FindControl(const FormSpec& form, std::string_view name);

// A layout that names a control twice, or a focus order or key that names no button of the
// form, is a programming error: this stops the program with a message naming it.
void CheckForm(const FormSpec& form);

// Stops the program with a message: for programming errors only, such as an unknown window or
// control name. Holds in release builds too.
[[noreturn]] void ProgrammingError(const QString& what);

// An image control: draws its picture unscaled at its own pixel size from the top-left corner.
// A box that does not react to clicks looks exactly like one that does.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // `file` names what is shown (a file name, or empty for a built-in picture); tests read it.
  void SetPicture(const QPixmap& picture, const QString& file = {});
  const QPixmap& Picture() const { return picture_; }
  const QString& PictureFile() const { return file_; }

  void SetReactsToClicks(bool reacts) { reacts_ = reacts; }
  bool ReactsToClicks() const { return reacts_; }

  // A picture one presses, like a box, rather than one that only shows something. Screen
  // readers offer it as a button with a press action.
  void SetPressable(bool pressable) { pressable_ = pressable; }
  bool Pressable() const { return pressable_; }
  // A click that came from somewhere other than the mouse (a screen reader's press action).
  void Press();

  void MoveToTwips(int left, int top);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
  QString file_;
  bool reacts_ = true;
  bool pressable_ = false;
  bool pressed_ = false;
};

// A window of the game: white, fixed size and place, its controls made from its layout.
// Created once, on its first showing; `Load` runs then and `Activate` on every showing.
class GameWindow : public QWidget {
  Q_OBJECT
 public:
  explicit GameWindow(const FormSpec& form, QWidget* parent = nullptr);

  virtual void Load() {}
  // Runs every time the window is shown.
  void Activate() { emit activated(); }

  // Hides the window and gives its drawing memory back to the system: only one window is shown
  // at a time, and each hidden one would otherwise keep a full window's worth of pixels. All of
  // its state stays; showing it again makes a new native window.
  void HideAndRelease();

  // The control of that name and kind; any other name stops the program, naming it.
  QLabel* Label(std::string_view name) const;
  QPushButton* Button(std::string_view name) const;
  PictureBox* Image(std::string_view name) const;

 signals:
  void activated();
  // The window's frame close control was used.
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::map<int, QPushButton*> keys_;  // the buttons the layout's keys press

  template <typename Widget>
  Widget* Control(std::string_view name, const char* kind) const;
};

QFont MakeFont(const FontSpec& wanted);

// The layouts' texts are UTF-8.
QString ToQString(std::string_view text);

}  // namespace brambix
