// Prints how far apart the reader's frames reach the window: the game
// thread reads a command on the real clock while the console's refresh
// thread runs as in the program, and every frame taken is timed the moment
// the window would be woken for it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "console/console.hpp"
#include "console/real_host.hpp"
#include "frame/game.hpp"

int main() {
  using namespace std::chrono;
  console::RealHost host;
  console::Console screen(host);
  const auto start = steady_clock::now();
  std::mutex shown_mutex;
  std::vector<double> shown;
  screen.set_frame_listener([&] {
    std::scoped_lock lock(shown_mutex);
    shown.push_back(duration<double, std::milli>(steady_clock::now() - start).count());
  });
  std::thread refresh([&] { screen.run_refresh(); });

  game::Game game{screen, {}};
  game::set_up_game(game);
  game.state.deadline_time = screen.seconds_since_midnight(0.001) + game.state.time_limit_total_seconds;
  screen.print_text("> ", false);
  std::thread reader([&] { game::read_timed_command(game); });
  std::this_thread::sleep_for(10s);
  screen.key_input({console::KeyName::character, 13, false, false, false, true});
  reader.join();
  screen.stop_refresh();
  refresh.join();

  std::vector<double> gaps;
  // The first frames of a reading wait for the refresh to switch itself off; the grid follows.
  for (std::size_t i = 5; i < shown.size(); ++i)
    gaps.push_back(shown[i] - shown[i - 1]);
  if (gaps.empty()) return 1;
  double sum = 0;
  for (double g : gaps)
    sum += g;
  std::printf("frames shown in 10 s: %zu\n", shown.size());
  std::printf("frame interval after the first five: mean %.2f ms, min %.2f ms, max %.2f ms\n",
              sum / static_cast<double>(gaps.size()), *std::min_element(gaps.begin(), gaps.end()),
              *std::max_element(gaps.begin(), gaps.end()));
  return 0;
}
