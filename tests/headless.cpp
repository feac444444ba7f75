#include "tests/headless.hpp"

#include <sstream>
#include <vector>

#include "frame/game.hpp"

namespace headless {

std::string screen_with(std::initializer_list<std::pair<int, std::string_view>> rows) {
  return screen_with(std::vector<std::pair<int, std::string_view>>(rows));
}

std::string screen_with(const std::vector<std::pair<int, std::string_view>>& rows) {
  std::vector<std::string> lines(console::screen_rows, std::string(console::screen_columns, ' '));
  for (const auto& [row, text] : rows)
    lines[static_cast<std::size_t>(row - 1)].replace(0, text.size(), text);
  std::string all;
  for (const std::string& line : lines)
    all += line.substr(0, console::screen_columns) + '\n';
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

#include "frame/screens.hpp"
#include "scenes/print_scene.hpp"
#include "scenes/scene_table.hpp"

namespace headless {

std::string turn_screen(int location, Compass compass, std::string_view typed, std::string_view notice) {
  std::vector<std::string> rows;
  rows.emplace_back("");
  rows.emplace_back("");
  for (std::string_view r : game::title_banner)
    rows.emplace_back(r);
  rows.insert(rows.end(), 3, "");
  rows.push_back(std::string(38, ' ') + compass.north);
  rows.push_back("*---------------------------------* " + std::string(1, compass.west) + " + " +
                 std::string(1, compass.east) + " *------------------------------------*");
  rows.push_back(std::string(38, ' ') + compass.south);
  rows.emplace_back("");
  rows.emplace_back(game::hint_row);
  rows.emplace_back("");
  rows.emplace_back(scenes::scene_rule);
  for (std::string_view r : scenes::scene_of(location)->description_rows)
    rows.emplace_back(r);
  rows.emplace_back(scenes::scene_rule);
  if (!notice.empty()) rows.emplace_back(notice);
  rows.push_back("> " + std::string(typed));
  // Taller screens scroll rows 1 to 29 up, as the printing does.
  while (rows.size() > 29)
    rows.erase(rows.begin());
  std::string all;
  for (std::size_t i = 0; i < console::screen_rows; ++i) {
    std::string line = i < rows.size() ? rows[i] : "";
    line.resize(console::screen_columns, ' ');
    all += line + '\n';
  }
  return all;
}

std::string masked_countdown(const std::string& screen, std::string* countdown) {
  std::string masked = screen;
  const std::size_t at = (console::screen_columns + 1) + 31;
  if (countdown != nullptr) *countdown = masked.substr(at, 11);
  masked.replace(at, 11, 11, ' ');
  return masked;
}

} // namespace headless
