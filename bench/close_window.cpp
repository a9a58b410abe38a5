// Asks the visible window with the given title to close, as a window manager's close control
// does: a WM_DELETE_WINDOW client message.
//
//   bench_close_window <title>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

bool HasTitle(Display* display, Window window, const char* title) {
  char* name = nullptr;
  // A window with no WM_NAME makes XFetchName return 0, so it never matches, and there is no
  // string to free.
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
  const bool same = std::strcmp(name, title) == 0;
  XFree(name);
  return same;
}

// Looks at the root's direct children only, in XQueryTree's bottom-to-top stacking order, so of
// two windows with the same title the lower one is returned; 0 means none matched.
Window FindVisible(Display* display, const char* title) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    XWindowAttributes attributes{};
    // IsViewable also rules out windows that are mapped under an unmapped ancestor.
    if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
        HasTitle(display, children[i], title)) {
      found = children[i];
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <title>\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "bench_close_window: cannot open the display\n");
    return 1;
  }
  const Window window = FindVisible(display, argv[1]);
  if (window == 0) {
    std::fprintf(stderr, "bench_close_window: no visible window \"%s\"\n", argv[1]);
    XCloseDisplay(display);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  // Format 32 has the data read as longs: l[0] names the protocol, l[1] carries the timestamp.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers to the client that created the window, whatever
  // events it selected.
  XSendEvent(display, window, False, NoEventMask, &event);
  // Waits until the server has processed the request, not until the program has closed its window.
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
