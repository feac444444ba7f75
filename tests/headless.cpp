/*
 * Builds, looks up and compares whole screens held as one string, every row padded or cut to the
 * full width and ended by a line break. Expected screens come from two sources: transcripts on
 * disk, parsed together on the first lookup and kept in a shared map, and the game's own tables,
 * from which a turn is put together row by row. Comparison is plain string equality, and the
 * side-by-side view is built only once that fails.
 */
#include "tests/headless.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "frame/screens.hpp"
#include "headless/transcript.hpp"
#include "scenes/print_scene.hpp"
#include "scenes/scene_table.hpp"
#include "world/world.hpp"

namespace headless {

std::string screen_with(std::initializer_list<std::pair<int, std::string_view>> rows) {
  return screen_with(std::vector<std::pair<int, std::string_view>>(rows));
}

std::string screen_with(const std::vector<std::pair<int, std::string_view>>& rows) {
  std::vector<std::string> lines(console::screen_rows, std::string(console::screen_columns, ' '));
  // Rows must lie between 1 and the screen height, as the index is not checked. A text wider than
  // the screen makes its line grow here and is cut when the lines are joined.
  for (const auto& [row, text] : rows)
    lines[static_cast<std::size_t>(row - 1)].replace(0, text.size(), text);
  std::string all;
  for (const std::string& line : lines)
    all += line.substr(0, console::screen_columns) + '\n';
  return all;
}

std::string row_of(const std::string& screen, int row) {
  // The extra 1 steps over each row's line break: with 80 columns, row 3 starts at 2 * 81 = 162.
  return screen.substr(static_cast<std::size_t>(row - 1) * (console::screen_columns + 1), console::screen_columns);
}

std::string side_by_side(const std::string& got, const std::string& want) {
  std::istringstream g(got), w(want);
  std::ostringstream out;
  // The 79 blanks set this bar above those below: 7 + 79 = 86 characters, as are 5 for mark and
  // number, 80 of screen and a blank.
  out << "    got" << std::string(79, ' ') << "| wanted\n";
  std::string gl, wl;
  // Ends with the shorter screen, so surplus rows of the longer one are not listed.
  for (int row = 1; std::getline(g, gl) && std::getline(w, wl); ++row) {
    out << (gl == wl ? "  " : "! ") << (row < 10 ? " " : "") << row << ' ' << gl << " | " << wl << '\n';
  }
  return out.str();
}

::testing::AssertionResult same_screen(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screens differ\n" << side_by_side(got, want);
}

std::vector<std::string> transcript_files() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ORVANDEL_TRANSCRIPTS))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  // Directory iteration has no specified order; sorting makes it repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

const std::string& stored_screen(std::string_view name) {
  // Filled once, so returned references stay valid between calls. The transparent comparator lets
  // find take a string_view as it is.
  static const std::map<std::string, std::string, std::less<>> screens = [] {
    std::map<std::string, std::string, std::less<>> all;
    for (const std::string& file : transcript_files())
      for (StoredScreen& s : read_transcript(file).screens)
        if (!all.emplace(s.name, std::move(s.screen)).second)
          throw std::runtime_error("two stored screens are named " + s.name);
    return all;
  }();
  const auto found = screens.find(name);
  if (found == screens.end()) throw std::out_of_range("no stored screen is named " + std::string(name));
  return found->second;
}

std::string stored_turn(std::string_view name) { return masked_countdown(stored_screen(name)); }

std::string victory_screen() { return stored_screen("victory"); }
std::string death_screen() { return stored_screen("death"); }

namespace {

// The compass's three rows: a letter for each way out of the location.
std::vector<std::string> compass_rows(int location) {
  const std::string_view directions = world::exit_directions_text(location);
  const auto letter = [directions](std::string_view word, char shown) {
    // A direction that is not open still yields a blank, which keeps the rest of the row in its
    // columns.
    return std::string(1, directions.find(word) != std::string_view::npos ? shown : ' ');
  };
  return {std::string(38, ' ') + letter("NORTH", 'N'),
          "*---------------------------------* " + letter("WEST", 'W') + " + " + letter("EAST", 'E') +
              " *------------------------------------*",
          std::string(38, ' ') + letter("SOUTH", 'S')};
}

} // namespace

std::string turn_screen(int location, std::string_view typed, std::string_view notice) {
  std::vector<std::string> rows;
  // Two blank rows put the banner on row 3, where answers printed in place begin unless the screen
  // has scrolled.
  rows.emplace_back("");
  rows.emplace_back("");
  for (std::string_view r : game::title_banner)
    rows.emplace_back(r);
  rows.insert(rows.end(), 3, "");
  for (std::string& r : compass_rows(location))
    rows.push_back(std::move(r));
  rows.emplace_back("");
  rows.emplace_back(game::hint_row);
  rows.emplace_back("");
  rows.emplace_back(scenes::scene_rule);
  for (std::string_view r : scenes::scene_of(location)->description_rows)
    rows.emplace_back(r);
  rows.emplace_back(scenes::scene_rule);
  if (!notice.empty()) rows.emplace_back(notice);
  // The prompt goes in last, so trimming from the top keeps it: of 31 rows the first two go and it
  // lands on row 29.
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

} // namespace headless
