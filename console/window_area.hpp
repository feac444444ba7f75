// Where the page lies in a window of any size, and which cells a new frame
// changes: the window adapter's arithmetic, kept free of the window library
// so that the tests and the screen grab use it too.
#pragma once

#include <algorithm>

#include "console/font.hpp"
#include "console/page.hpp"

namespace console {

inline constexpr int page_width = screen_columns * glyph_width;
inline constexpr int page_height = screen_rows * glyph_height;

// A block of cells, counted from 0 at the top left; no cells when rows is 0.
struct CellArea {
  int first_row = 0;
  int first_column = 0;
  int rows = 0;
  int columns = 0;
  friend bool operator==(const CellArea&, const CellArea&) = default;
};

inline constexpr CellArea whole_page{0, 0, screen_rows, screen_columns};

// The smallest block that holds every cell in which `after` differs from
// `before`. A frame presents it in one piece, so that no screen ever shows
// part of one frame over part of another.
constexpr CellArea changed_area(const Cells& before, const Cells& after) {
  int top = screen_rows, bottom = -1, left = screen_columns, right = -1;
  for (int row = 0; row < screen_rows; ++row)
    for (int column = 0; column < screen_columns; ++column) {
      const auto index = static_cast<std::size_t>(row * screen_columns + column);
      if (before[index] == after[index]) continue;
      top = std::min(top, row);
      bottom = row;
      left = std::min(left, column);
      right = std::max(right, column);
    }
  if (bottom < 0) return {};
  return {top, left, bottom - top + 1, right - left + 1};
}

// The page's top-left pixel in a window of the given size, counted from the
// window's top left: centred where the window is larger, at the window's
// edge where it is smaller, so that the page's top rows stay in sight.
struct PagePlace {
  int x;
  int y;
  friend bool operator==(const PagePlace&, const PagePlace&) = default;
};

constexpr PagePlace page_place(int window_width, int window_height) {
  return {std::max(0, (window_width - page_width) / 2), std::max(0, (window_height - page_height) / 2)};
}

} // namespace console
