// Reads the game's window back into text: captures the client area from the X
// server and matches each 8 by 16 cell against the console font's printable
// glyphs, so a test sees what a player sees.
//
// Usage: screen_grab [--window ID] [--framed] [--size | --colors]
//   default   the 30 rows of 80 characters, trailing blanks kept; '?' marks a cell that matches no glyph of the
//             codes 32 to 126 (any pixel that is not black counts as drawn)
//   --size    the client area's size as WIDTHxHEIGHT
//   --colors  the distinct colours of the page, one RRGGBB a line
//   --window  the window's id (decimal or 0x hex); otherwise the first mapped window named "Untitled"
//   --framed  the client area may be larger than the page, as where a window manager keeps the window larger:
//             the page is read where the game places it (console/window_area.hpp), and every pixel around it must
//             be black; otherwise the client area must be the page's size
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/font.hpp"
#include "console/page.hpp"
#include "console/window_area.hpp"
#include "console/window_title.hpp"

namespace {

using console::page_height;
using console::page_width;
constexpr int columns = console::screen_columns;
constexpr int rows = console::screen_rows;
constexpr const char* window_name = console::window_title;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "screen_grab: %s\n", why.c_str());
  std::exit(1);
}

// Windows may vanish during the walk, so X errors are only noted; each call's result tells whether it worked.
std::string last_x_error = "no X error reported";

int on_x_error(Display* display, XErrorEvent* error) {
  char text[256];
  XGetErrorText(display, error->error_code, text, sizeof text);
  last_x_error = text;
  return 0;
}

bool is_viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth first; the window manager's frames put the client window below the root's children.
std::optional<Window> find_named(Display* display, Window window) {
  char* name = nullptr;
  const bool matches = XFetchName(display, window, &name) && name != nullptr && std::strcmp(name, window_name) == 0;
  if (name != nullptr) XFree(name);
  if (matches && is_viewable(display, window)) return window;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::optional<Window> found;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned i = 0; i < count && !found; ++i)
      found = find_named(display, children[i]);
    if (children != nullptr) XFree(children);
  }
  return found;
}

// One colour channel scaled to 8 bits, whatever the width of its mask.
unsigned channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0)
    ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / max);
}

std::uint32_t rgb_at(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  return channel(pixel, image->red_mask) << 16 | channel(pixel, image->green_mask) << 8 |
         channel(pixel, image->blue_mask);
}

char decode_cell(XImage* image, console::PagePlace page, int row, int column) {
  std::array<std::uint8_t, console::glyph_height> drawn{};
  for (int y = 0; y < console::glyph_height; ++y)
    for (int x = 0; x < console::glyph_width; ++x)
      if (rgb_at(image, page.x + column * console::glyph_width + x, page.y + row * console::glyph_height + y) != 0)
        drawn[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
  for (int code = 32; code <= 126; ++code)
    if (console::glyph_rows(static_cast<unsigned char>(code)) == drawn) return static_cast<char>(code);
  return '?';
}

// Fails unless every pixel of the client area outside the page is black.
void check_frame_black(XImage* image, int width, int height, console::PagePlace page) {
  long stray = 0;
  std::string first;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (x >= page.x && x < page.x + page_width && y >= page.y && y < page.y + page_height) continue;
      const std::uint32_t colour = rgb_at(image, x, y);
      if (colour == 0) continue;
      if (stray++ == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%06X at (%d, %d)", colour, x, y);
        first = text;
      }
    }
  if (stray > 0)
    fail(std::to_string(stray) + " pixels around the page are not black, the first " + first + " in a " +
         std::to_string(width) + "x" + std::to_string(height) + " client area");
}

} // namespace

int main(int argc, char** argv) {
  std::optional<Window> window;
  bool want_size = false;
  bool want_colors = false;
  bool framed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--window" && i + 1 < argc) {
      char* end = nullptr;
      window = std::strtoul(argv[++i], &end, 0);
      if (*end != '\0' || *window == 0) fail(std::string("not a window id: ") + argv[i]);
    } else if (option == "--size") {
      want_size = true;
    } else if (option == "--colors") {
      want_colors = true;
    } else if (option == "--framed") {
      framed = true;
    } else {
      std::fprintf(stderr, "usage: screen_grab [--window ID] [--framed] [--size | --colors]\n");
      return 2;
    }
  }

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    fail(std::string("cannot open the display ") +
         (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(DISPLAY unset)"));
  XSetErrorHandler(on_x_error);
  if (!window) window = find_named(display, DefaultRootWindow(display));
  if (!window) fail(std::string("no mapped window named \"") + window_name + "\"");

  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, *window, &attributes))
    fail("cannot read the window's attributes: " + last_x_error);
  if (want_size) {
    std::printf("%dx%d\n", attributes.width, attributes.height);
    return 0;
  }
  const std::string size = std::to_string(attributes.width) + "x" + std::to_string(attributes.height);
  const std::string wanted = std::to_string(page_width) + "x" + std::to_string(page_height);
  if (framed ? attributes.width < page_width || attributes.height < page_height
             : attributes.width != page_width || attributes.height != page_height)
    fail("the window's client area is " + size + (framed ? ", smaller than " : ", not ") + wanted);
  if (attributes.map_state != IsViewable) fail("the window is not mapped");

  XImage* image = XGetImage(display, *window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) fail("cannot capture the window (it must lie wholly on the screen): " + last_x_error);
  if (image->red_mask == 0 && image->green_mask == 0 && image->blue_mask == 0) {
    image->red_mask = attributes.visual->red_mask;
    image->green_mask = attributes.visual->green_mask;
    image->blue_mask = attributes.visual->blue_mask;
  }

  const console::PagePlace page = console::page_place(attributes.width, attributes.height);
  if (framed) check_frame_black(image, attributes.width, attributes.height, page);
  if (want_colors) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < page_height; ++y)
      for (int x = 0; x < page_width; ++x)
        colours.insert(rgb_at(image, page.x + x, page.y + y));
    for (const std::uint32_t colour : colours)
      std::printf("%06X\n", colour);
  } else {
    for (int row = 0; row < rows; ++row) {
      std::string line;
      for (int column = 0; column < columns; ++column)
        line += decode_cell(image, page, row, column);
      std::printf("%s\n", line.c_str());
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return 0;
}
