/*
 * Keeps named windows that are each built by their factory on the first Get and owned here from
 * then on. Show builds through Get and then raises the window; Hide goes through Find and builds
 * nothing. Get throws on a name that was not registered.
 */
#include "windows.h"

#include <stdexcept>

namespace brambix {

WindowManager::~WindowManager() = default;

void WindowManager::Register(std::string_view name, Factory factory) {
  entries_[std::string(name)] = Entry{std::move(factory), nullptr};
}

GameWindow& WindowManager::Get(std::string_view name) {
  const auto it = entries_.find(name);
  if (it == entries_.end()) throw std::logic_error("no window named " + std::string(name));
  Entry& entry = it->second;
  if (!entry.window) {
    entry.window = entry.factory();
    // Connected before Load, so a close request raised while loading already ends the program.
    // With lifetime_ as context, the connection also goes when that object does.
    QObject::connect(entry.window.get(), &GameWindow::closeRequested, &lifetime_, [this] { lifetime_.EndProgram(0); });
    entry.window->Load();
    if (onCreated) onCreated(name, *entry.window);
  }
  return *entry.window;
}

void WindowManager::Show(std::string_view name) {
  if (lifetime_.Ending()) return;
  GameWindow& window = Get(name);
  window.show();
  window.activateWindow();
  window.Activate();
}

void WindowManager::Hide(std::string_view name) {
  if (GameWindow* window = Find(name)) window->HideAndRelease();
}

GameWindow* WindowManager::Find(std::string_view name) const {
  const auto it = entries_.find(name);
  // An unregistered name and a window not yet made both give nullptr, so Hide passes over either.
  return it == entries_.end() ? nullptr : it->second.window.get();
}

int WindowManager::VisibleCount() const {
  int count = 0;
  for (const auto& [name, entry] : entries_) count += entry.window && entry.window->isVisible() ? 1 : 0;
  return count;
}

GameWindow* WindowManager::VisibleWindow() const {
  GameWindow* visible = nullptr;
  for (const auto& [name, entry] : entries_) {
    if (entry.window && entry.window->isVisible()) {
      // A second visible window means there is no single answer.
      if (visible != nullptr) return nullptr;
      visible = entry.window.get();
    }
  }
  return visible;
}

}  // namespace brambix
