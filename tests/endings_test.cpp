// The victory and death screens, row by row, and how a key ends them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/game.hpp"
#include "frame/passages.hpp"
#include "tests/headless.hpp"

namespace {

using headless::death_screen;
using headless::row_of;
using headless::same_screen;
using headless::victory_screen;
using Started = headless::StartedGame;

constexpr std::string_view closing_prompt = "Press any key to continue";

console::KeyStroke key_of(char c) { return {console::KeyName::character, static_cast<unsigned char>(c)}; }
const console::KeyStroke shift_alone{console::KeyName::shift_left};

// The expected screen is a function, called only when the test runs, so no text is built while the
// table is set up. The name becomes part of the test's name and must be unique and made of letters
// and digits.
struct EndingCase {
  const char* name;
  int location;
  const char* typed;
  std::string (*screen)();
};

// GoogleTest finds this through the argument's namespace, so it must stay beside EndingCase;
// without it a failing case would print as raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class Endings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(Endings, StandUntilOneNewKeyThatIsNotShiftAlone) {
  const EndingCase& c = GetParam();
  Started s(c.location);
  // At 80 ms a key the reader keeps up: it takes one key event a frame, about 33 ms, and a tap
  // gives two, the press and the release.
  const std::int64_t entered = s.g.host.type(300, std::string(c.typed) + "\n", 80);
  s.shot(entered + 300); // no key since Enter: the command's keys ended the poll
  s.g.host.tap(entered + 500, shift_alone);
  s.shot(entered + 700);
  s.g.host.tap(entered + 900, key_of('z'));
  s.shot(entered + 1100); // never taken: the program has ended
  const headless::Outcome outcome = s.play();
  ASSERT_TRUE(outcome.exit_code);
  EXPECT_EQ(*outcome.exit_code, 0);
  ASSERT_EQ(s.shots.size(), 2u);
  EXPECT_TRUE(same_screen(s.shots[0], c.screen()));
  // Shift at 500 ms after Enter came between the two shots and changed nothing.
  EXPECT_EQ(s.shots[1], s.shots[0]);
  EXPECT_EQ(s.g.host.now(), entered + 900);
}

INSTANTIATE_TEST_SUITE_P(Table, Endings,
                         ::testing::Values(EndingCase{"Victory", 201, "talk to old man", victory_screen},
                                           EndingCase{"DeathAt20", 20, "talk to martian", death_screen},
                                           EndingCase{"DeathAt42", 42, "Talk To Martian", death_screen},
                                           EndingCase{"DeathAt192", 192, "talk to martian", death_screen}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// A plain TEST although Endings is also a fixture class: the parameterised cases register as
// Table/Endings, so the two suites stay apart.
TEST(Endings, VictoryRowsOneByOne) {
  Started s(201);
  const std::int64_t entered = s.g.host.type(300, "talk to old man\n", 80);
  s.shot(entered + 300);
  s.play();
  ASSERT_EQ(s.shots.size(), 1u);
  const std::string& screen = s.shots[0];
  const auto row = [&screen](int r) {
    std::string text = row_of(screen, r);
    // On a blank row the search gives npos, and adding 1 wraps it to 0, so the whole row is erased
    // and reads as the empty text.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  // The three long lines fill their row to column 80 and wrap their tail.
  for (const auto& [first_row, line] : {std::pair{7, game::closing_passage[6]}, std::pair{9, game::closing_passage[7]},
                                        std::pair{11, game::closing_passage[8]}}) {
    EXPECT_EQ(row_of(screen, first_row), line.substr(0, 80));
    EXPECT_EQ(row(first_row + 1), line.substr(80));
  }
  // The tails give the lengths of the three lines: 82, 82 and 83 characters.
  EXPECT_EQ(row(8).size(), 2u);
  EXPECT_EQ(row(10).size(), 2u);
  EXPECT_EQ(row(12).size(), 3u);
  EXPECT_EQ(row(13), game::closing_passage[9]);
  EXPECT_EQ(row(14), "");
  EXPECT_EQ(row(15), "");
  // The same wrap shows further down: row 16 is filled to column 80 with "rest." carried over, and
  // 83 hyphens spread over rows 18 and 19.
  EXPECT_EQ(row(16).size(), 80u);
  EXPECT_EQ(row(17), "rest.");
  EXPECT_EQ(row(18), std::string(80, '-'));
  EXPECT_EQ(row(19), "---");
  EXPECT_EQ(row(20), "Thank you for playing");
  EXPECT_EQ(row(21), "");
  EXPECT_EQ(row(22), "-Orvandelquistrane-");
  for (int r = 23; r <= 29; ++r)
    EXPECT_EQ(row(r), "") << r;
  EXPECT_EQ(row(30), closing_prompt);
}

// Reached with no key waiting, an ending's poll takes the first new key and
// only then shows its last line; the second key ends the program.
struct DirectEnding {
  const char* name;
  void (*show)(game::Game&);
  std::string (*screen)();
};

void PrintTo(const DirectEnding& c, std::ostream* os) { *os << c.name; }

class EndingsWithNoKeyWaiting : public ::testing::TestWithParam<DirectEnding> {};

TEST_P(EndingsWithNoKeyWaiting, TheFirstKeyEndsThePollTheSecondTheProgram) {
  const DirectEnding& c = GetParam();
  // The location plays no part here, as play_with runs the ending itself instead of a command that
  // leads to it.
  Started s(1);
  s.shot(500);
  s.g.host.tap(1000, key_of('a'));
  s.shot(1500);
  s.g.host.tap(2000, key_of('b'));
  const headless::Outcome outcome = s.play_with(c.show);
  ASSERT_TRUE(outcome.exit_code);
  EXPECT_EQ(*outcome.exit_code, 0);
  ASSERT_EQ(s.shots.size(), 2u);
  std::string without_prompt = c.screen();
  // Each row takes 81 characters with its line end, so row 30 starts at 29 * 81 = 2349. The prompt
  // there is overwritten with as many blanks, which keeps the text's length and line ends as they
  // were.
  without_prompt.replace(static_cast<std::size_t>(console::screen_rows - 1) * (console::screen_columns + 1),
                         closing_prompt.size(), closing_prompt.size(), ' ');
  EXPECT_TRUE(same_screen(s.shots[0], without_prompt));
  EXPECT_TRUE(same_screen(s.shots[1], c.screen()));
  EXPECT_EQ(s.g.host.now(), 2000);
}

// The lambdas must capture nothing, since only then do they convert to the plain function pointer
// in DirectEnding.
INSTANTIATE_TEST_SUITE_P(
    Table, EndingsWithNoKeyWaiting,
    ::testing::Values(DirectEnding{"Victory", [](game::Game& g) { game::show_victory_ending(g); }, victory_screen},
                      DirectEnding{"Death", [](game::Game& g) { game::show_martian_death(g); }, death_screen}),
    [](const ::testing::TestParamInfo<DirectEnding>& info) { return std::string(info.param.name); });

// The game starts green on black; the ending sets the two colours again, so
// other colours are set before the command that leads to it.
TEST(Endings, EndingScreensAreGreenOnBlack) {
  Started s(145);
  // Set at 200, before the first key at 300. An ending that left the colours alone would show 14
  // on 1 in the cells it printed.
  s.g.host.call_at(200, [&] { s.g.console.set_text_colors(14, 1); });
  const std::int64_t entered = s.g.host.type(300, "talk to martian\n", 80);
  std::vector<console::Page> pages;
  s.g.host.call_at(entered + 300, [&] { pages.push_back(s.g.console.page_copy()); });
  s.play();
  ASSERT_EQ(pages.size(), 1u);
  for (const console::Cell& cell : pages[0].cells()) {
    // ASSERT stops at the first wrong cell; EXPECT could report all 2400.
    ASSERT_EQ(cell.foreground, 2);
    ASSERT_EQ(cell.background, 0);
  }
  // The colours alone would also fit an ordinary green page, so the first character confirms that
  // the death text is up.
  EXPECT_EQ(pages[0].cells()[0].character, game::death_passage[0][0]);
}

} // namespace
