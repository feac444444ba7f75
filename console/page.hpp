// The text page: cells, cursor and the line-printer rules of printing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

inline constexpr int screen_rows = 30;
inline constexpr int screen_columns = 80;
inline constexpr int last_window_row = 29;

struct Cell {
  char character = ' ';
  std::uint8_t foreground = 0;
  std::uint8_t background = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

using Cells = std::array<Cell, screen_rows * screen_columns>;

// The 16 standard colours as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> palette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                          0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                          0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Rows and columns count from 1. Page 0 is the one on show; page 1 is the
// spare page that copy_page creates on first use.
class Page {
public:
  void set_screen_mode();
  void set_text_colors(int foreground, int background);
  void clear_screen();
  void ensure_item_fits(std::string_view text);
  void print_text(std::string_view text, bool line_break);
  bool move_cursor(int row, int column); // false: refused, nothing changed
  [[nodiscard]] int cursor_row() const;
  [[nodiscard]] int cursor_column() const;
  [[nodiscard]] bool pending_wrap() const { return pending_wrap_; }
  void set_text_window(int first_row, int last_row);
  void copy_page(int source, int destination);

  [[nodiscard]] const Cells& cells() const { return pages_[0]; }
  [[nodiscard]] std::uint64_t version() const { return version_; }
  [[nodiscard]] std::string row_text(int row) const;
  [[nodiscard]] std::string text() const; // 30 rows of 80 characters, each ended by '\n'

private:
  void new_line();
  Cell& at(int row, int column) { return pages_[0][static_cast<std::size_t>((row - 1) * screen_columns + column - 1)]; }
  void fill_row(int row);

  std::array<Cells, 2> pages_{};
  bool spare_page_exists_ = false;
  int row_ = 1;
  int column_ = 1;
  bool pending_wrap_ = false;
  int window_top_ = 1;
  int window_bottom_ = last_window_row;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  std::uint64_t version_ = 0;
};

} // namespace console
