// The freeglut window: shows the console's finished frames and feeds the
// window's key events into it. Runs on the main thread only.
#pragma once

#include "console/console.hpp"

namespace console {

// Sets what the window library reads from the environment; called before
// any other thread starts, since the environment is not safe to change
// while another thread may read it.
void prepare_window();

// Opens the 640 by 480 window and runs its event loop; never returns.
[[noreturn]] void run_window(Console& console);

} // namespace console
