// The freeglut window: shows the console's finished frames and feeds the
// window's key events into it. Runs on the main thread only.
#pragma once

#include "console/console.hpp"

namespace console {

// Sets what the window library reads from the environment; called before
// any other thread starts, since the environment is not safe to change
// while another thread may read it.
void prepare_window();

// Opens the 640 by 480 window on the console, before any thread uses the
// console; where it cannot, ends the process with one line on standard
// error and exit code 1.
void open_window(Console& console);

// Runs the open window's event loop and the console's refresh thread; never
// returns.
[[noreturn]] void run_window();

} // namespace console
