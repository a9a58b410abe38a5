// Asks one X window to close, as a window manager's close control does: a WM_DELETE_WINDOW
// client message. (xdotool's windowclose destroys the window instead, which is not a close request.)
// Usage: send_close_request <window-id>   (decimal or 0x hex, as xdotool prints it)

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

bool TakesDeleteRequests(Display* display, Window window, Atom deleteWindow) {
  Atom* protocols = nullptr;
  int count = 0;
  if (XGetWMProtocols(display, window, &protocols, &count) == 0) return false;
  bool found = false;
  for (const Atom protocol : std::span(protocols, static_cast<std::size_t>(count))) {
    found = found || protocol == deleteWindow;
  }
  XFree(protocols);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <window-id>\n", argv[0]);
    return 2;
  }
  char* end = nullptr;
  const auto window = static_cast<Window>(std::strtoul(argv[1], &end, 0));
  if (end == argv[1] || *end != '\0' || window == 0) {
    std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  if (!TakesDeleteRequests(display, window, deleteWindow)) {
    std::fprintf(stderr, "%s: window %lu takes no WM_DELETE_WINDOW\n", argv[0], window);
    XCloseDisplay(display);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(deleteWindow);
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
