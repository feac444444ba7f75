// Where the scene box, the item notice and the prompt land on the turn
// screen, including the one scene that scrolls the screen.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/game.hpp"
#include "frame/screens.hpp"
#include "scenes/item_notices.hpp"
#include "scenes/print_scene.hpp"
#include "scenes/scene_table.hpp"
#include "tests/headless.hpp"

namespace {

using game::ItemCell;
using headless::masked_countdown;
using headless::row_of;
using headless::same_screen;
using headless::stored_turn;
using Started = headless::StartedGame;

constexpr std::int64_t looked_at = 250; // the first turn waits at its prompt by then

// Fills a text with blanks to the full 80 columns, so a comparison with a screen row also proves
// that nothing else stands to its right. A longer text would be cut to its first 80 characters.
std::string padded(std::string_view text) {
  std::string row(text);
  row.resize(console::screen_columns, ' ');
  return row;
}

// The screen at the first prompt of a game started at `location` with `carried`, before anything is typed.
std::string first_turn(int location, headless::Items carried = {}) {
  // The shot has to be requested before play() runs the game. If none was taken, at(0) throws
  // instead of handing back a screen that was never there.
  Started s(location, std::move(carried));
  s.shot(looked_at);
  s.play();
  return s.shots.at(0);
}

// Expected rows for one scene, counted from 1 at the top of the screen. The box opens with a rule
// on row 19 and its text starts on row 20, so closing_rule_row is 20 plus the number of
// description rows: six rows at location 1 give 26, and the prompt follows on 27.
struct Layout {
  int location;
  int closing_rule_row;
  int notice_row; // 0: the scene has no notice
  int prompt_row;
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in its
// messages.
void PrintTo(const Layout& c, std::ostream* os) { *os << "location " << c.location; }

class SceneRows : public ::testing::TestWithParam<Layout> {};

TEST_P(SceneRows, BoxNoticeAndPromptStandOnTheirRows) {
  const Layout& c = GetParam();
  const scenes::LocationScene& scene = *scenes::scene_of(c.location);
  const std::string screen = first_turn(c.location);

  EXPECT_EQ(row_of(screen, 19), padded(scenes::scene_rule));
  // Must stop the test on a mismatch, because the loop below takes its index into description_rows
  // from closing_rule_row and could run past the end.
  ASSERT_EQ(static_cast<std::size_t>(c.closing_rule_row - 20), scene.description_rows.size());
  for (int row = 20; row < c.closing_rule_row; ++row)
    EXPECT_EQ(row_of(screen, row), padded(scene.description_rows[static_cast<std::size_t>(row - 20)])) << row;
  EXPECT_EQ(row_of(screen, c.closing_rule_row), padded(scenes::scene_rule));
  if (c.notice_row != 0) {
    // The game was started with nothing carried, so the notice shows its found text.
    EXPECT_EQ(row_of(screen, c.notice_row), padded(scene.item_notice->found_text));
  }
  // Checks the table entry itself. Location 20 has its closing rule on 24, the notice on 25 and
  // the prompt on 26; without a notice the prompt comes right after the rule, as with 26 and 27 at
  // location 1.
  EXPECT_EQ(c.prompt_row, (c.notice_row != 0 ? c.notice_row : c.closing_rule_row) + 1) << "nothing between";
  EXPECT_EQ(row_of(screen, c.prompt_row), padded("> "));
  for (int row = c.prompt_row + 1; row <= console::screen_rows; ++row)
    EXPECT_EQ(row_of(screen, row), padded("")) << row;

  // The row checks above cover only row 19 downwards; this one compares the whole screen, with the
  // countdown masked because it depends on the moment of the shot.
  EXPECT_TRUE(same_screen(masked_countdown(screen), stored_turn("at " + std::to_string(c.location))));
}

INSTANTIATE_TEST_SUITE_P(Table, SceneRows,
                         ::testing::Values(Layout{1, 26, 0, 27},  // the first turn: six rows
                                           Layout{51, 21, 0, 22}, // one row
                                           Layout{77, 27, 0, 28}, // seven rows, the most but 96's
                                           Layout{4, 24, 0, 25},  // four rows, no notice
                                           Layout{20, 24, 25, 26}, Layout{48, 24, 25, 26}, Layout{10, 23, 24, 25},
                                           Layout{32, 23, 24, 25}, Layout{62, 22, 23, 24}));

struct NoticeCase {
  int location;
  const scenes::ItemNotice* notice;
  bool carried;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << "location " << c.location << (c.carried ? ", carried" : ", lying");
}

class NoticeFollowsItsCell : public ::testing::TestWithParam<NoticeCase> {};

// The other four cells are set the other way, so only the notice's own cell can decide.
TEST_P(NoticeFollowsItsCell, FoundWhileZeroCarriedWhileOne) {
  const NoticeCase& c = GetParam();
  headless::Items carried;
  // For a carried case the condition holds for the notice's own cell alone, so one item is
  // carried. For a lying case it holds for the other four, so everything but the notice's own item
  // is carried. A notice wired to a wrong cell would show the wrong text in both cases.
  for (ItemCell cell : {ItemCell::apple_held, ItemCell::beer_held, ItemCell::toffee_held, ItemCell::newspaper_held,
                        ItemCell::bible_held})
    if ((cell == c.notice->item_cell) == c.carried) carried.insert(cell);
  const std::string screen = first_turn(c.location, carried);
  // Location 10 has three description rows, so its closing rule falls on row 23, the notice on 24
  // and the prompt on 25.
  const int closing = 20 + static_cast<int>(scenes::scene_of(c.location)->description_rows.size());
  EXPECT_EQ(row_of(screen, closing), padded(scenes::scene_rule));
  EXPECT_EQ(row_of(screen, closing + 1), padded(c.carried ? c.notice->carried_text : c.notice->found_text));
  EXPECT_EQ(row_of(screen, closing + 2), padded("> "));
}

// Each notice appears twice, once lying and once carried, so both of its texts are checked.
INSTANTIATE_TEST_SUITE_P(
    Table, NoticeFollowsItsCell,
    ::testing::Values(NoticeCase{10, &scenes::apple_notice, false}, NoticeCase{10, &scenes::apple_notice, true},
                      NoticeCase{20, &scenes::bible_notice, false}, NoticeCase{20, &scenes::bible_notice, true},
                      NoticeCase{32, &scenes::beer_notice, false}, NoticeCase{32, &scenes::beer_notice, true},
                      NoticeCase{48, &scenes::toffee_notice, false}, NoticeCase{48, &scenes::toffee_notice, true},
                      NoticeCase{62, &scenes::newspaper_notice, false},
                      NoticeCase{62, &scenes::newspaper_notice, true}));

// These numbers lie one beside the item locations 10, 20, 32, 48 and 62, where a notice attached
// to the wrong scene by a slip of one would appear.
TEST(SceneRows, NoNoticeBelowTheItemsNeighboursWhateverIsCarried) {
  for (int location : {9, 11, 19, 31, 33, 47, 61, 63}) {
    const std::string screen = first_turn(location, {ItemCell::apple_held, ItemCell::beer_held, ItemCell::toffee_held,
                                                     ItemCell::newspaper_held, ItemCell::bible_held});
    const int closing = 20 + static_cast<int>(scenes::scene_of(location)->description_rows.size());
    EXPECT_EQ(row_of(screen, closing), padded(scenes::scene_rule)) << location;
    // The prompt directly under the closing rule leaves no row for a notice.
    EXPECT_EQ(row_of(screen, closing + 1), padded("> ")) << location;
  }
}

TEST(SceneRows, SixteenPrintsTheRowsOfFour) {
  const std::string four = first_turn(4);
  const std::string sixteen = first_turn(16);
  // Rows 19 to 25 cover the opening rule, the four description rows, the closing rule on 24 and
  // the prompt on 25.
  for (int row = 19; row <= 25; ++row)
    EXPECT_EQ(row_of(sixteen, row), row_of(four, row)) << row;
  // Two blank screens would also agree, so one row is checked to hold text.
  EXPECT_NE(row_of(sixteen, 20), padded(""));
}

// --- Location 96: ten rows and a scrolled screen -------------------------

// The screen one row higher: rows 2 to 30 on rows 1 to 29, and row 30 blank.
std::string one_row_higher(const std::string& screen) {
  // A row in the screen text is 80 characters and a line break, 81 in all. Cutting that many from
  // the front and adding a blank row at the end keeps the length unchanged.
  const std::size_t row = console::screen_columns + 1;
  return screen.substr(row) + std::string(console::screen_columns, ' ') + '\n';
}

// Ten description rows from row 20 would put the closing rule on 30 and the prompt on 31, one past
// the bottom. The turn as printed thus ends up two rows higher, with the prompt on 29, and each
// frame drawn while typing shows it one row higher still, on 28.
TEST(SceneRows, NinetySixScrollsTwiceAndEachTypedFrameOnceMore) {
  Started s(96);
  const std::int64_t typing = 300;
  std::vector<console::Page> saved;
  // The page the reader keeps to redraw each frame on: the turn as printed.
  s.g.host.call_at(typing - 50, [&] { saved.push_back(s.g.console.page_copy()); });
  // Keys come every 200 ms from 300 on, so these shots at 450, 650, 850, 1050 and 1250 ms each
  // fall 50 ms before the next key and show exactly that many letters.
  for (int letters = 1; letters <= 5; ++letters)
    s.shot(typing + 200 * letters - 50);
  s.g.host.type(typing, "north\n", 200);
  s.shot(typing + 200 * 6 + 300); // at 95, the next turn
  s.play();
  // Both counts must hold before saved[0] and the shots are indexed below.
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_EQ(s.shots.size(), 6u);

  saved[0].copy_page(1, 0);
  const std::string printed = saved[0].text();
  // Every frame shows the printed turn one row higher.
  EXPECT_TRUE(same_screen(one_row_higher(printed), stored_turn("at 96")));
  // The banner starts on row 3 of an unscrolled turn, as the shot at 95 shows below, so finding it
  // on row 1 confirms the two scrolls. The rule has likewise moved from row 19 to 17.
  EXPECT_EQ(row_of(printed, 1), padded(game::title_banner[0]));
  EXPECT_EQ(row_of(printed, 17), padded(scenes::scene_rule));
  EXPECT_EQ(row_of(printed, 18), padded(scenes::scene_of(96)->description_rows.front()));
  EXPECT_EQ(row_of(printed, 27), padded(scenes::scene_of(96)->description_rows.back()));
  EXPECT_EQ(row_of(printed, 28), padded(scenes::scene_rule));
  EXPECT_EQ(row_of(printed, 29), padded("> "));

  const std::string typed = "NORTH";
  for (std::size_t letters = 1; letters <= 5; ++letters) {
    const std::string& screen = s.shots[letters - 1];
    EXPECT_TRUE(same_screen(masked_countdown(screen), stored_turn("at 96 typing " + typed.substr(0, letters))));
    EXPECT_EQ(row_of(screen, 28), padded("> " + typed.substr(0, letters)));
    // With three letters typed, "> NOR" stands on row 28. Row 29, where the prompt was first
    // printed, must be blank, or an old copy of the prompt would be left under the new one.
    EXPECT_EQ(row_of(screen, 29), padded(""));
  }

  const std::string next = s.shots[5];
  // At 95 the banner is back on row 3 below a blank row 1, so the scrolling at 96 does not carry
  // over into the next turn.
  EXPECT_EQ(row_of(next, 1), padded(""));
  EXPECT_EQ(row_of(next, 3), padded(game::title_banner[0]));
  EXPECT_TRUE(same_screen(masked_countdown(next), stored_turn("at 95")));
}

} // namespace
