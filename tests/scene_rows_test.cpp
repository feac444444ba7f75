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
#include "world/world.hpp"

namespace {

using game::ItemCell;
using headless::masked_countdown;
using headless::same_screen;

constexpr std::int64_t looked_at = 250; // the first turn waits at its prompt by then

std::string padded(std::string_view text) {
  std::string row(text);
  row.resize(console::screen_columns, ' ');
  return row;
}

std::string row_of(const std::string& screen, int row) {
  return screen.substr(static_cast<std::size_t>(row - 1) * (console::screen_columns + 1), console::screen_columns);
}

headless::Compass compass_of(int location) {
  const std::string_view text = world::exit_directions_text(location);
  const auto letter = [text](std::string_view word, char shown) {
    return text.find(word) != std::string_view::npos ? shown : ' ';
  };
  return {letter("NORTH", 'N'), letter("WEST", 'W'), letter("EAST", 'E'), letter("SOUTH", 'S')};
}

// A game started at `location` with the `carried` cells set to 1, run by the
// turn loop; `shot` keeps the screen at a virtual time.
class Started {
public:
  explicit Started(int location, std::vector<ItemCell> carried = {})
      : location_(location), carried_(std::move(carried)) {}

  headless::Outcome play() {
    return headless::run_console([this] {
      game::set_up_game(game);
      world::load_exit_directions(game.state);
      game.state.current_location = location_;
      for (ItemCell cell : carried_)
        game.state.cell(cell) = 1;
      game.state.deadline_time = g.console.seconds_since_midnight(0.001) + 7200;
      game::turn_loop(game);
    });
  }
  void shot(std::int64_t t) {
    g.host.call_at(t, [this] { shots.push_back(g.screen()); });
  }
  // The screen at the first prompt, before anything is typed.
  std::string first_turn() {
    shot(looked_at);
    play();
    return shots.at(0);
  }

  headless::HeadlessGame g;
  game::Game game{g.console, {}};
  std::vector<std::string> shots;

private:
  int location_;
  std::vector<ItemCell> carried_;
};

struct Layout {
  int location;
  int closing_rule_row;
  int notice_row; // 0: the scene has no notice
  int prompt_row;
};

void PrintTo(const Layout& c, std::ostream* os) { *os << "location " << c.location; }

class SceneRows : public ::testing::TestWithParam<Layout> {};

TEST_P(SceneRows, BoxNoticeAndPromptStandOnTheirRows) {
  const Layout& c = GetParam();
  const scenes::LocationScene& scene = *scenes::scene_of(c.location);
  Started s(c.location);
  const std::string screen = s.first_turn();

  EXPECT_EQ(row_of(screen, 19), padded(scenes::scene_rule));
  ASSERT_EQ(static_cast<std::size_t>(c.closing_rule_row - 20), scene.description_rows.size());
  for (int row = 20; row < c.closing_rule_row; ++row)
    EXPECT_EQ(row_of(screen, row), padded(scene.description_rows[static_cast<std::size_t>(row - 20)])) << row;
  EXPECT_EQ(row_of(screen, c.closing_rule_row), padded(scenes::scene_rule));
  if (c.notice_row != 0) {
    EXPECT_EQ(row_of(screen, c.notice_row), padded(scene.item_notice->found_text));
  }
  EXPECT_EQ(c.prompt_row, (c.notice_row != 0 ? c.notice_row : c.closing_rule_row) + 1) << "nothing between";
  EXPECT_EQ(row_of(screen, c.prompt_row), padded("> "));
  for (int row = c.prompt_row + 1; row <= console::screen_rows; ++row)
    EXPECT_EQ(row_of(screen, row), padded("")) << row;

  const std::string_view notice = c.notice_row != 0 ? scene.item_notice->found_text : std::string_view{};
  EXPECT_TRUE(
      same_screen(masked_countdown(screen), headless::turn_screen(c.location, compass_of(c.location), "", notice)));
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
  std::vector<ItemCell> carried;
  for (ItemCell cell : {ItemCell::apple_held, ItemCell::beer_held, ItemCell::toffee_held, ItemCell::newspaper_held,
                        ItemCell::bible_held})
    if ((cell == c.notice->item_cell) == c.carried) carried.push_back(cell);
  Started s(c.location, carried);
  const std::string screen = s.first_turn();
  const int closing = 20 + static_cast<int>(scenes::scene_of(c.location)->description_rows.size());
  EXPECT_EQ(row_of(screen, closing), padded(scenes::scene_rule));
  EXPECT_EQ(row_of(screen, closing + 1), padded(c.carried ? c.notice->carried_text : c.notice->found_text));
  EXPECT_EQ(row_of(screen, closing + 2), padded("> "));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoticeFollowsItsCell,
    ::testing::Values(NoticeCase{10, &scenes::apple_notice, false}, NoticeCase{10, &scenes::apple_notice, true},
                      NoticeCase{20, &scenes::bible_notice, false}, NoticeCase{20, &scenes::bible_notice, true},
                      NoticeCase{32, &scenes::beer_notice, false}, NoticeCase{32, &scenes::beer_notice, true},
                      NoticeCase{48, &scenes::toffee_notice, false}, NoticeCase{48, &scenes::toffee_notice, true},
                      NoticeCase{62, &scenes::newspaper_notice, false},
                      NoticeCase{62, &scenes::newspaper_notice, true}));

TEST(SceneRows, NoNoticeBelowTheItemsNeighboursWhateverIsCarried) {
  for (int location : {9, 11, 19, 31, 33, 47, 61, 63}) {
    Started s(location, {ItemCell::apple_held, ItemCell::beer_held, ItemCell::toffee_held, ItemCell::newspaper_held,
                         ItemCell::bible_held});
    const std::string screen = s.first_turn();
    const int closing = 20 + static_cast<int>(scenes::scene_of(location)->description_rows.size());
    EXPECT_EQ(row_of(screen, closing), padded(scenes::scene_rule)) << location;
    EXPECT_EQ(row_of(screen, closing + 1), padded("> ")) << location;
  }
}

TEST(SceneRows, SixteenPrintsTheRowsOfFour) {
  Started at_4(4);
  Started at_16(16);
  const std::string four = at_4.first_turn();
  const std::string sixteen = at_16.first_turn();
  for (int row = 19; row <= 25; ++row)
    EXPECT_EQ(row_of(sixteen, row), row_of(four, row)) << row;
  EXPECT_NE(row_of(sixteen, 20), padded(""));
}

// --- Location 96: ten rows and a scrolled screen -------------------------

// The turn at 96 with `gone` rows scrolled off the top: as printed, the
// header's two empty rows are gone; while typing, a banner row too.
std::string ninety_six(int gone, std::string_view prompt) {
  std::vector<std::pair<int, std::string>> rows; // rows as if nothing scrolled
  for (std::size_t i = 0; i < game::title_banner.size(); ++i)
    rows.emplace_back(3 + static_cast<int>(i), game::title_banner[i]);
  rows.emplace_back(13, std::string(game::compass_indent) + "N");
  rows.emplace_back(14, std::string(game::compass_left_arm) + " " + std::string(game::compass_centre) + "E" +
                            std::string(game::compass_right_arm));
  rows.emplace_back(17, game::hint_row);
  rows.emplace_back(19, scenes::scene_rule);
  const auto description = scenes::scene_of(96)->description_rows;
  for (std::size_t i = 0; i < description.size(); ++i)
    rows.emplace_back(20 + static_cast<int>(i), description[i]);
  rows.emplace_back(30, scenes::scene_rule);
  rows.emplace_back(31, prompt);
  std::vector<std::string> lines(console::screen_rows, std::string(console::screen_columns, ' '));
  for (const auto& [row, text] : rows)
    if (row - gone >= 1) lines[static_cast<std::size_t>(row - gone - 1)] = padded(text);
  std::string all;
  for (const std::string& line : lines)
    all += line + '\n';
  return all;
}

TEST(SceneRows, NinetySixScrollsTwiceAndEachTypedFrameOnceMore) {
  Started s(96);
  const std::int64_t typing = 300;
  std::vector<console::Page> saved;
  // The page the reader keeps to redraw each frame on: the turn as printed.
  s.g.host.call_at(typing - 50, [&] { saved.push_back(s.g.console.page_copy()); });
  for (int letters = 1; letters <= 5; ++letters)
    s.shot(typing + 200 * letters - 50);
  s.g.host.type(typing, "north\n", 200);
  s.shot(typing + 200 * 6 + 300); // at 95, the next turn
  s.play();
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_EQ(s.shots.size(), 6u);

  saved[0].copy_page(1, 0);
  const std::string printed = saved[0].text();
  EXPECT_TRUE(same_screen(printed, ninety_six(2, "> ")));
  EXPECT_EQ(row_of(printed, 1), padded(game::title_banner[0]));
  EXPECT_EQ(row_of(printed, 17), padded(scenes::scene_rule));
  EXPECT_EQ(row_of(printed, 18), padded(scenes::scene_of(96)->description_rows.front()));
  EXPECT_EQ(row_of(printed, 27), padded(scenes::scene_of(96)->description_rows.back()));
  EXPECT_EQ(row_of(printed, 28), padded(scenes::scene_rule));
  EXPECT_EQ(row_of(printed, 29), padded("> "));

  const std::string typed = "NORTH";
  for (std::size_t letters = 1; letters <= 5; ++letters) {
    const std::string& screen = s.shots[letters - 1];
    EXPECT_TRUE(same_screen(masked_countdown(screen), ninety_six(3, "> " + typed.substr(0, letters))));
    EXPECT_EQ(row_of(screen, 28), padded("> " + typed.substr(0, letters)));
    EXPECT_EQ(row_of(screen, 29), padded(""));
  }

  const std::string next = s.shots[5];
  EXPECT_EQ(row_of(next, 1), padded(""));
  EXPECT_EQ(row_of(next, 3), padded(game::title_banner[0]));
  EXPECT_TRUE(same_screen(masked_countdown(next), headless::turn_screen(95, compass_of(95))));
}

} // namespace
