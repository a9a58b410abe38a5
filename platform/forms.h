#pragma once
// Windows built from layout tables: labels, buttons and images placed in twips.

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "focus_chain.h"
#include "focus_frame.h"
#include "page_actions.h"
#include "pictures.h"
#include "scaling/picture_scale.h"
#include "twips.h"

namespace brambix {

struct FontSpec {
  std::string_view face;
  double points;
  bool underline = false;
};

// The font of a control when neither its layout nor its window names one.
inline constexpr FontSpec kDefaultFont{"Liberation Sans", 8.25};

// A box is a picture one presses; an image only shows its picture.
enum class ControlKind { label, button, image, box };

struct ControlSpec {
  ControlKind kind;
  std::string_view name;
  int left, top, width, height;  // twips
  std::string_view text = {};  // a label's text, a button's caption, what a picture shows
  std::optional<FontSpec> font = std::nullopt;
  BuiltinPicture picture = BuiltinPicture::none;
  bool visible = true;
  // What a label's text tells of, shown beside it: a screen reader reads it first ("Star: -Worth
  // 5 points."), where the player sees the picture.
  std::string_view about = {};
};

// A key that presses a button of the window, wherever the focus is, while the button is shown.
struct KeySpec {
  Qt::Key key;
  std::string_view button;
  Qt::KeyboardModifier modifier = Qt::NoModifier;
};

struct FormSpec {
  std::string_view name;
  std::string_view title;
  std::optional<FontSpec> font;
  std::span<const ControlSpec> controls;
  std::span<const std::string_view> focusOrder;  // buttons, first to last
  std::span<const KeySpec> keys = {};
  // A page of text (instructions, a question, a farewell): a screen reader reads its text when
  // the page is shown, before its focused control.
  bool readAloud = false;
};

// The control of that name in the form, or nullptr.
const ControlSpec* FindControl(const FormSpec& form, std::string_view name);

// A layout that names a control twice, or a focus order or key that names no button of the
// form, is a programming error: this stops the program with a message naming it. Each layout is
// checked once, as the game registers its pages at start-up.
void CheckForm(const FormSpec& form);

// Stops the program with a message: for programming errors only, such as an unknown window or
// control name. Holds in release builds too.
[[noreturn]] void ProgrammingError(const QString& what);

// A place in a window as its player reads it: in a right-to-left window it is reflected across
// the window's vertical centre line. The one place where the layouts' left becomes the right.
QRect InReadingOrder(const QRect& place, const QWidget& window);

// A layout's text in the player's language: translated in the context of its window's name.
QString TranslatedText(std::string_view window, std::string_view text);

// Draws a picture from the widget's top-left corner: at its own pixel size at scale 1, else
// scaled to the widget (see scaling/picture_scale.h).
void DrawPicture(QWidget& widget, const QPixmap& picture, double scale);

// What the picture controls share: the picture they show, which gives them their size, and
// their place in the layout's twips, which the scale turns into pixels.
template <typename Base>
class PictureControl : public Base {
 public:
  using Base::Base;

  void SetPicture(const QPixmap& picture) {
    picture_ = picture;
    Place();
    this->update();
  }
  const QPixmap& Picture() const { return picture_; }

  // Moves the control's top-left corner, as the layouts give it, to `left`, `top` (twips), in the
  // reading order of its window.
  void MoveToTwips(int left, int top) {
    place_.moveTopLeft({left, top});
    Place();
  }

  // Where the layout puts the control, in twips; its size until it shows a picture.
  void SetLayoutPlace(const QRect& twips) {
    place_ = twips;
    Place();
  }
  void SetScale(double scale) {
    scale_ = scale;
    Place();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    DrawPicture(*this, picture_, scale_);
    DrawFocusFrame(*this);
  }

 private:
  // A picture gives the control its size. Read right to left, a control keeps its right edge
  // where its place puts it.
  void Place() {
    const QRect layout = TwipsToPixels(place_.left(), place_.top(), place_.width(), place_.height(), scale_);
    const QRect place(layout.topLeft(),
                      picture_.isNull() ? layout.size() : PictureSize(picture_.size() / picture_.devicePixelRatio(), scale_));
    this->setGeometry(this->parentWidget() ? InReadingOrder(place, *this->parentWidget()) : place);
  }

  QPixmap picture_;
  QRect place_;  // twips
  double scale_ = 1.0;
};

// An image control: shows a picture, and a screen reader reads its name.
class PictureImage final : public PictureControl<QWidget> {
  Q_OBJECT
 public:
  explicit PictureImage(QWidget* parent = nullptr);
};

// A box: a button that shows only its picture, pressed down or not, open or closed alike. An
// open box is disabled: it ignores clicks and offers no press action to a screen reader. A
// closed box takes the keyboard focus from the keys, never from a click: the boxes together are
// one stop of the page's focus chain (input/focus_chain.h).
class BoxButton final : public PictureControl<QAbstractButton> {
  Q_OBJECT
 public:
  explicit BoxButton(QWidget* parent = nullptr);
};

// A push button of a page, drawn by the style with the game's focus frame over it.
class PageButton final : public QPushButton {
  Q_OBJECT
 public:
  PageButton(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// One screen of the game, made from its layout: white, of the game window's size, a page of
// the game's one window (platform/main_window.h), which shows one page at a time. Made once, on
// its first showing; `Load` runs then and `Activate` on every showing.
class Page : public QWidget {
  Q_OBJECT
 public:
  explicit Page(const FormSpec& form, QWidget* parent = nullptr);

  virtual void Load() {}
  // Runs every time the screen is shown.
  void Activate() { emit activated(); }

  bool ReadAloud() const { return readAloud_; }
  // What the page's labels say, in the order of the layout, one after the other.
  QString Text() const;

  // The control that takes the focus as the page is shown. A page with a board always comes
  // back on its board, at its first closed box (with none closed, on the button its new-game
  // key presses), so that Return there never presses a button left focused ("Reset", "Return
  // to Menu"); other pages on `left`, the control focused when they were left, while it can
  // still take the focus; else the first stop of their chain.
  QWidget* FocusOnShowing(QWidget* left) const;
  // Gives the focus to the board, at its first closed box.
  void FocusBoard();
  // Before `box` closes to the keyboard, as it is opened: a focus on it moves on along the board.
  void LeaveBox(BoxButton& box) { focus_->LeaveBox(box); }

  // Does what the player asks of the page, by key or by gamepad; false when it means nothing
  // here (no control that way is no such case: the focus stays).
  bool Perform(PageAction action);

  // Lets the labels one line high reach as far as their texts, once: done when the screen is
  // first on the screen, since measuring a text loads its font.
  void FitLabels();
  void setVisible(bool visible) override;

  // Draws the page at `scale` (1 is the layouts' own size): every place, size, font and picture
  // multiplied by it. A page is made at scale 1.
  void SetScale(double scale);
  double Scale() const { return scale_; }

  // The control of that name and kind; any other name stops the program, naming it.
  QLabel* Label(std::string_view name) const;
  QPushButton* Button(std::string_view name) const;
  PictureImage* Image(std::string_view name) const;
  BoxButton* BoxControl(std::string_view name) const;

 signals:
  void activated();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  // The arrows, Home and End, and Return on a box, before the focused control's own handling.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The layout's key table's button for the key, while it is shown and enabled, or nullptr.
  QPushButton* ButtonOfKey(QKeyCombination key) const;

  std::map<int, QPushButton*> keys_;   // the buttons the layout's keys press, by key and modifier
  std::vector<QPushButton*> focusOrder_;
  std::vector<QLabel*> labels_;        // the layout's labels, fitted to their texts when first shown
  bool labelsFitted_ = false;
  std::optional<FocusChain> focus_;  // made once the controls are
  FontSpec font_;                      // the page's own, for the controls whose layout names none
  struct Placed {
    const ControlSpec* control;
    QWidget* widget;
  };
  std::vector<Placed> controls_;       // every control, with its layout, to place it at a scale
  double scale_ = 1.0;
  const bool readAloud_;

  void ApplyScale();

  template <typename Widget>
  Widget* Control(std::string_view name, const char* kind) const;
};

// The font at `scale`: its points times the scale.
QFont MakeFont(const FontSpec& wanted, double scale = 1.0);

// The layouts' texts are UTF-8.
QString ToQString(std::string_view text);

}  // namespace brambix
