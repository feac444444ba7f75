/*
 * Prints text into a grid of cells, wrapping after column 80 and scrolling inside the text window.
 * A print that ends in column 80 without asking for a line break leaves that break owed in
 * pending_wrap_; the next text or line break settles it, and move_cursor drops it. Printing goes
 * to page 0, and version_ rises with it so that a reader can notice.
 */
#include "console/page.hpp"

#include <algorithm>

namespace console {

void Page::set_screen_mode() {
  pages_[0].fill(Cell{' ', foreground_, background_});
  // Page 1 keeps its cells but counts as not yet created again.
  spare_page_exists_ = false;
  window_top_ = 1;
  window_bottom_ = last_window_row;
  row_ = 1;
  column_ = 1;
  pending_wrap_ = false;
  ++version_;
}

void Page::set_text_colors(int foreground, int background) {
  foreground_ = static_cast<std::uint8_t>(foreground & 15);
  background_ = static_cast<std::uint8_t>(background & 15);
}

void Page::clear_screen() {
  pages_[0].fill(Cell{' ', foreground_, background_});
  row_ = 1;
  column_ = 1;
  ++version_;
}

void Page::fill_row(int row) { std::fill_n(&at(row, 1), screen_columns, Cell{' ', foreground_, background_}); }

void Page::new_line() {
  column_ = 1;
  if (row_ < window_bottom_) {
    ++row_;
    return;
  }
  // Scroll the text window; rows outside it stay as they are.
  auto first = pages_[0].begin() + (window_top_ - 1) * screen_columns;
  auto last = pages_[0].begin() + window_bottom_ * screen_columns;
  // For a window of rows 1 to 29, rows 2 to 29 move to 1 to 28; the ranges overlap, which a
  // forward copy to an earlier place allows.
  std::copy(first + screen_columns, last, first);
  fill_row(window_bottom_);
  // A cursor below the window, as on row 30, comes back to its last row.
  row_ = window_bottom_;
  ++version_;
}

void Page::ensure_item_fits(std::string_view text) {
  if (pending_wrap_ || column_ == 1) return;
  // From column 75 a text of 6 ends in column 80 and stays; one of 7 starts on a new row.
  if (column_ + static_cast<long>(text.size()) - 1 > screen_columns) new_line();
}

void Page::print_text(std::string_view text, bool line_break) {
  if (pending_wrap_) {
    if (text.empty() && !line_break) return;
    pending_wrap_ = false;
    new_line();
    if (text.empty()) return; // the owed line break was the asked-for one
  }
  bool broke_after_last = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    at(row_, column_) = Cell{text[i], foreground_, background_};
    broke_after_last = false;
    if (column_ < screen_columns) {
      ++column_;
    } else if (i + 1 < text.size() || line_break) {
      new_line();
      broke_after_last = true;
    } else {
      pending_wrap_ = true;
    }
  }
  ++version_;
  // When the last byte filled column 80, the loop has already broken the line: 80 characters from
  // column 1 with a line break go down one row, not two.
  if (line_break && !broke_after_last) new_line();
}

bool Page::move_cursor(int row, int column) {
  if (row < 1 || row > screen_rows || column < 1 || column > screen_columns) return false;
  row_ = row;
  column_ = column;
  pending_wrap_ = false;
  return true;
}

int Page::cursor_row() const {
  if (!pending_wrap_) return row_;
  return std::min(row_ + 1, last_window_row);
}

int Page::cursor_column() const { return pending_wrap_ ? 1 : column_; }

void Page::set_text_window(int first_row, int last_row) {
  window_top_ = first_row;
  window_bottom_ = last_row;
}

void Page::copy_page(int source, int destination) {
  if (source < 0 || source > 1 || destination < 0 || destination > 1) return;
  // Copying from page 1 before it exists gives blanks in the current colours.
  if (source == 1 && !spare_page_exists_) pages_[1].fill(Cell{' ', foreground_, background_});
  spare_page_exists_ = true;
  pages_[static_cast<std::size_t>(destination)] = pages_[static_cast<std::size_t>(source)];
  if (destination == 0) ++version_;
}

std::string Page::row_text(int row) const {
  std::string line(screen_columns, ' ');
  for (int column = 1; column <= screen_columns; ++column)
    line[static_cast<std::size_t>(column - 1)] =
        pages_[0][static_cast<std::size_t>((row - 1) * screen_columns + column - 1)].character;
  return line;
}

std::string Page::text() const {
  std::string all;
  for (int row = 1; row <= screen_rows; ++row)
    all += row_text(row) + '\n';
  return all;
}

} // namespace console
