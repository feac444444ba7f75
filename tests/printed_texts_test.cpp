// Properties of the game's prose taken as a whole, over every text it prints:
// the scenes and their notices, the answers, the three passages and the
// fixed texts of the turn screen, the pages and the endings.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "frame/passages.hpp"
#include "frame/screens.hpp"
#include "interactions/rule_table.hpp"
#include "scenes/print_scene.hpp"
#include "scenes/scene_table.hpp"

namespace {

// One text as the game prints it: lines that each start in column 1.
struct PrintedText {
  std::string where;
  std::span<const std::string_view> lines;
};

std::span<const std::string_view> one_line(const std::string_view& line) { return {&line, 1}; }

// Left out: the prompt "> " and the compass letters, single marks printed
// beside other texts.
std::vector<PrintedText> printed_texts() {
  std::vector<PrintedText> texts;
  for (int location = 1; location <= game::location_count; ++location) {
    const scenes::LocationScene& scene = *scenes::scene_of(location);
    const std::string where = "scene " + std::to_string(location);
    texts.push_back({where, scene.description_rows});
    if (scene.item_notice != nullptr) {
      texts.push_back({where + " notice", one_line(scene.item_notice->found_text)});
      texts.push_back({where + " notice", one_line(scene.item_notice->carried_text)});
    }
  }
  texts.push_back({"scene rule", one_line(scenes::scene_rule)});
  for (std::size_t n = 1; n <= interactions::object_command_rules.size(); ++n)
    texts.push_back({"rule " + std::to_string(n), interactions::object_command_rules[n - 1].answer_rows});

  texts.push_back({"opening passage", game::opening_passage});
  texts.push_back({"closing passage", game::closing_passage});
  texts.push_back({"death passage", game::death_passage});

  texts.push_back({"banner", game::title_banner});
  for (const std::string_view* part : {&game::compass_indent, &game::compass_left_arm, &game::compass_centre,
                                       &game::compass_right_arm, &game::hint_row})
    texts.push_back({"turn screen", one_line(*part)});
  for (const std::string_view* part :
       {&game::prologue_heading, &game::prologue_top_rule, &game::prologue_bottom_rule, &game::press_any_key})
    texts.push_back({"opening page", one_line(*part)});
  texts.push_back({"help page", one_line(game::help_heading)});
  texts.push_back({"help page", game::help_rows});
  texts.push_back({"inventory page", one_line(game::inventory_heading)});
  for (const game::InventoryName& item : game::inventory_names)
    texts.push_back({"inventory page", one_line(item.name)});
  texts.push_back({"time up", game::time_up_lines});
  for (const std::string_view* part :
       {&game::victory_line, &game::victory_rest, &game::victory_rule, &game::victory_thanks, &game::victory_title})
    texts.push_back({"victory screen", one_line(*part)});
  texts.push_back({"end of program", one_line(console::end_prompt)});
  return texts;
}

// A word is made of letters, digits and apostrophes, and of hyphens that join two of them.
bool in_a_word(std::string_view line, std::size_t at) {
  const auto letter = [line](std::size_t i) {
    return i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) != 0 || line[i] == '\'');
  };
  return letter(at) || (line[at] == '-' && at > 0 && letter(at - 1) && letter(at + 1));
}

// The screen breaks a long line after every 80 columns, whatever stands there.
bool splits_a_word(std::string_view line) {
  for (std::size_t edge = console::screen_columns; edge < line.size(); edge += console::screen_columns)
    if (in_a_word(line, edge - 1) && in_a_word(line, edge)) return true;
  return false;
}

// How often `phrase` (lower case, words parted by single blanks) stands as
// whole words in `lines`, also where a row break or a box bar falls inside it.
std::size_t count_phrase(std::span<const std::string_view> lines, std::string_view phrase) {
  std::string text;
  for (std::string_view line : lines) {
    std::string row(1, ' '); // the row break
    row += line;
    for (char c : row) {
      const char shown = c == '|' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (shown != ' ' || text.empty() || text.back() != ' ') text += shown;
    }
  }
  std::size_t count = 0;
  for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
    const std::size_t end = at + phrase.size();
    const bool starts_a_word = at == 0 || std::isalpha(static_cast<unsigned char>(text[at - 1])) == 0;
    const bool ends_a_word = end == text.size() || std::isalpha(static_cast<unsigned char>(text[end])) == 0;
    count += starts_a_word && ends_a_word ? 1 : 0;
  }
  return count;
}

struct SplitCase {
  std::string line;
  bool split;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.line.substr(70); }

class SplitAtTheEdge : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtTheEdge, IsAWordRunningOnPastColumnEighty) {
  EXPECT_EQ(splits_a_word(GetParam().line), GetParam().split);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitAtTheEdge,
    ::testing::Values(SplitCase{std::string(76, 'x') + " stood proudly", true},
                      SplitCase{std::string(78, 'x') + " here.", true},
                      SplitCase{std::string(79, 'x') + " here.", false},
                      SplitCase{std::string(77, 'x') + " it's", true},
                      SplitCase{std::string(75, 'x') + " home-made", true},
                      SplitCase{std::string(78, 'x') + " -You", false}, SplitCase{std::string(83, '-'), false},
                      SplitCase{std::string(79, 'x') + " " + std::string(79, 'y') + " end", false},
                      SplitCase{std::string(79, 'x') + " " + std::string(78, 'y') + " end", true}));

struct PhraseCase {
  std::vector<std::string_view> lines;
  std::size_t count;
};

void PrintTo(const PhraseCase& c, std::ostream* os) { *os << c.lines.front(); }

class PhraseCount : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(PhraseCount, CountsWholeWordsAcrossRowsAndBars) {
  EXPECT_EQ(count_phrase(GetParam().lines, "at last"), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Table, PhraseCount,
                         ::testing::Values(PhraseCase{{"At last, and at last."}, 2},
                                           PhraseCase{{" You are free at    ", " last.   "}, 1},
                                           PhraseCase{{"|we stood at  |", "|last   |"}, 1},
                                           PhraseCase{{"that last day, the last of them, at lasting cost"}, 0},
                                           PhraseCase{{"look at. Last"}, 0}));

TEST(PrintedTexts, NoLineWiderThanTheScreenSplitsAWord) {
  std::set<const std::string_view*> wide_lines;
  for (const PrintedText& text : printed_texts())
    for (const std::string_view& line : text.lines) {
      if (line.size() <= console::screen_columns) continue;
      wide_lines.insert(&line);
      EXPECT_FALSE(splits_a_word(line)) << text.where << ": " << line.substr(0, console::screen_columns) << "|"
                                        << line.substr(console::screen_columns);
    }
  // The three long lines of the closing passage, the rubble's first row and the victory rule.
  EXPECT_EQ(wide_lines.size(), 5u);
}

// A text stored once and shown at several places (16 as 4, the rubble at
// three places) counts once.
TEST(PrintedTexts, AtLastIsSparedForTheFewMomentsThatEarnIt) {
  std::set<const std::string_view*> counted;
  std::size_t at_last = 0;
  std::size_t free_at_last = 0;
  std::string places;
  for (const PrintedText& text : printed_texts()) {
    if (!counted.insert(text.lines.data()).second) continue;
    const std::size_t here = count_phrase(text.lines, "at last");
    at_last += here;
    free_at_last += count_phrase(text.lines, "free at last");
    if (here > 0) places += " " + text.where;
  }
  EXPECT_LE(at_last, 4u) << "at last stands in" << places;
  EXPECT_LE(free_at_last, 1u) << "at last stands in" << places;
}

} // namespace
