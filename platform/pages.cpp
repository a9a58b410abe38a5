/*
 * Keeps the registered forms by name and makes a page from its factory when Get or Show first
 * needs it; later calls reuse that page.
 */
#include "pages.h"

namespace brambix {

Pages::Pages(Lifetime& lifetime) : lifetime_(lifetime) {
  QObject::connect(&window_, &MainWindow::closeRequested, &lifetime_, [this] { lifetime_.EndProgram(); });
}

Pages::~Pages() = default;

void Pages::Register(const FormSpec& form, Factory factory) {
  CheckForm(form);
  // Only the form's address is kept, so the form must outlive its entry.
  entries_[std::string(form.name)] = Entry{&form, std::move(factory), nullptr};
}

const Pages::Entry& Pages::EntryOf(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) ProgrammingError(QString("no window named %1").arg(ToQString(name)));
  return it->second;
}

const FormSpec& Pages::Form(std::string_view name) const { return *EntryOf(name).form; }

Page& Pages::Get(std::string_view name) {
  auto& entry = const_cast<Entry&>(EntryOf(name));
  if (!entry.window) {
    entry.window = entry.factory();
    // The page is stored before Load runs, so a lookup of the same name from within Load finds it
    // and makes no second one.
    entry.window->Load();
    if (onCreated) onCreated(name, *entry.window);
  }
  return *entry.window;
}

void Pages::Show(std::string_view name) {
  if (lifetime_.Ending()) return;
  Page& window = Get(name);
  window_.ShowPage(window);
  window.Activate();
}

Page* Pages::Find(std::string_view name) const { return EntryOf(name).window.get(); }

}  // namespace brambix
