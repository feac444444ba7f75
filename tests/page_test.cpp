/*
 * Checks a text page of 30 rows and 80 columns, counted from 1, through its cursor position and
 * row contents. Printing moves the cursor, wraps at column 80 and scrolls rows 1 to 29, while row
 * 30 stays put. A text that ends exactly in column 80 without a line break leaves a pending wrap,
 * which later calls have to respect. Each test starts from its own cleared page, so no state is
 * shared.
 */
#include "console/page.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using console::Page;

// The tests count on what this leaves behind: blank rows and the cursor at row 1, column 1.
Page fresh_page() {
  Page page;
  page.set_screen_mode();
  page.set_text_colors(2, 0);
  page.clear_screen();
  return page;
}

// The wrap after column 80 and the requested break count as one move, so the cursor lands on row
// 2, not row 3.
TEST(PagePrinting, TextEndingInColumn80LeavesNoEmptyRow) {
  Page page = fresh_page();
  page.print_text(std::string(80, 'x'), true);
  EXPECT_EQ(page.cursor_row(), 2);
  EXPECT_EQ(page.cursor_column(), 1);
  page.print_text("next", true);
  EXPECT_EQ(page.row_text(2).substr(0, 4), "next");
}

TEST(PagePrinting, EightyWithoutBreakSetsPendingWrapThenEmptyBreakPaysIt) {
  Page page = fresh_page();
  page.print_text(std::string(80, 'x'), false);
  EXPECT_TRUE(page.pending_wrap());
  EXPECT_EQ(page.cursor_row(), 2);
  EXPECT_EQ(page.cursor_column(), 1);
  page.print_text("", false); // changes nothing
  EXPECT_TRUE(page.pending_wrap());
  // The break uses up the pending wrap. The cursor already reported row 2, so it must not move
  // again.
  page.print_text("", true);
  EXPECT_FALSE(page.pending_wrap());
  EXPECT_EQ(page.cursor_row(), 2);
  EXPECT_EQ(page.cursor_column(), 1);
}

TEST(PagePrinting, LongTextWrapsWithoutRegardForWords) {
  Page page = fresh_page();
  // Of the 83 characters, 80 fill row 1 and 3 go to row 2; the break then leads to row 3.
  page.print_text(std::string(80, 'a') + "bcd", true);
  EXPECT_EQ(page.row_text(2).substr(0, 4), "bcd ");
  EXPECT_EQ(page.cursor_row(), 3);
}

struct FitCase {
  int column;
  int length;
  int expected_row;
  int expected_column;
};

class FitCheck : public ::testing::TestWithParam<FitCase> {};

// A text moves to the next row when column + length - 1 is over 80, unless it already starts in
// column 1. From column 78, 5 characters would end in 82 and move; from 76 they end in 80 and
// stay.
TEST_P(FitCheck, MovesOnlyTextsThatWouldPassColumn80) {
  const FitCase c = GetParam();
  Page page = fresh_page();
  page.move_cursor(5, c.column);
  page.ensure_item_fits(std::string(static_cast<std::size_t>(c.length), 'y'));
  EXPECT_EQ(page.cursor_row(), c.expected_row);
  EXPECT_EQ(page.cursor_column(), c.expected_column);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitCheck,
                         ::testing::Values(FitCase{78, 5, 6, 1},  // would pass column 80
                                           FitCase{76, 5, 5, 76}, // ends exactly in column 80
                                           FitCase{1, 5, 5, 1},   // column 1: nothing moves
                                           FitCase{1, 120, 5, 1}, // never splits, even a long text
                                           FitCase{3, 79, 6, 1}));

// With a wrap pending the cursor already stands at the start of row 2, so the text must land there
// and the flag must survive the check.
TEST(PagePrinting, FitCheckDoesNothingWhilePendingWrap) {
  Page page = fresh_page();
  page.print_text(std::string(80, 'x'), false);
  page.ensure_item_fits("abc");
  EXPECT_TRUE(page.pending_wrap());
  page.print_text("abc", true);
  EXPECT_EQ(page.row_text(2).substr(0, 3), "abc");
}

TEST(PageScrolling, LineBreakOnRow29ScrollsRows1To29AndLeavesRow30) {
  Page page = fresh_page();
  page.move_cursor(30, 1);
  page.print_text("bottom", false);
  page.move_cursor(1, 1);
  // The last row is printed without a break, so that the single scroll comes from the separate
  // call below.
  for (int row = 1; row <= 29; ++row)
    page.print_text("row " + std::to_string(row), row < 29);
  EXPECT_EQ(page.cursor_row(), 29);
  page.print_text("", true); // the line break on row 29
  EXPECT_EQ(page.row_text(1).substr(0, 5), "row 2");
  EXPECT_EQ(page.row_text(28).substr(0, 6), "row 29");
  EXPECT_EQ(page.row_text(29), std::string(80, ' '));
  EXPECT_EQ(page.row_text(30).substr(0, 6), "bottom");
  EXPECT_EQ(page.cursor_row(), 29);
  EXPECT_EQ(page.cursor_column(), 1);
}

// Row 30 lies outside the scrolling rows, but a break there still scrolls them: "top" leaves row 1
// and the cursor goes up to row 29.
TEST(PageScrolling, LineBreakFromRow30ScrollsTheWindowAndGoesToRow29) {
  Page page = fresh_page();
  page.move_cursor(1, 1);
  page.print_text("top", false);
  page.move_cursor(30, 1);
  page.print_text("", true);
  EXPECT_EQ(page.cursor_row(), 29);
  EXPECT_EQ(page.row_text(1), std::string(80, ' '));
}

// Elsewhere a pending wrap reports the next row, but here that would be row 30, which text does
// not flow into.
TEST(PageCursor, PendingWrapOnRow29ReportsRow29) {
  Page page = fresh_page();
  page.move_cursor(29, 1);
  page.print_text(std::string(80, 'x'), false);
  EXPECT_EQ(page.cursor_row(), 29);
  EXPECT_EQ(page.cursor_column(), 1);
}

// The refused values lie just past the limits: rows 0 and 31, column 81. The position set before
// must remain.
TEST(PageCursor, MoveOutsideTheScreenIsRefusedAndChangesNothing) {
  Page page = fresh_page();
  page.move_cursor(4, 7);
  EXPECT_FALSE(page.move_cursor(0, 1));
  EXPECT_FALSE(page.move_cursor(31, 1));
  EXPECT_FALSE(page.move_cursor(1, 81));
  EXPECT_EQ(page.cursor_row(), 4);
  EXPECT_EQ(page.cursor_column(), 7);
}

// The first argument is the source and the second the target. Restoring removes NORTH from row 1,
// but the cursor stays on row 2, where its line break had put it.
TEST(PagePages, CopyPageSavesAndRestoresWithoutMovingTheCursor) {
  Page page = fresh_page();
  page.print_text("> ", false);
  page.copy_page(0, 1);
  page.print_text("NORTH", true);
  page.copy_page(1, 0);
  EXPECT_EQ(page.row_text(1).substr(0, 8), ">       ");
  EXPECT_EQ(page.cursor_row(), 2);
}

// Row 30 is filled first because scrolling never clears it, so only clear_screen can blank it.
TEST(PagePages, ClearFillsEveryRowIncludingRow30) {
  Page page = fresh_page();
  page.move_cursor(30, 1);
  page.print_text("x", false);
  page.clear_screen();
  for (int row = 1; row <= 30; ++row)
    EXPECT_EQ(page.row_text(row), std::string(80, ' '));
  EXPECT_EQ(page.cursor_row(), 1);
  EXPECT_EQ(page.cursor_column(), 1);
}

} // namespace
