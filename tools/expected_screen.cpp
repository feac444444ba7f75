// Plays the game headless with the same keys a real-window test types, and
// prints the screen the window should show; also finds the shortest walk
// between two locations. Used by the end-to-end tests.
//
//   expected_screen [--mask-countdown] STEP...   STEP: a command typed and
//       ended with Enter, or @C for one key press of the character C
//   expected_screen --path FROM TO               the direction letters, one a line
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <string>
#include <vector>

#include "console/scripted_host.hpp"
#include "frame/game.hpp"
#include "world/world.hpp"

namespace {

int print_path(int from, int to) {
  std::vector<int> previous(game::location_count + 1, 0);
  std::vector<char> step(game::location_count + 1, 0);
  std::deque<int> queue{from};
  previous[static_cast<std::size_t>(from)] = from;
  while (!queue.empty()) {
    const int here = queue.front();
    queue.pop_front();
    const world::MovementRow& row = world::movement_table[static_cast<std::size_t>(here - 1)];
    const std::pair<int, char> links[] = {{row.north, 'N'}, {row.east, 'E'}, {row.south, 'S'}, {row.west, 'W'}};
    for (const auto& [target, letter] : links) {
      if (target == 0 || previous[static_cast<std::size_t>(target)] != 0) continue;
      previous[static_cast<std::size_t>(target)] = here;
      step[static_cast<std::size_t>(target)] = letter;
      queue.push_back(target);
    }
  }
  if (previous[static_cast<std::size_t>(to)] == 0) return 1;
  std::string letters;
  for (int at = to; at != from; at = previous[static_cast<std::size_t>(at)])
    letters += step[static_cast<std::size_t>(at)];
  std::reverse(letters.begin(), letters.end());
  for (char c : letters)
    std::cout << c << '\n';
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--path")
    return print_path(std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
  bool mask = false;
  if (!args.empty() && args[0] == "--mask-countdown") {
    mask = true;
    args.erase(args.begin());
  }

  console::ScriptedConsole scripted;
  console::ScriptedHost& host = scripted.host;
  console::Console& screen = scripted.console;
  std::int64_t t = 100;
  for (const std::string& step : args) {
    if (step.size() == 2 && step[0] == '@') {
      console::KeyStroke key;
      key.character = static_cast<unsigned char>(step[1]);
      t = host.tap(t, key) + 300;
    } else {
      t = host.type(t, step + "\n") + 1500;
    }
  }
  try {
    game::run_game(screen);
  } catch (const console::ProgramEnded&) {
  } catch (const console::ScriptExhausted&) {
  }
  std::string text = screen.screen_text();
  if (mask) text.replace(81 + 31, 11, 11, ' ');
  std::cout << text;
  return 0;
}
