// The program: the console, the game on a thread of its own, and the window
// on the main thread.
#include <csignal>
#include <cstdlib>
#include <thread>

#include "console/real_host.hpp"
#include "console/window/glut_window.hpp"
#include "frame/game.hpp"

namespace {

// Ctrl+C, a closed terminal and a termination request end the game at once,
// as the close button does.
void on_stop_signal(int) { std::_Exit(0); }

void install_stop_handlers() {
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP})
    sigaction(signal, &action, nullptr);
  // A write to a display that has gone fails instead of ending the program
  // unseen; the window then ends it with its one line.
  std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main() {
  install_stop_handlers(); // first, so that a signal at any moment after start ends the game the same way
  console::prepare_window();
  // Never destroyed: whatever ends the process, no destructor can pull the
  // console from under the game and refresh threads.
  auto& console = *new console::Console(*new console::RealHost);
  console::open_window(console); // before the game starts, so that a window that cannot open ends it alone
  std::thread([&console] { game::run_game(console); }).detach();
  console::run_window();
}
