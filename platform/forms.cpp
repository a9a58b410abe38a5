#include "forms.h"

#include <QCoreApplication>
#include <QStyle>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <cmath>
#include <QPainter>
#include <QSet>

#include "accessibility.h"
#include "announcer.h"
#include "translations.h"
#include "twips.h"

namespace brambix {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TranslatedText(std::string_view window, std::string_view text) {
  if (text.empty()) return {};
  // The layouts' names and texts are views: translate takes them ended by a null.
  return QCoreApplication::translate(QByteArray(window.data(), static_cast<qsizetype>(window.size())).constData(),
                                     QByteArray(text.data(), static_cast<qsizetype>(text.size())).constData());
}

QRect InReadingOrder(const QRect& place, const QWidget& window) {
  return QStyle::visualRect(window.layoutDirection(), window.rect(), place);
}

void ProgrammingError(const QString& what) { qFatal("programming error: %s", qUtf8Printable(what)); }

const ControlSpec* FindControl(const FormSpec& form, std::string_view name) {
  for (const ControlSpec& control : form.controls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

void CheckForm(const FormSpec& form) {
  const QString window = ToQString(form.name);
  QSet<QString> names;
  for (const ControlSpec& control : form.controls) {
    const QString name = ToQString(control.name);
    if (names.contains(name)) ProgrammingError(QString("window %1 names two controls %2").arg(window, name));
    names.insert(name);
  }
  const auto checkButton = [&](std::string_view name, const char* use) {
    const ControlSpec* control = FindControl(form, name);
    if (control == nullptr || control->kind != ControlKind::button) {
      ProgrammingError(QString("the %1 of window %2 names %3, which is no button of it").arg(use, window, ToQString(name)));
    }
  };
  for (std::string_view name : form.focusOrder) checkButton(name, "focus order");
  for (const KeySpec& key : form.keys) checkButton(key.button, "keys");
}

namespace {

void MakeWhite(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A face's hinted widths do not grow in step with its size: drawn at another scale than the
// layouts', a text may come out wider than it is there. Its font then shrinks by small steps, as
// little as it takes, until `fits`.
template <typename Fits>
void ShrinkUntil(QLabel& label, const Fits& fits) {
  constexpr double kStep = 0.97;
  constexpr int kMostSteps = 12;  // a third smaller at most
  QFont font = label.font();
  for (int step = 0; step < kMostSteps && !fits(); ++step) {
    font.setPointSizeF(font.pointSizeF() * kStep);
    label.setFont(font);
  }
}

// A label one line high shows its text on that line, whole. Where the face standing in for the
// layout's draws a text a few pixels wider than the layout allowed, the label reaches that much
// further right (left, read right to left), where the layouts leave nothing; a wrapped second
// line would be cut off unseen. At another scale it reaches as far as it does at the layouts'
// own, in proportion. A label of several lines holds its lines at every scale.
void FitToText(QLabel& label, double scale) {
  if (label.height() >= 2 * QFontMetricsF(label.font(), &label).lineSpacing()) {
    ShrinkUntil(label, [&label] { return label.heightForWidth(label.width()) <= label.height(); });
    return;
  }
  label.setWordWrap(false);
  const auto textWidth = [&label](const QFont& font) {
    return QFontMetricsF(font, &label).horizontalAdvance(label.text());
  };
  QFont own = label.font();
  own.setPointSizeF(own.pointSizeF() / scale);
  const double reach = std::max<double>(label.width(), std::ceil(textWidth(own) * scale));
  ShrinkUntil(label, [&] { return textWidth(label.font()) <= reach; });
  const QFontMetricsF metrics(label.font(), &label);
  const int width = std::max(label.width(), static_cast<int>(std::ceil(metrics.horizontalAdvance(label.text()))));
  // Drawn at another scale, a face's line may come out a fraction of a pixel taller than the label.
  const int height = std::max(label.height(), static_cast<int>(std::ceil(metrics.height())));
  if (width == label.width() && height == label.height()) return;
  const QRect place = label.geometry();
  label.setGeometry(label.isRightToLeft() ? place.adjusted(place.width() - width, 0, 0, height - place.height())
                                          : place.adjusted(0, 0, width - place.width(), height - place.height()));
}

QRect LayoutPlace(const ControlSpec& control) { return {control.left, control.top, control.width, control.height}; }

// An image or a box at its layout's place, showing its built-in picture if it has one, which
// gives it its size.
template <typename Control>
Control* MakePictureControl(const ControlSpec& control, QWidget* parent) {
  auto* widget = new Control(parent);
  widget->SetLayoutPlace(LayoutPlace(control));
  if (control.picture != BuiltinPicture::none) widget->SetPicture(LoadBuiltin(control.picture));
  return widget;
}

// Puts the control at its layout's place and font at `scale`.
void PlaceControl(QWidget& widget, const ControlSpec& control, double scale) {
  if (auto* image = qobject_cast<PictureImage*>(&widget)) {
    image->SetScale(scale);
  } else if (auto* box = qobject_cast<BoxButton*>(&widget)) {
    box->SetScale(scale);
  } else {
    widget.setGeometry(
        InReadingOrder(TwipsToPixels(control.left, control.top, control.width, control.height, scale), *widget.parentWidget()));
  }
  if (control.font) {
    widget.setFont(MakeFont(*control.font, scale));
  } else if (widget.testAttribute(Qt::WA_SetFont)) {
    // A control without a font of its own takes its page's again, where a fit to its text shrank it.
    widget.setFont(QFont());
  }
}

QWidget* MakeControl(const ControlSpec& control, std::string_view window, QWidget* parent) {
  const QString text = TranslatedText(window, control.text);
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::label: {
      auto* label = new QLabel(text, parent);
      // Text from the top left, wrapped between words, cut at the label's height (but see
      // FitToText, once the window is first shown).
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      MakeWhite(label);
      widget = label;
      break;
    }
    case ControlKind::button: {
      auto* button = new PageButton(text, parent);
      // Enter presses the focused button, as Space does.
      button->setAutoDefault(true);
      widget = button;
      break;
    }
    case ControlKind::image: widget = MakePictureControl<PictureImage>(control, parent); break;
    case ControlKind::box: widget = MakePictureControl<BoxButton>(control, parent); break;
  }
  widget->setObjectName(ToQString(control.name));
  if (!control.about.empty()) {
    //: What a screen reader reads of a label that tells of something pictured beside it: %1 that
    //: thing ("Star"), %2 the label's text ("-Worth 5 points.")
    widget->setAccessibleName(QCoreApplication::translate("brambix::Page", "%1: %2")
                                  .arg(TranslatedText(window, control.about), text));
  }
  // A picture's text is what a screen reader says of it.
  if (control.kind == ControlKind::image || control.kind == ControlKind::box) {
    widget->setAccessibleName(text);
  }
  PlaceControl(*widget, control, 1.0);
  if (control.kind == ControlKind::label || control.kind == ControlKind::image) widget->setFocusPolicy(Qt::NoFocus);
  widget->setVisible(control.visible);
  return widget;
}

// What fontconfig shows the layouts' Times New Roman in: Liberation Serif, of the same metrics,
// from fonts-liberation, which the game depends on.
const QString kSerifStandIn = QStringLiteral("Liberation Serif");

}  // namespace

QFont MakeFont(const FontSpec& wanted, double scale) {
  QFont font(ToQString(wanted.face));
  font.setPointSizeF(wanted.points * scale);
  font.setUnderline(wanted.underline);
  font.setWeight(QFont::Normal);
  font.setStyleStrategy(QFont::PreferMatch);
  // The Times faces are metric-compatible with the layouts' own and keep their design widths.
  // The default face stands in for a narrower one: laid out in whole-pixel advances, the texts
  // the layouts fit to their labels still fit.
  // Set either way, so that a control never inherits its window's choice.
  const bool sans = wanted.face == kDefaultFont.face;
  font.setHintingPreference(sans ? QFont::PreferFullHinting : QFont::PreferDefaultHinting);
  // The language's own faces after the layout's, which keeps every Latin letter and digit.
  const QStringList languageFaces = LanguageFaces(sans ? FaceStyle::sans : FaceStyle::serif);
  if (!languageFaces.isEmpty()) {
    QStringList faces{font.family()};
    // Given several faces, Qt follows none of fontconfig's aliases: Times New Roman's stand-in
    // is named after it.
    if (!sans) faces << kSerifStandIn;
    font.setFamilies(faces + languageFaces);
  }
  return font;
}

void DrawPicture(QWidget& widget, const QPixmap& picture, double scale) {
  if (picture.isNull()) return;
  QPainter painter(&widget);
  // Pixel art: on a screen of a higher pixel ratio each pixel becomes a sharp square, never a
  // blur; at the game's own scales, see DrawScaledPicture.
  DrawScaledPicture(painter, widget.rect(), picture, scale);
}

PictureImage::PictureImage(QWidget* parent) : PictureControl(parent) {
  setFocusPolicy(Qt::NoFocus);
  InstallGameAccessibility();
}

BoxButton::BoxButton(QWidget* parent) : PictureControl(parent) { setFocusPolicy(Qt::TabFocus); }

PageButton::PageButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PageButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  DrawFocusFrame(*this);
}

Page::Page(const FormSpec& form, QWidget* parent)
    : QWidget(parent), font_(form.font.value_or(kDefaultFont)), readAloud_(form.readAloud) {
  InstallGameAccessibility();
  // What the page tells a screen reader, its own and gone with it.
  Announcements::Of(*this);
  setObjectName(ToQString(form.name));
  setWindowTitle(TranslatedText(form.name, form.title));
  MakeWhite(this);
  // The page's font before its controls, which take it as they are made.
  setFont(MakeFont(font_));
  const QRect area = WindowClientArea();
  setFixedSize(area.size());
  setGeometry(area);
  std::vector<QAbstractButton*> boxes;
  for (const ControlSpec& control : form.controls) {
    QWidget* widget = MakeControl(control, form.name, this);
    controls_.push_back({&control, widget});
    if (control.kind == ControlKind::label) labels_.push_back(static_cast<QLabel*>(widget));
    if (control.kind == ControlKind::box) boxes.push_back(static_cast<BoxButton*>(widget));
    // Keys show the focus frame and a mouse press hides it; the arrows are taken from the buttons.
    if (control.kind == ControlKind::button || control.kind == ControlKind::box) widget->installEventFilter(this);
  }
  installEventFilter(this);
  for (const KeySpec& key : form.keys) keys_.emplace(QKeyCombination(key.modifier, key.key).toCombined(), Button(key.button));
  for (std::string_view name : form.focusOrder) focusOrder_.push_back(Button(name));
  for (std::size_t i = 1; i < focusOrder_.size(); ++i) setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
  focus_.emplace(*this, std::vector<QAbstractButton*>(focusOrder_.begin(), focusOrder_.end()), std::move(boxes));
  // Shown on its own, the screen has its first stop focused.
  if (QWidget* first = focus_->FirstStop()) first->setFocus();
}

QWidget* Page::FocusOnShowing(QWidget* left) const {
  if (!focus_->HasBoard()) {
    if (left != nullptr && left->isVisibleTo(this) && left->isEnabled()) return left;
    return focus_->FirstStop();
  }
  if (QWidget* entry = focus_->BoardEntry()) return entry;
  // A game over: Return plays again.
  if (QPushButton* again = ButtonOfKey(KeyOfAction(PageAction::newGame))) return again;
  return focus_->FirstStop();
}

void Page::FocusBoard() {
  if (QWidget* entry = focus_->BoardEntry()) entry->setFocus(Qt::OtherFocusReason);
}

QPushButton* Page::ButtonOfKey(QKeyCombination key) const {
  const auto found = keys_.find(key.toCombined());
  if (found == keys_.end() || found->second->isHidden() || !found->second->isEnabled()) return nullptr;
  return found->second;
}

bool Page::Perform(PageAction action) {
  switch (action) {
    case PageAction::press:
      if (auto* focused = qobject_cast<QAbstractButton*>(focusWidget())) {
        focused->click();
        return true;
      }
      return false;
    case PageAction::back:
    case PageAction::newGame:
      if (QPushButton* button = ButtonOfKey(KeyOfAction(action))) {
        button->click();
        return true;
      }
      return false;
    default: return focus_->Move(action);
  }
}

bool Page::focusNextPrevChild(bool next) {
  // A page being hidden hands the focus on as Qt does, out of it.
  if (!isVisible()) return QWidget::focusNextPrevChild(next);
  return focus_->Step(next);
}

bool Page::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  NoteInputDevice(*static_cast<QWidget*>(watched), *event);
  if (event->type() != QEvent::KeyPress || watched == this) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  const std::optional<PageAction> action = ActionOfKey(*key);
  if (!action) return false;
  switch (*action) {
    case PageAction::press:
      // A button presses itself (Space as it comes up again); a box opens at the key, once
      // however long it is held.
      if (qobject_cast<BoxButton*>(watched) == nullptr) return false;
      if (!key->isAutoRepeat()) Perform(*action);
      return true;
    case PageAction::back:
    case PageAction::newGame: return false;  // the page's key table, after the focused control
    default: return Perform(*action);
  }
}

void Page::setVisible(bool visible) {
  QWidget::setVisible(visible);
  // Shown on its own, the screen is on the screen now (showing maps it at once), and this still
  // comes before its first paint. As a page, the game's window fits it once it is shown itself.
  if (visible && isVisible()) FitLabels();
}

void Page::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  ApplyScale();
  // Fitted once shown, the labels are fitted anew at the new size.
  if (labelsFitted_) {
    labelsFitted_ = false;
    FitLabels();
  }
}

void Page::ApplyScale() {
  setFont(MakeFont(font_, scale_));
  setFixedSize(WindowClientArea(scale_).size());
  for (const auto& [control, widget] : controls_) PlaceControl(*widget, *control, scale_);
}

QString Page::Text() const {
  QStringList texts;
  for (const QLabel* label : labels_) texts << (label->accessibleName().isEmpty() ? label->text() : label->accessibleName());
  return texts.join(QLatin1Char(' '));
}

void Page::FitLabels() {
  if (labelsFitted_) return;
  for (QLabel* label : labels_) FitToText(*label, scale_);
  labelsFitted_ = true;
}

template <typename Widget>
Widget* Page::Control(std::string_view name, const char* kind) const {
  auto* widget = qobject_cast<Widget*>(findChild<QWidget*>(ToQString(name), Qt::FindDirectChildrenOnly));
  if (widget == nullptr) ProgrammingError(QString("window %1 has no %2 named %3").arg(objectName(), kind, ToQString(name)));
  return widget;
}

QLabel* Page::Label(std::string_view name) const { return Control<QLabel>(name, "label"); }

QPushButton* Page::Button(std::string_view name) const { return Control<QPushButton>(name, "button"); }

PictureImage* Page::Image(std::string_view name) const { return Control<PictureImage>(name, "image"); }

void Page::keyPressEvent(QKeyEvent* event) {
  // Keys the focused control does not use come here.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (QPushButton* button = ButtonOfKey(QKeyCombination(modifiers, Qt::Key(event->key())))) {
    button->click();
    return;
  }
  // With no control focused, an arrow starts on the page's first stop.
  if (const std::optional<PageAction> action = ActionOfKey(*event); action && Perform(*action)) return;
  QWidget::keyPressEvent(event);
}

BoxButton* Page::BoxControl(std::string_view name) const { return Control<BoxButton>(name, "box"); }

}  // namespace brambix
