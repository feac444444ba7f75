#include "console/window_area.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using console::CellArea;
using console::Cells;
using console::PagePlace;

struct ChangeCase {
  const char* name;
  std::vector<std::pair<int, int>> changed; // (row, column) from 0
  CellArea area;
};

class ChangedArea : public ::testing::TestWithParam<ChangeCase> {};

// A frame is presented as one block: every changed cell lies in it, and the
// block is no larger than the changes' bounds.
TEST_P(ChangedArea, IsTheBoundsOfTheChangedCells) {
  const ChangeCase& c = GetParam();
  Cells before{};
  Cells after{};
  for (const auto& [row, column] : c.changed)
    after[static_cast<std::size_t>(row * console::screen_columns + column)].foreground = 2;
  EXPECT_EQ(console::changed_area(before, after), c.area) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedArea,
    ::testing::Values(ChangeCase{"nothing", {}, {}}, ChangeCase{"one_cell", {{3, 7}}, {3, 7, 1, 1}},
                      ChangeCase{"countdown_digits", {{0, 70}, {0, 74}, {0, 79}}, {0, 70, 1, 10}},
                      ChangeCase{"far_rows_with_their_own_columns", {{2, 40}, {27, 1}, {14, 60}}, {2, 1, 26, 60}},
                      ChangeCase{"corners", {{0, 0}, {29, 79}}, console::whole_page}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
  int width;
  int height;
  PagePlace place;
};

class PageInWindow : public ::testing::TestWithParam<PlaceCase> {};

// Centred where the window is larger; at the top or left edge along a side
// where it is smaller, so that the page's first rows and columns show.
TEST_P(PageInWindow, LiesWhereTheGamePutsIt) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(console::page_place(c.width, c.height), c.place) << c.width << "x" << c.height;
}

INSTANTIATE_TEST_SUITE_P(Windows, PageInWindow,
                         ::testing::Values(PlaceCase{640, 480, {0, 0}}, PlaceCase{1024, 768, {192, 144}},
                                           PlaceCase{1016, 744, {188, 132}}, PlaceCase{641, 481, {0, 0}},
                                           PlaceCase{600, 400, {0, 0}}, PlaceCase{500, 700, {0, 110}},
                                           PlaceCase{900, 300, {130, 0}}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
