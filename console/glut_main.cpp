// The program: the console, the game on a thread of its own, and the window
// on the main thread.
#include <csignal>
#include <cstdlib>
#include <thread>

#include "console/glut_window.hpp"
#include "console/real_host.hpp"
#include "frame/game.hpp"

// Ctrl+C and a termination request end the game at once, as the close button does.
static void on_stop_signal(int) { std::_Exit(0); }

int main() {
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
  static console::RealHost host;
  static console::Console console(host);
  std::thread([] { game::run_game(console); }).detach();
  console::run_window(console);
}
