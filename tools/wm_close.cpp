// Closes a window the way its title bar's close button does: asks the window
// manager (_NET_CLOSE_WINDOW), which sends the client WM_DELETE_WINDOW; with no
// such window manager running, sends WM_DELETE_WINDOW to the client itself.
// Unlike destroying the window, this lets the program run its own close handling.
//
// Usage: wm_close WINDOW_ID
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool window_manager_supports(Display* display, Atom wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                         &count, &rest, &data) != Success ||
      data == nullptr)
    return false;
  bool found = false;
  const Atom* atoms = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count && !found; ++i)
    found = atoms[i] == wanted;
  XFree(data);
  return found;
}

} // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  const Window window = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
  if (window == 0 || *end != '\0') {
    std::fprintf(stderr, "usage: wm_close WINDOW_ID\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "wm_close: cannot open the display\n");
    return 1;
  }
  const Atom net_close = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.format = 32;
  if (window_manager_supports(display, net_close)) {
    event.xclient.message_type = net_close;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // a request on behalf of the user
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
