// Plays the game headless with the same keys a real-window test types, and
// prints the screen the window should show; also finds the shortest walk
// between two locations, tells where the countdown stands, and rewrites the
// stored transcripts. Used by the end-to-end tests and the build.
//
//   expected_screen [--mask-countdown] STEP...   STEP: a command typed and
//       ended with Enter, or @C for one key press of the character C (see headless/steps.hpp)
//   expected_screen --path FROM TO               the direction letters, one a line
//   expected_screen --countdown-place            the countdown's row, first column and width
//   expected_screen --regenerate TRANSCRIPT...   each transcript's screens and exit line from the game as it is
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "frame/game.hpp"
#include "frame/screens.hpp"
#include "headless/steps.hpp"
#include "headless/transcript.hpp"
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

int regenerate(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::string text;
    try {
      const headless::Transcript transcript = headless::read_transcript(path);
      text = headless::regenerated(transcript, headless::play_steps(transcript.steps));
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      return 1;
    }
    std::ifstream in(path);
    const std::string was{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    if (text == was) continue;
    std::ofstream(path) << text;
    std::cout << "rewritten: " << path << '\n';
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--path")
    return print_path(std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
  if (args.size() == 1 && args[0] == "--countdown-place") {
    std::cout << game::countdown_row << ' ' << game::countdown_column << ' ' << game::countdown_format.size() << '\n';
    return 0;
  }
  if (!args.empty() && args[0] == "--regenerate") return regenerate({args.begin() + 1, args.end()});
  bool mask = false;
  if (!args.empty() && args[0] == "--mask-countdown") {
    mask = true;
    args.erase(args.begin());
  }
  std::vector<headless::Step> steps;
  for (const std::string& arg : args) {
    const std::optional<headless::Step> step = headless::parse_step(arg);
    if (!step) {
      std::cerr << "expected_screen: '" << arg
                << "' is no step: @ and one character, @<enter>, @<backspace>, @<space> or @<shift>\n";
      return 2;
    }
    steps.push_back(*step);
  }
  const std::string screen = headless::play_steps(steps).screens.back();
  std::cout << (mask ? headless::masked_countdown(screen) : screen);
  return 0;
}
