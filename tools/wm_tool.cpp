// What the window tests ask of the window manager.
//
//   wm_tool close WINDOW_ID   closes a window the way its title bar's close button does: asks the window
//                             manager (_NET_CLOSE_WINDOW), which sends the client WM_DELETE_WINDOW; with no
//                             such window manager running, sends WM_DELETE_WINDOW to the client itself.
//                             Unlike destroying the window, this lets the program run its own close handling.
//   wm_tool probe SECONDS     proves that the window manager maps new windows: maps a small window of its own,
//                             waits until it is shown, and destroys it again. A window manager that has
//                             announced itself can still hold new windows back (while it builds its font cache,
//                             for one); this waits for what a program's window needs. Exit code 0 when the
//                             window was mapped within SECONDS, 1 otherwise.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

int close_window(Display* display, Window window) {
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
  return 0;
}

int probe(Display* display, double seconds) {
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  XFlush(display);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  bool mapped = false;
  while (!mapped) {
    while (!mapped && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      mapped = event.type == MapNotify && event.xmap.window == window;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (mapped || left.count() <= 0) break;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
  XDestroyWindow(display, window);
  return mapped ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc == 3 ? argv[1] : "";
  char* end = nullptr;
  const Window window = command == "close" ? std::strtoul(argv[2], &end, 0) : 0;
  const double seconds = command == "probe" ? std::strtod(argv[2], &end) : 0;
  if ((window == 0 && !(seconds > 0)) || *end != '\0') {
    std::fprintf(stderr, "usage: wm_tool close WINDOW_ID | wm_tool probe SECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "wm_tool: cannot open the display\n");
    return 1;
  }
  const int status = window != 0 ? close_window(display, window) : probe(display, seconds);
  XCloseDisplay(display);
  return status;
}
