// The fuzzer's seeds, each played as the fuzzer plays it, end as their names
// say; its dictionary holds every command word of the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game.hpp"
#include "frame/passages.hpp"
#include "frame/screens.hpp"
#include "interactions/rule_table.hpp"
#include "tests/fuzz/key_script.hpp"

namespace {

using enum game::ItemCell;

// The seeds and the dictionary live beside this file in the source tree.
const std::filesystem::path fuzz_dir = std::filesystem::path(__FILE__).parent_path() / "fuzz";

// Binary mode keeps the key bytes as they are on platforms that translate line ends. A file that
// cannot be opened reads as an empty string, which the seed test refuses before it plays.
std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SeedEnd {
  const char* name;
  bool program_ended; // with code 0; otherwise the script ran out with the game waiting
  int location;
  // Items left out of the set must have a cell of 0, so this is the exact set and not a minimum.
  headless::Items carried;
  int row; // a row of the last screen, and the text it starts with
  std::string_view starts;
};

// Serves both as the load of the victory seed and as the list of cells checked on every seed. It
// and the banner stand above seed_ends because that table copies them while it is initialized, and
// globals of one file are initialized in order of definition.
const headless::Items all_five{apple_held, beer_held, toffee_held, newspaper_held, bible_held};
const std::string_view banner = game::title_banner[0];

// The first row of the answer to `command`, as far as it fits on the screen.
std::string_view answer_start(std::string_view command) {
  // The command has to be the first text of its rule; other forms are not searched. The cut at 80
  // is needed because a longer row wraps onto the next screen row, while the test reads a single
  // row.
  for (const interactions::CommandRule& rule : interactions::object_command_rules)
    if (rule.command_texts[0] == command) return rule.answer_rows[0].substr(0, console::screen_columns);
  // Ends up as the wanted text of the row, so a mistyped command shows in the failure message.
  return "no such command";
}

// The banner is looked for on row 3, where a turn screen has it below two blank rows: these seeds
// end with the turn still on display. Ending pages and answers start on row 1.
const std::vector<SeedEnd> seed_ends = {
    {"opening_page", false, 1, {}, 2, game::prologue_heading},
    {"help_page", false, 1, {}, 1, game::help_heading},
    {"inventory_page", false, 10, {apple_held}, 3, game::inventory_names[0].name},
    {"victory_with_five_items", true, 201, all_five, 22, game::victory_title},
    {"death_at_20", true, 20, {}, 1, game::death_passage[0]},
    {"death_at_42", true, 42, {}, 1, game::death_passage[0]},
    {"death_at_98", true, 98, {}, 1, game::death_passage[0]},
    {"death_at_145", true, 145, {}, 1, game::death_passage[0]},
    {"death_at_192", true, 192, {}, 1, game::death_passage[0]},
    {"quit_with_quit", true, 2, {}, 3, banner},
    {"quit_with_end", true, 2, {}, 3, banner},
    {"quit_with_exit", true, 2, {}, 3, banner},
    {"quit_with_q", true, 2, {}, 3, banner},
    {"time_up", true, 2, {}, 1, game::time_up_lines[0]},
    {"answers", false, 48, {apple_held, bible_held}, 1, answer_start("EXAMINE RUBBLE")},
    {"keys_and_modifiers", true, 1, {}, 3, banner},
    {"fast_and_long_typing", true, 1, {}, 3, banner},
    {"play_through_midnight", true, 1, {}, 3, banner},
};

// Comparing the sets catches both directions: a seed file that has no expected end, which would
// otherwise go unplayed here, and an entry whose file is gone.
TEST(FuzzSeeds, TheSeedsAreTheListedOnes) {
  std::set<std::string> files, listed;
  for (const auto& entry : std::filesystem::directory_iterator(fuzz_dir / "seeds"))
    files.insert(entry.path().filename().string());
  for (const SeedEnd& end : seed_ends)
    listed.insert(end.name);
  EXPECT_EQ(files, listed);
}

// GoogleTest finds this through the namespace of SeedEnd and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const SeedEnd& end, std::ostream* os) { *os << end.name; }

class FuzzSeed : public ::testing::TestWithParam<SeedEnd> {};

TEST_P(FuzzSeed, EndsAsItsNameSays) {
  const SeedEnd& end = GetParam();
  const std::string input = contents(fuzz_dir / "seeds" / end.name);
  ASSERT_FALSE(input.empty());
  EXPECT_LE(input.size(), fuzz::max_input_bytes); // the fuzzer would cut it short
  headless::StartedGame s;
  // play() aborts the process on a broken invariant or an exit code other than 0, so such a
  // failure ends the whole test program and not just this case.
  const headless::Outcome outcome =
      fuzz::play(s, std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
  // The two flags must be opposite: either the program ended, or the script ran out while the game
  // waited for a key.
  EXPECT_EQ(outcome.exit_code.has_value(), end.program_ended);
  EXPECT_EQ(outcome.script_exhausted, !end.program_ended);
  EXPECT_EQ(s.game.state.current_location, end.location);
  for (const game::ItemCell cell : all_five)
    EXPECT_EQ(s.game.state.cell(cell), end.carried.contains(cell) ? 1 : 0) << static_cast<int>(cell);
  const console::Console& screen = s.g.console;
  EXPECT_EQ(screen.row_text(end.row).substr(0, end.starts.size()), end.starts) << screen.screen_text();
  // After an end, row 30 must hold the prompt followed by a blank. Otherwise the text is empty and
  // the comparison comes down to one blank in column 1.
  const std::string last_row = end.program_ended ? std::string(console::end_prompt) : "";
  EXPECT_EQ(screen.row_text(console::screen_rows).substr(0, last_row.size() + 1), last_row + ' ');
  const double deadline = s.game.state.deadline_time;
  if (end.name == std::string_view("opening_page")) {
    EXPECT_EQ(deadline, 0); // the page was never left
  }
  // The name is a char pointer, so it is compared as a string_view; a plain == would compare
  // addresses. A day has 86400 seconds, and a deadline that started again from 0 at midnight would
  // fail here.
  if (end.name == std::string_view("play_through_midnight")) {
    EXPECT_GT(deadline, 24 * 3600); // due after midnight
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so seed files have to be
// named that way too.
INSTANTIATE_TEST_SUITE_P(Corpus, FuzzSeed, ::testing::ValuesIn(seed_ends),
                         [](const ::testing::TestParamInfo<SeedEnd>& info) { return std::string(info.param.name); });

// The words as libFuzzer reads them: "..." with \xNN escapes.
std::set<std::string> dictionary_words() {
  std::set<std::string> words;
  std::ifstream in(fuzz_dir / "keys.dict");
  for (std::string line; std::getline(in, line);) {
    // Comments and empty lines drop out here, and so would an entry written as name="...", since
    // the quote must come first.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
    std::string word;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
      // The bound on i + 4 keeps both hex digits in front of the closing quote. In "N\x0a" the
      // escape starts at index 2 and the quote is at 6 of 7 characters, so it is decoded. Other
      // backslashes are kept as they stand.
      if (line[i] == '\\' && line[i + 1] == 'x' && i + 4 < line.size()) {
        word += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        // With the loop's own step this passes the four characters of the escape.
        i += 3;
      } else {
        word += line[i];
      }
    }
    words.insert(word);
  }
  return words;
}

TEST(FuzzDictionary, HoldsEveryCommandWordWithItsEnter) {
  const std::set<std::string> words = dictionary_words();
  // The directions are written out because they are not taken from a table, unlike the words added
  // below.
  std::vector<std::string_view> commands = {"N",     "E",    "S",        "W",       "NORTH",    "EAST",
                                            "SOUTH", "WEST", "GO NORTH", "GO EAST", "GO SOUTH", "GO WEST"};
  // Spans give the three lists one type, which the braced list needs.
  for (const auto& list :
       {std::span<const std::string_view>(game::quit_words), std::span<const std::string_view>(game::help_words),
        std::span<const std::string_view>(game::inventory_words)})
    commands.insert(commands.end(), list.begin(), list.end());
  for (const interactions::CommandRule& rule : interactions::object_command_rules)
    for (std::string_view text : rule.command_texts)
      if (!text.empty()) commands.push_back(text);
  // The decoded word must end in the line break itself, written \x0a in the dictionary, so a word
  // listed without its Enter fails.
  for (std::string_view command : commands)
    EXPECT_TRUE(words.contains(std::string(command) + '\n')) << command;
}

} // namespace
