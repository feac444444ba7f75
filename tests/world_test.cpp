/*
 * Checks the movement table, the directions texts and the movement commands against each other and
 * against maps written out here. The table tests go through target(), which turns a location and a
 * direction into the linked location or 0; all_links() and reachable() build on it to count links,
 * pair them and walk them. The text tests then compare the words shown to the player with those
 * same links. The last tests run commands on a GameState and look at where it ends up. Locations
 * count from 1 to location_count throughout.
 */
#include "world/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using game::location_count;

// Clockwise order, starting at 0. The values index direction_names, opposite() counts on the
// order, and sorted links and deviations come out by it, so a reordering would upset the expected
// lists below.
enum Direction { north, east, south, west };
constexpr std::array<Direction, 4> all_directions = {north, east, south, west};
constexpr std::array<std::string_view, 4> direction_names = {"NORTH", "EAST", "SOUTH", "WEST"};

// Half a turn is two steps: west is 3, and (3 + 2) % 4 = 1 is east.
constexpr Direction opposite(Direction d) { return static_cast<Direction>((d + 2) % 4); }

// Locations start at 1 and the table at index 0. Location 0 would wrap to a huge index and at()
// would throw, so callers must rule out "no link" before following a target.
const world::MovementRow& row_of(int location) {
  return world::movement_table.at(static_cast<std::size_t>(location - 1));
}

int target(int location, Direction d) {
  const world::MovementRow& row = row_of(location);
  switch (d) {
  case north: return row.north;
  case east: return row.east;
  case south: return row.south;
  case west: return row.west;
  }
  // Reached only by a value that is none of the four directions; it reads as "no link".
  return 0;
}

// The defaulted comparison goes member by member, so sorting orders links by direction first, then
// by where they start.
struct Link {
  Direction direction;
  int from;
  int to;
  auto operator<=>(const Link&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Link& link) {
  return out << direction_names[link.direction] << " " << link.from << "->" << link.to;
}

// Links come out by location and, within one location, in the order north, east, south, west. The
// test of the links between parts compares its list unsorted and relies on this.
std::vector<Link> all_links() {
  std::vector<Link> links;
  for (int location = 1; location <= location_count; ++location)
    for (Direction d : all_directions)
      if (target(location, d) != 0) links.push_back({d, location, target(location, d)});
  return links;
}

int exit_count(int location) {
  return static_cast<int>(std::ranges::count_if(all_directions, [&](Direction d) { return target(location, d) != 0; }));
}

// The three stretches of the journey, in the order the player passes them.
int part_of(int location) { return location <= 15 ? 1 : location <= 116 ? 2 : 3; }

// Every location reachable from `start`; with `within_part`, without leaving
// the part it lies in.
std::set<int> reachable(int start, bool within_part) {
  // The start counts as reached without any link leading to it, so the result is never empty.
  std::set<int> seen = {start};
  std::vector<int> open = {start};
  while (!open.empty()) {
    const int here = open.back();
    open.pop_back();
    for (Direction d : all_directions) {
      const int next = target(here, d);
      // insert() both marks the location and tells whether it was new. A location is therefore
      // queued once at most, which ends the walk although the links form loops. The test for 0
      // must come first, since 0 is no location to look up later.
      if (next != 0 && (!within_part || part_of(next) == part_of(start)) && seen.insert(next).second)
        open.push_back(next);
    }
  }
  return seen;
}

// The four counts add up to the total: 140 + 122 + 137 + 122 = 521. A changed link alters at least
// one of these numbers or the lists of the tests below.
TEST(MovementTable, HoldsTheStatedNumberOfLinksPerDirection) {
  std::map<Direction, int> per_direction;
  for (const Link& link : all_links())
    ++per_direction[link.direction];
  EXPECT_EQ(all_links().size(), 521u);
  EXPECT_EQ(per_direction[north], 140);
  EXPECT_EQ(per_direction[east], 122);
  EXPECT_EQ(per_direction[south], 137);
  EXPECT_EQ(per_direction[west], 122);
}

// The counts cover all locations, 13 + 98 + 48 + 42 = 201, and weighted by their exits they give
// the links again: 13 + 2 * 98 + 3 * 48 + 4 * 42 = 521.
TEST(MovementTable, ExitCountsAndTheOneExitLocations) {
  std::map<int, int> locations_with;
  std::vector<int> one_exit;
  for (int location = 1; location <= location_count; ++location) {
    ++locations_with[exit_count(location)];
    if (exit_count(location) == 1) one_exit.push_back(location);
  }
  EXPECT_EQ(locations_with[0], 0);
  EXPECT_EQ(locations_with[1], 13);
  EXPECT_EQ(locations_with[2], 98);
  EXPECT_EQ(locations_with[3], 48);
  EXPECT_EQ(locations_with[4], 42);
  EXPECT_EQ(one_exit, (std::vector<int>{1, 16, 20, 23, 81, 99, 109, 117, 124, 127, 190, 194, 201}));
}

TEST(MovementTable, EveryLocationIsReachableFromTheStart) {
  std::set<int> targets;
  for (const Link& link : all_links())
    targets.insert(link.to);
  // This walk includes location 1 simply because it starts there. The count of targets adds that
  // some link leads back to 1 as well.
  EXPECT_EQ(reachable(1, false).size(), static_cast<std::size_t>(location_count));
  EXPECT_EQ(targets.size(), static_cast<std::size_t>(location_count)) << "some location is no link's target";
}

// Both links lead to a higher part and nothing leads back, so passing 15 to 16 or 116 to 117 is
// final for the player.
TEST(MovementTable, PartsAreJoinedOnlyByTwoNorthLinksForward) {
  std::vector<Link> between_parts;
  for (const Link& link : all_links())
    if (part_of(link.from) != part_of(link.to)) between_parts.push_back(link);
  EXPECT_EQ(between_parts, (std::vector<Link>{{north, 15, 16}, {north, 116, 117}}));
}

TEST(MovementTable, WithinEachPartEveryLocationReachesEveryOther) {
  // The sizes follow from the bounds in part_of: 1 to 15 is 15 locations, 16 to 116 is 101 and 117
  // to 201 is 85. A smaller result means that some location is cut off from others of its own
  // part.
  const std::map<int, std::size_t> part_size = {{1, 15}, {2, 101}, {3, 85}};
  for (int location = 1; location <= location_count; ++location)
    EXPECT_EQ(reachable(location, true).size(), part_size.at(part_of(location))) << "from " << location;
}

TEST(MovementTable, AllLinksArePairedButTheNineOneWayLinks) {
  std::vector<Link> one_way;
  // A link is paired when the opposite direction at its target leads straight back. South from 152
  // leads to 146, but north from 146 leads to 153, so that link is one-way. Six one-way links go
  // north and three south, which explains the 140 norths against 137 souths: both leave 134 paired
  // ones.
  for (const Link& link : all_links())
    if (target(link.to, opposite(link.direction)) != link.from) one_way.push_back(link);
  std::ranges::sort(one_way);
  EXPECT_EQ(one_way, (std::vector<Link>{{north, 15, 16},
                                        {north, 116, 117},
                                        {north, 146, 153},
                                        {north, 147, 152},
                                        {north, 153, 160},
                                        {north, 171, 183},
                                        {south, 152, 146},
                                        {south, 160, 152},
                                        {south, 184, 171}}));
}

// A link that differs from the layout drawn on the map: `neighbour` is the
// cell next door that way (0 past the edge), `to` what the table holds.
struct Deviation {
  // Direction and start come first, so the sorted deviations follow the same order as sorted links
  // and the expected lists must be written that way.
  Direction direction;
  int from;
  int to;
  int neighbour;
  auto operator<=>(const Deviation&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Deviation& d) {
  return out << direction_names[d.direction] << " from " << d.from << " leads to " << d.to << ", the map shows "
             << d.neighbour;
}

// Rows from north to south, columns from west to east.
template <std::size_t Rows, std::size_t Columns>
std::vector<Deviation> deviations_from(const std::array<std::array<int, Columns>, Rows>& map) {
  // Past the edge a cell reads 0, the table's own value for "no link", so a border location
  // without an exit there is no deviation. The indices are signed because the neighbour above row
  // 0 is row -1, which an unsigned index would turn into a huge number.
  const auto cell = [&](std::ptrdiff_t r, std::ptrdiff_t c) {
    if (r < 0 || c < 0 || r >= static_cast<std::ptrdiff_t>(Rows) || c >= static_cast<std::ptrdiff_t>(Columns)) return 0;
    return map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  std::vector<Deviation> found;
  for (std::ptrdiff_t r = 0; r < static_cast<std::ptrdiff_t>(Rows); ++r)
    for (std::ptrdiff_t c = 0; c < static_cast<std::ptrdiff_t>(Columns); ++c) {
      const int here = cell(r, c);
      // The neighbours stand in the order of Direction, as the loop below pairs them with
      // all_directions by index.
      const std::array<int, 4> next = {cell(r - 1, c), cell(r, c + 1), cell(r + 1, c), cell(r, c - 1)};
      for (std::size_t i = 0; i < all_directions.size(); ++i) {
        const Direction d = all_directions[i];
        if (target(here, d) != next[i]) found.push_back({d, here, target(here, d), next[i]});
      }
    }
  std::ranges::sort(found);
  return found;
}

// Compared with locations(), this shows that a map holds every location of its range exactly once:
// a duplicate or a gap from a typing error makes the lists differ.
template <std::size_t Rows, std::size_t Columns>
std::vector<int> sorted_cells(const std::array<std::array<int, Columns>, Rows>& map) {
  std::vector<int> cells;
  for (const auto& row : map)
    cells.insert(cells.end(), row.begin(), row.end());
  std::ranges::sort(cells);
  return cells;
}

// Both ends are included, so locations(35, 62) has 28 entries.
std::vector<int> locations(int first, int last) {
  std::vector<int> all;
  for (int location = first; location <= last; ++location)
    all.push_back(location);
  return all;
}

TEST(MovementTable, ForestFollowsItsMapExceptWhereItIsEnteredAndLeft) {
  constexpr std::array<std::array<int, 4>, 7> forest = {{
      {46, 45, 49, 62},
      {47, 44, 50, 61},
      {48, 43, 51, 60},
      {35, 42, 52, 59},
      {36, 41, 53, 58},
      {37, 40, 54, 57},
      {38, 39, 55, 56},
  }};
  // Fatal on purpose of order: a mistyped cell could be outside the table, and deviations_from
  // would then throw at the lookup instead of reporting a difference.
  ASSERT_EQ(sorted_cells(forest), locations(35, 62));
  EXPECT_EQ(deviations_from(forest), (std::vector<Deviation>{{north, 62, 63, 0}, {west, 35, 34, 0}}));
  // deviations_from looks only at links that leave a cell of the map. The links coming in from 34
  // and 63 start outside it and need their own checks.
  EXPECT_EQ(target(34, east), 35);
  EXPECT_EQ(target(63, south), 62);
}

TEST(MovementTable, CityFollowsItsMapWithFourExceptions) {
  constexpr std::array<std::array<int, 7>, 8> city = {{
      {184, 183, 182, 181, 180, 179, 178},
      {171, 172, 173, 174, 175, 176, 177},
      {170, 169, 168, 167, 166, 165, 164},
      {157, 158, 159, 160, 161, 162, 163},
      {156, 155, 154, 153, 152, 151, 150},
      {143, 144, 145, 146, 147, 148, 149},
      {141, 142, 137, 136, 135, 134, 133},
      {140, 139, 138, 129, 130, 131, 132},
  }};
  ASSERT_EQ(sorted_cells(city), locations(129, 184));
  // In the map 153 lies south of 160, yet the table leads to 152; likewise 152 has 147 below it
  // but leads to 146. From 153 there is no way south at all, although 146 is drawn there.
  EXPECT_EQ(deviations_from(city), (std::vector<Deviation>{
                                       {north, 171, 183, 184}, // the exceptions
                                       {north, 181, 185, 0},   // the way out
                                       {south, 129, 128, 0},   // the way in
                                       {south, 152, 146, 147},
                                       {south, 153, 0, 146},
                                       {south, 160, 152, 153},
                                   }));
  EXPECT_EQ(target(128, north), 129);
  EXPECT_EQ(target(185, south), 181);
}

// The words of a directions text, or nothing when the text is not a list of
// direction words joined by ", ", " OR " or ", OR ".
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (;;) {
    // Also the end for bad input: an empty text, an unknown word or a separator with nothing after
    // it finds no word, and the words collected so far are dropped.
    const auto word = std::ranges::find_if(direction_names, [&](std::string_view w) { return text.starts_with(w); });
    if (word == direction_names.end()) return {};
    words.push_back(*word);
    text.remove_prefix(word->size());
    if (text.empty()) return words;
    // The longest separator is tried first. ", OR " also starts with ", ", and taking only those
    // two characters would leave "OR WEST", which starts with no direction word.
    const std::string_view separator = text.starts_with(", OR ")  ? ", OR "
                                       : text.starts_with(", ")   ? ", "
                                       : text.starts_with(" OR ") ? " OR "
                                                                  : "";
    if (separator.empty()) return {};
    text.remove_prefix(separator.size());
  }
}

TEST(DirectionsTable, EveryTextListsEachDirectionWordAtMostOnce) {
  for (int location = 1; location <= location_count; ++location) {
    const std::string_view text = world::exit_directions_text(location);
    std::vector<std::string_view> words = words_of(text);
    EXPECT_FALSE(words.empty()) << location << ": \"" << text << "\"";
    // Sorting brings equal words together, so adjacent_find reports any word listed twice.
    std::ranges::sort(words);
    EXPECT_EQ(std::ranges::adjacent_find(words), words.end()) << location << ": \"" << text << "\"";
  }
}

// string_view compares by content, so equal texts of different locations count once. The bounds
// fit the format: "EAST" alone has 4 characters, and "NORTH, EAST, SOUTH, OR WEST" has 5 + 2 + 4 +
// 2 + 5 + 5 + 4 = 27.
TEST(DirectionsTable, TwentyThreeDistinctTextsOfFourToTwentySevenCharacters) {
  std::set<std::string_view> texts;
  for (int location = 1; location <= location_count; ++location)
    texts.insert(world::exit_directions_text(location));
  EXPECT_EQ(texts.size(), 23u);
  for (std::string_view text : texts) {
    EXPECT_GE(text.size(), 4u) << text;
    EXPECT_LE(text.size(), 27u) << text;
  }
}

// The compass finds each word anywhere in the text, so a text agrees with the
// links when it contains exactly the linked directions' words.
TEST(DirectionsTable, NamesTheLinkedDirectionsAndOnlyThreeUnlinkedSouths) {
  std::vector<std::tuple<int, std::string_view, bool>> disagreements; // location, word, linked
  for (int location = 1; location <= location_count; ++location)
    for (Direction d : all_directions) {
      const bool named = world::exit_directions_text(location).find(direction_names[d]) != std::string_view::npos;
      const bool linked = target(location, d) != 0;
      // Catches both kinds of mismatch, and the stored flag tells them apart: false is a word
      // without a link, true a link the text leaves out. All three expected entries are of the
      // first kind.
      if (named != linked) disagreements.emplace_back(location, direction_names[d], linked);
    }
  EXPECT_EQ(disagreements, (std::vector<std::tuple<int, std::string_view, bool>>{
                               {16, "SOUTH", false}, {117, "SOUTH", false}, {153, "SOUTH", false}}));
}

TEST(DirectionsTable, LoadFillsEveryEntryWithItsLocationsText) {
  game::GameState state;
  world::load_exit_directions(state);
  for (int location = 1; location <= location_count; ++location) {
    // Needed beside the comparison, which would also hold if both sides were empty.
    EXPECT_FALSE(state.exit_directions.at(location).empty()) << location;
    EXPECT_EQ(state.exit_directions.at(location), world::exit_directions_text(location)) << location;
  }
}

TEST(DirectionsTable, AccessOutsideTheLocationsReadsEmptyAndWritesNothing) {
  game::GameState state;
  world::load_exit_directions(state);
  for (int outside : {-1, 0, location_count + 1}) {
    state.exit_directions.assign(outside, "X");
    EXPECT_EQ(state.exit_directions.at(outside), "") << outside;
    EXPECT_EQ(world::exit_directions_text(outside), "") << outside;
  }
  // The first and last entries lie next to the indices just written to, so a write off by one
  // would show here.
  EXPECT_EQ(state.exit_directions.at(1), world::exit_directions_text(1));
  EXPECT_EQ(state.exit_directions.at(location_count), world::exit_directions_text(location_count));

  // Starts from a table that was never loaded, so every entry must still be empty; a stray "X"
  // would be seen at whichever location it landed.
  game::ExitDirectionTable fresh;
  fresh.assign(0, "X");
  fresh.assign(location_count + 1, "X");
  for (int location = 1; location <= location_count; ++location)
    EXPECT_EQ(fresh.at(location), "") << location;
}

// A case whose expected location equals its start stands for a command that must not move the
// player.
struct MoveCase {
  std::string_view command;
  int from;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c) {
  return out << "\"" << c.command << "\" at " << c.from << " -> " << c.expected;
}

class Movement : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Movement, MovesByOneLinkOrNotAtAll) {
  const MoveCase c = GetParam();
  game::GameState state;
  state.current_location = c.from;
  state.command_text = c.command;
  // The return value has to be true exactly when the location changes. A direction without a link
  // therefore counts as not handled, just like an unknown word.
  EXPECT_EQ(world::run_movement_commands(state), c.expected != c.from);
  EXPECT_EQ(state.current_location, c.expected);
}

INSTANTIATE_TEST_SUITE_P(DirectionWords, Movement,
                         ::testing::Values(MoveCase{"N", 2, 1}, MoveCase{"NORTH", 2, 1}, MoveCase{"GO NORTH", 2, 1},
                                           // 35 has all four links, each to a different place
                                           MoveCase{"GO NORTH", 35, 48}, MoveCase{"NORTH", 35, 48},
                                           MoveCase{"N", 35, 48}, MoveCase{"GO EAST", 35, 42}, MoveCase{"EAST", 35, 42},
                                           MoveCase{"E", 35, 42}, MoveCase{"GO SOUTH", 35, 36},
                                           MoveCase{"SOUTH", 35, 36}, MoveCase{"S", 35, 36},
                                           MoveCase{"GO WEST", 35, 34}, MoveCase{"WEST", 35, 34},
                                           MoveCase{"W", 35, 34}));

// The links exist, so only the wording can cause a refusal: north from 2 leads to 1, as the cases
// above show, and "E" at 3 does move to 2. "EXIT" at 3 proves that a command merely beginning with
// E is not taken for it.
INSTANTIATE_TEST_SUITE_P(OnlyWholeWords, Movement,
                         ::testing::Values(MoveCase{"GO N", 2, 2}, MoveCase{"NORTH WEST", 2, 2},
                                           MoveCase{"GO  NORTH", 2, 2}, MoveCase{"NORTHWEST", 2, 2}, MoveCase{"", 2, 2},
                                           MoveCase{"E", 3, 2}, MoveCase{"EXIT", 3, 3}, MoveCase{"GO", 3, 3}));

INSTANTIATE_TEST_SUITE_P(Links, Movement,
                         ::testing::Values(MoveCase{"S", 1, 2}, MoveCase{"N", 1, 1},
                                           // named on the compass, but no link
                                           MoveCase{"SOUTH", 16, 16}, MoveCase{"SOUTH", 117, 117},
                                           MoveCase{"SOUTH", 153, 153},
                                           // the crooked city streets
                                           MoveCase{"SOUTH", 152, 146}, MoveCase{"NORTH", 146, 153},
                                           MoveCase{"SOUTH", 160, 152}, MoveCase{"NORTH", 171, 183},
                                           MoveCase{"NORTH", 15, 16}, MoveCase{"NORTH", 116, 117},
                                           // 12 leads on north to 13: still one move per command
                                           MoveCase{"NORTH", 11, 12}, MoveCase{"SOUTH", 201, 200}));

// 0 and 202 are the values just outside 1 to 201. Such a state must be left as it is, without a
// table lookup moving it back into the world.
INSTANTIATE_TEST_SUITE_P(OutsideTheWorld, Movement,
                         ::testing::Values(MoveCase{"N", 0, 0}, MoveCase{"E", 0, 0}, MoveCase{"S", 0, 0},
                                           MoveCase{"W", 0, 0}, MoveCase{"N", 202, 202}, MoveCase{"E", 202, 202},
                                           MoveCase{"S", 202, 202}, MoveCase{"W", 202, 202}));

TEST(Movement, NoCommandLeadsBackIntoAnEarlierPart) {
  constexpr std::array<std::string_view, 12> direction_commands = {"GO NORTH", "NORTH", "N", "GO EAST", "EAST", "E",
                                                                   "GO SOUTH", "SOUTH", "S", "GO WEST", "WEST", "W"};
  for (int location = 1; location <= location_count; ++location)
    for (std::string_view command : direction_commands) {
      // A fresh state for each pair, so no earlier move carries over into the next one.
      game::GameState state;
      state.current_location = location;
      state.command_text = command;
      world::run_movement_commands(state);
      EXPECT_GE(part_of(state.current_location), part_of(location)) << command << " at " << location;
      // part_of alone would miss a bad result, since it puts 0 in part 1 and 202 in part 3; the
      // range needs this check of its own.
      EXPECT_TRUE(game::ExitDirectionTable::in_range(state.current_location)) << command << " at " << location;
    }
}

} // namespace
