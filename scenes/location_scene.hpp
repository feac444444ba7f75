// The form of one location's scene and the compile-time checks of its rows.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "state/game_state.hpp"

namespace scenes {

inline constexpr std::size_t scene_width = 72;

struct ItemNotice {
  game::ItemCell item_cell;
  std::string_view found_text;
  std::string_view carried_text;
};

struct LocationScene {
  std::span<const std::string_view> description_rows;
  const ItemNotice* item_notice = nullptr;
};

constexpr bool is_row_mark(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '.' || c == ',' || c == '?' ||
         c == '\'' || c == '-';
}

// A stored row: exactly 72 characters, a blank in column 1, words from
// column 2 parted by single blanks, blanks to the end, no word ending in a
// hyphen at the row's end, only the allowed marks. The all-blank row passes.
constexpr bool row_is_well_formed(std::string_view row) {
  if (row.size() != scene_width || row[0] != ' ') return false;
  std::size_t end = row.size();
  while (end > 0 && row[end - 1] == ' ')
    --end;
  if (end == 0) return true;
  if (row[1] == ' ') return false;
  for (std::size_t i = 0; i < end; ++i) {
    if (!is_row_mark(row[i])) return false;
    if (i > 0 && row[i] == ' ' && row[i - 1] == ' ') return false;
  }
  return row[end - 1] != '-';
}

constexpr bool rows_are_well_formed(std::span<const std::string_view> rows) {
  if (rows.empty() || rows.size() > 10) return false;
  for (std::string_view row : rows)
    if (!row_is_well_formed(row)) return false;
  return true;
}

} // namespace scenes
