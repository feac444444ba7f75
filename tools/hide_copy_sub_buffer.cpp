// Loaded into the game with LD_PRELOAD by the window tests: the display's GLX
// extensions without GLX_MESA_copy_sub_buffer, so that the game presents
// whole frames with buffer swaps, as on a display that lacks it.
#include <GL/glx.h>
#include <dlfcn.h>

#include <string>
#include <string_view>

#include "console/text.hpp"

extern "C" const char* glXQueryExtensionsString(Display* display, int screen) {
  using Query = const char* (*)(Display*, int);
  static const auto query = reinterpret_cast<Query>(dlsym(RTLD_NEXT, "glXQueryExtensionsString"));
  static std::string kept; // the game asks once, on its window thread
  kept.clear();
  const char* const all = query(display, screen);
  for (std::string_view word : console::words_of(all != nullptr ? all : ""))
    if (word != "GLX_MESA_copy_sub_buffer") kept.append(word).append(" ");
  return kept.c_str();
}
