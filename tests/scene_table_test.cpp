// The shape of the whole scene table, seen through scene_of: how many rows
// each scene has, where the notices stand, which rows are shared, and the
// form of every row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenes/item_notices.hpp"
#include "scenes/scene_table.hpp"

namespace {

using scenes::LocationScene;

constexpr int first_location = 1;
constexpr int last_location = 201;

// A missing scene becomes an exception, so the other tests can use the reference without a null
// check, and a gap in the table fails the test that met it instead of crashing the run.
const LocationScene& scene(int location) {
  const LocationScene* found = scenes::scene_of(location);
  if (found == nullptr) throw std::out_of_range("no scene for location " + std::to_string(location));
  return *found;
}

// Rows count from 1 here, as in the failure messages, so row(96, 6) is description_rows[5], and
// both row 0 and a row past the last throw. The result is a view and not a copy: its data() is the
// address that the storage test compares.
std::string_view row(int location, std::size_t number) {
  const auto rows = scene(location).description_rows;
  if (number < 1 || number > rows.size())
    throw std::out_of_range("location " + std::to_string(location) + " has no row " + std::to_string(number));
  return rows[number - 1];
}

// An empty text counts as blank too, because the search finds nothing in it.
bool is_all_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

TEST(SceneTable, EveryLocationHasAScene) {
  for (int location = first_location; location <= last_location; ++location)
    EXPECT_NE(scenes::scene_of(location), nullptr) << "location " << location;
}

// Takes the neighbour on either side of the range, 0 and 202, and one value well beyond each.
TEST(SceneTable, NoSceneOutsideTheLocations) {
  for (int location : {-1, 0, 202, 1000})
    EXPECT_EQ(scenes::scene_of(location), nullptr) << "location " << location;
}

// Compares addresses and not contents, so each table must begin and end exactly at its location:
// 68 is the last scene of one table and 69 the first of the next. A scene of the same text in the
// wrong table would still fail.
TEST(SceneTable, RangesJoinWithoutGapOrOverlap) {
  EXPECT_EQ(scenes::scene_of(1), &scenes::scenes_001_068.front());
  EXPECT_EQ(scenes::scene_of(68), &scenes::scenes_001_068.back());
  EXPECT_EQ(scenes::scene_of(69), &scenes::scenes_069_160.front());
  EXPECT_EQ(scenes::scene_of(160), &scenes::scenes_069_160.back());
  EXPECT_EQ(scenes::scene_of(161), &scenes::scenes_161_201.front());
  EXPECT_EQ(scenes::scene_of(201), &scenes::scenes_161_201.back());
}

// The row count is judged first for the scene as a whole, then each row alone. The bars in the
// message make padding at the end of a row visible.
TEST(SceneTable, EveryRowIsWellFormed) {
  for (int location = first_location; location <= last_location; ++location) {
    const auto rows = scene(location).description_rows;
    EXPECT_TRUE(scenes::rows_are_well_formed(rows)) << "location " << location << " has " << rows.size() << " rows";
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_TRUE(scenes::row_is_well_formed(rows[i]))
          << "location " << location << " row " << i + 1 << ": |" << rows[i] << "|";
  }
}

struct RowCountCase {
  std::size_t rows;
  std::size_t scene_count;
  std::vector<int> locations; // empty: every location no other case names
};

// The scene counts add up to 201, one for each location, and rows times scenes add up to 493, the
// total checked further down. A change to one scene's row count therefore touches two cases here
// and that total.
const std::vector<RowCountCase> row_count_cases = {
    {1, 30, {51,  58,  64,  67,  74,  78,  135, 138, 140, 141, 152, 155, 156, 163, 164,
             165, 167, 170, 171, 173, 174, 177, 180, 182, 184, 186, 187, 189, 193, 196}},
    {2, 90, {}},
    {3, 55, {7,   8,   10,  12,  14,  17,  18,  21,  23,  26,  27,  28,  30,  31,  32,  33,  37,  39,  45,
             52,  59,  68,  72,  76,  80,  82,  84,  85,  87,  92,  95,  98,  99,  100, 101, 104, 105, 106,
             109, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 130, 139, 142, 145, 188, 201}},
    {4, 21, {4, 5, 9, 11, 16, 19, 20, 22, 25, 29, 42, 48, 69, 79, 110, 127, 153, 166, 169, 190, 192}},
    {5, 1, {3}},
    {6, 2, {1, 176}},
    {7, 1, {77}},
    {10, 1, {96}},
};

TEST(SceneTable, ScenesByRowCount) {
  std::map<int, std::size_t> expected_rows;
  for (const RowCountCase& c : row_count_cases)
    for (int location : c.locations)
      expected_rows[location] = c.rows;

  // A second tally, taken from the table itself, checks scene_count. The lists alone would not
  // show that the two-row case, which names no location, has 90 scenes.
  std::map<std::size_t, std::size_t> scenes_with_rows;
  for (int location = first_location; location <= last_location; ++location) {
    const std::size_t rows = scene(location).description_rows.size();
    const auto named = expected_rows.find(location);
    // A location that no case lists must have two rows, so a new scene of another length fails
    // here until it is listed.
    EXPECT_EQ(rows, named == expected_rows.end() ? 2 : named->second) << "location " << location;
    ++scenes_with_rows[rows];
  }
  for (const RowCountCase& c : row_count_cases)
    EXPECT_EQ(scenes_with_rows[c.rows], c.scene_count) << "scenes of " << c.rows << " rows";
}

TEST(SceneTable, HoldsFourHundredNinetyThreeRows) {
  std::size_t rows = 0;
  for (int location = first_location; location <= last_location; ++location)
    rows += scene(location).description_rows.size();
  EXPECT_EQ(rows, 493u);
}

TEST(SceneTable, NoticesStandAtTheFiveItemLocations) {
  // Each entry pairs the notice object with the cell it must watch, so a notice at the right place
  // but tied to another item's cell fails as well.
  const std::map<int, std::pair<const scenes::ItemNotice*, game::ItemCell>> notices = {
      {10, {&scenes::apple_notice, game::ItemCell::apple_held}},
      {20, {&scenes::bible_notice, game::ItemCell::bible_held}},
      {32, {&scenes::beer_notice, game::ItemCell::beer_held}},
      {48, {&scenes::toffee_notice, game::ItemCell::toffee_held}},
      {62, {&scenes::newspaper_notice, game::ItemCell::newspaper_held}},
  };
  for (int location = first_location; location <= last_location; ++location) {
    const scenes::ItemNotice* notice = scene(location).item_notice;
    const auto expected = notices.find(location);
    if (expected == notices.end()) {
      EXPECT_EQ(notice, nullptr) << "location " << location;
      // Away from the five locations, a null notice is the whole requirement.
      continue;
    }
    // This has to stop the test, since the notice is dereferenced below.
    ASSERT_NE(notice, nullptr) << "location " << location;
    EXPECT_EQ(notice, expected->second.first) << "location " << location;
    EXPECT_EQ(notice->item_cell, expected->second.second) << "location " << location;
  }
}

// Equal text is not enough here: two separate copies of a row have different addresses and fail.
// Scene 16 uses the whole row list of scene 4, hence the size check, while the later pairs share
// single rows between scenes that otherwise differ.
TEST(SceneTable, RepeatedRowsShareTheirStorage) {
  EXPECT_EQ(scene(16).description_rows.data(), scene(4).description_rows.data());
  EXPECT_EQ(scene(16).description_rows.size(), scene(4).description_rows.size());
  EXPECT_EQ(row(115, 3).data(), row(113, 3).data());
  EXPECT_EQ(row(118, 2).data(), row(116, 2).data());
  EXPECT_EQ(row(118, 3).data(), row(116, 3).data());
}

// Apart from the shared rows, a row's text stands at one place only, so a
// row copied by mistake into another scene shows up here.
TEST(SceneTable, NoOtherRowRepeatsAnother) {
  using Place = std::pair<int, std::size_t>;
  // Keyed by the text itself, so equal rows meet in one entry wherever they are stored. The third
  // row of 113, for example, gathers the places {113, 3} and {115, 3}.
  std::map<std::string_view, std::set<Place>> places_of;
  for (int location = first_location; location <= last_location; ++location)
    for (std::size_t i = 1; i <= scene(location).description_rows.size(); ++i)
      places_of[row(location, i)].insert({location, i});

  std::set<std::set<Place>> shared = {
      {{113, 3}, {115, 3}},
      {{116, 2}, {118, 2}},
      {{116, 3}, {118, 3}},
  };
  // Scene 16 repeats scene 4 row by row, which adds four pairs to the three above and makes seven
  // groups.
  for (std::size_t i = 1; i <= 4; ++i)
    shared.insert({{4, i}, {16, i}});

  std::set<std::set<Place>> repeated;
  for (const auto& [text, places] : places_of)
    if (places.size() > 1) repeated.insert(places);
  // Comparing whole sets catches both directions: an unexpected repeat, and an expected one that
  // has gone because one of its rows was edited.
  EXPECT_EQ(repeated, shared);
}

TEST(SceneTable, OnlyRowSixOfNinetySixIsBlank) {
  EXPECT_EQ(row(96, 6), std::string(scenes::scene_width, ' '));
  for (int location = first_location; location <= last_location; ++location) {
    const auto rows = scene(location).description_rows;
    // The index counts from 0, so 5 is row 6. The equality also fails for a blank row anywhere
    // else.
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(is_all_blank(rows[i]), location == 96 && i == 5) << "location " << location << " row " << i + 1;
  }
}

// Narrower rules of the first two acts: a pause is three full stops between
// words and stands only in the scenes where the walker hesitates.
TEST(ScenesOfTheFirstTwoActs, PausesStandOnlyWhereTheWalkerHesitates) {
  const std::set<int> with_pause = {4, 12, 16, 17, 29, 42, 51, 52, 56, 58};
  for (int location = 1; location <= 68; ++location) {
    bool has_pause = false;
    for (std::string_view text : scene(location).description_rows) {
      // The search goes on behind the stops just found, so one pause is not met twice.
      for (std::size_t at = text.find("..."); at != std::string_view::npos; at = text.find("...", at + 3)) {
        has_pause = true;
        EXPECT_NE(text[at - 1], ' ') << "location " << location << ": " << text;
        EXPECT_NE(text[at + 3], ' ') << "location " << location << ": " << text;
        // In a run of six starting at p, this moves on to p + 3 and the next search starts at p +
        // 6. Otherwise the last three stops would count as a pause of their own and be held to the
        // rule about the character after it.
        while (at + 3 < text.size() && text[at + 3] == '.')
          ++at; // the six stops that close row 2 of 17
      }
    }
    // Checks both ways: a listed scene that lost its pause fails like an unlisted one that gained
    // one.
    EXPECT_EQ(has_pause, with_pause.contains(location)) << "location " << location;
  }
}

TEST(ScenesOfTheFirstTwoActs, SecondRowOfSeventeenEndsInSixStops) {
  std::string_view text = row(17, 2);
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  // Six stops and the character before them are read below, so a shorter text must end the test
  // here.
  ASSERT_GE(text.size(), 7u);
  EXPECT_EQ(text.substr(text.size() - 6), "......");
  // With this the run is exactly six stops long, not merely at least six.
  EXPECT_NE(text[text.size() - 7], '.');
}

// Row 2 of 5 closes on the very clause that closes row 2 of 4: their shared
// ending is a run of whole words ending a sentence.
TEST(ScenesOfTheFirstTwoActs, FifthSceneEchoesTheClauseOfTheFourth) {
  // For an all-blank row the search gives npos, and adding 1 wraps to 0, so the result is empty.
  const auto trimmed = [](std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
  const std::string_view of_four = trimmed(row(4, 2));
  const std::string_view of_five = trimmed(row(5, 2));
  std::size_t shared = 0;
  // Counts equal characters from the end backwards, and stops at the shorter text's length so that
  // neither index passes the front.
  while (shared < std::min(of_four.size(), of_five.size()) &&
         of_four[of_four.size() - 1 - shared] == of_five[of_five.size() - 1 - shared])
    ++shared;
  std::string_view clause = of_four.substr(of_four.size() - shared);
  // The equal run can begin inside a word: "ed the door." has its first blank at 2, so three
  // characters go and "the door." remains. With no blank at all, npos + 1 is 0 and nothing is
  // removed.
  clause.remove_prefix(std::min(clause.size(), clause.find(' ') + 1)); // start at a whole word
  EXPECT_TRUE(clause.ends_with('.')) << clause;
  // Five blanks between single-spaced words mean at least six words, too many for a chance match
  // of endings.
  EXPECT_GE(std::ranges::count(clause, ' '), 5) << "shared ending: " << clause;
}

} // namespace
