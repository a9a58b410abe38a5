/*
 * Makes windows on demand and opens each where the last one stood. Register stores a factory under
 * the form's name, Get runs it on first use, and Show places, shows and activates the window.
 * Place and Hide note the visible window's position and frame margins, which the next placement
 * starts from.
 */
#include "window_manager.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "twips.h"

namespace brambix {

QPoint FitWithin(const QRect& frame, const QRect& available) {
  const auto fit = [](int start, int length, int areaStart, int areaLength) {
    // The near edge is applied last, so it wins when both cannot hold: in an area from 0 to 1000,
    // a length of 300 at 900 moves to 700, while a length of 1200 lands at 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
  };
  return {fit(frame.left(), frame.width(), available.left(), available.width()),
          fit(frame.top(), frame.height(), available.top(), available.height())};
}

WindowManager::WindowManager(Lifetime& lifetime) : lifetime_(lifetime), place_(WindowClientArea().topLeft()) {}

WindowManager::~WindowManager() = default;

void WindowManager::Register(const FormSpec& form, Factory factory) {
  CheckForm(form);
  // The form is kept by pointer, so it must outlive this manager.
  entries_[std::string(form.name)] = Entry{&form, std::move(factory), nullptr};
}

const WindowManager::Entry& WindowManager::EntryOf(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) ProgrammingError(QString("no window named %1").arg(ToQString(name)));
  return it->second;
}

const FormSpec& WindowManager::Form(std::string_view name) const { return *EntryOf(name).form; }

GameWindow& WindowManager::Get(std::string_view name) {
  auto& entry = const_cast<Entry&>(EntryOf(name));
  if (!entry.window) {
    entry.window = entry.factory();
    QObject::connect(entry.window.get(), &GameWindow::closeRequested, &lifetime_, [this] { lifetime_.EndProgram(); });
    // The window is already stored here, so a Get of the same name from within Load returns it
    // instead of making a second one.
    entry.window->Load();
    if (onCreated) onCreated(name, *entry.window);
  }
  return *entry.window;
}

void WindowManager::Show(std::string_view name) {
  if (lifetime_.Ending()) return;
  GameWindow& window = Get(name);
  Place(window);
  window.show();
  // The frame the window system puts around the first window is known only once it is shown
  // (and a window manager may tell it later still: until then the last frame known holds).
  if (const QMargins frame = FrameOf(window); !frame.isNull() && frame != frame_) {
    frame_ = frame;
    Place(window);
  }
  window.activateWindow();
  window.Activate();
}

void WindowManager::Hide(std::string_view name) {
  if (GameWindow* window = Find(name)) {
    // Noted while still visible, since Place looks only at visible windows and would miss this one
    // afterwards.
    if (window->isVisible()) NotePlace(*window);
    window->HideAndRelease();
  }
}

QMargins WindowManager::FrameOf(const GameWindow& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

void WindowManager::NotePlace(const GameWindow& window) {
  place_ = window.geometry().topLeft();
  frame_ = FrameOf(window);
}

void WindowManager::Place(GameWindow& window) {
  // A window shown while another is still up takes that one's place.
  if (GameWindow* shown = VisibleWindow(); shown != nullptr && shown != &window) NotePlace(*shown);
  // The place stays the player's; only this showing moves to fit the screen.
  const QRect client(place_, window.size());
  const QScreen* screen = QGuiApplication::screenAt(place_);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  QPoint topLeft = place_;
  if (screen != nullptr) {
    const QRect frame = client.marginsAdded(frame_);
    // The outer frame is fitted, then its margins are added back to reach the client corner: with
    // a title bar of 30 and a place at top 0, the frame moves from -30 to 0 and the client lands
    // at 30.
    topLeft = FitWithin(frame, screen->availableGeometry()) + QPoint(frame_.left(), frame_.top());
  }
  window.setGeometry(QRect(topLeft, window.size()));
}

GameWindow* WindowManager::Find(std::string_view name) const { return EntryOf(name).window.get(); }

int WindowManager::VisibleCount() const {
  int count = 0;
  for (const auto& [name, entry] : entries_) count += entry.window && entry.window->isVisible() ? 1 : 0;
  return count;
}

GameWindow* WindowManager::VisibleWindow() const {
  GameWindow* visible = nullptr;
  for (const auto& [name, entry] : entries_) {
    if (entry.window && entry.window->isVisible()) {
      // With two windows visible there is no single one to follow, so Place keeps the position
      // noted before.
      if (visible != nullptr) return nullptr;
      visible = entry.window.get();
    }
  }
  return visible;
}

}  // namespace brambix
