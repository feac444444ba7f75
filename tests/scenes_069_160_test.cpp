// Properties of the scenes of locations 69 to 160 that are narrower than the
// rules every scene row obeys.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "scenes/scene_table.hpp"

namespace {

// Location 69 is index 0 and 160 is index 91. Outside that range at() throws; below 69 the cast
// turns the negative difference into a huge index, which is refused as well.
const scenes::LocationScene& scene(int location) {
  return scenes::scenes_069_160.at(static_cast<std::size_t>(location - 69));
}

// Looks at the last character, so the row must not be empty.
bool reaches_last_column(std::string_view row) { return row.back() != ' '; }

TEST(Scenes069To160, NoRowHoldsAHyphen) {
  for (int location = 69; location <= 160; ++location)
    for (std::string_view row : scene(location).description_rows)
      EXPECT_EQ(row.find('-'), std::string_view::npos) << "location " << location << ": " << row;
}

TEST(Scenes069To112, SeventeenRowsRunToTheLastColumn) {
  int full_rows = 0;
  // Adds up the full rows over all 44 scenes, so the total alone does not tell which scene
  // changed. The two checks below pin the first rows of 74 and 96.
  for (int location = 69; location <= 112; ++location)
    full_rows += static_cast<int>(std::ranges::count_if(scene(location).description_rows, reaches_last_column));
  EXPECT_EQ(full_rows, 17);
  EXPECT_TRUE(reaches_last_column(scene(74).description_rows[0]));
  EXPECT_TRUE(reaches_last_column(scene(96).description_rows[0]));
}

// A pause is three full stops; only these scenes hold one.
TEST(Scenes069To160, PausesStandOnlyWhereTheStoryHesitates) {
  const std::set<int> with_pause = {69, 70, 74, 75, 87, 89, 97, 100, 103};
  for (int location = 69; location <= 160; ++location) {
    const auto rows = scene(location).description_rows;
    const bool has_pause =
        std::ranges::any_of(rows, [](std::string_view row) { return row.find("...") != std::string_view::npos; });
    // Fails for a listed scene without a pause as well as for an unlisted one with it.
    EXPECT_EQ(has_pause, with_pause.contains(location)) << "location " << location;
  }
}

} // namespace
