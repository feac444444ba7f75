#include "tests/headless.hpp"

#include <sstream>
#include <vector>

#include "frame/game.hpp"

namespace headless {

Outcome HeadlessGame::run() {
  return run_console(*this, [this] { game::run_game(console); });
}

std::string screen_with(std::initializer_list<std::pair<int, std::string_view>> rows) {
  std::vector<std::string> lines(console::screen_rows, std::string(console::screen_columns, ' '));
  for (const auto& [row, text] : rows) lines[static_cast<std::size_t>(row - 1)].replace(0, text.size(), text);
  std::string all;
  for (const std::string& line : lines) all += line.substr(0, console::screen_columns) + '\n';
  return all;
}

std::string side_by_side(const std::string& got, const std::string& want) {
  std::istringstream g(got), w(want);
  std::ostringstream out;
  out << "    got" << std::string(78, ' ') << "| wanted\n";
  std::string gl, wl;
  for (int row = 1; std::getline(g, gl) && std::getline(w, wl); ++row) {
    out << (gl == wl ? "  " : "! ") << (row < 10 ? " " : "") << row << ' ' << gl << " | " << wl << '\n';
  }
  return out.str();
}

::testing::AssertionResult same_screen(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screens differ\n" << side_by_side(got, want);
}

} // namespace headless
