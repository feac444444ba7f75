#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game.hpp"
#include "frame/screens.hpp"
#include "tests/headless.hpp"

namespace {

using console::KeyName;
using console::KeyStroke;
using headless::HeadlessGame;

constexpr std::int64_t typing_starts = 200;

// A reading with the prompt on `prompt_row`, the deadline 7200 s after the
// first clock reading (which is at virtual time 0).
class Reader : public ::testing::Test {
protected:
  explicit Reader(std::int64_t start_ms_of_day = headless::noon) : g(start_ms_of_day), game{g.console, {}} {}

  void SetUp() override {
    g.console.set_screen_mode();
    g.console.set_text_colors(2, 0);
    game.state.time_limit_total_seconds = 7200;
    game.state.deadline_time = g.console.seconds_since_midnight(0.001) + 7200;
    g.console.move_cursor(prompt_row, 1);
    g.console.print_text("> ", false);
  }

  // Runs one reading; the result, or nothing when the script ran out first.
  std::optional<std::string> read() {
    std::optional<std::string> result;
    outcome = headless::run_console([&] { result = game::read_timed_command(game); });
    return result;
  }

  KeyStroke key(char c, bool shift = false, bool ctrl = false, bool alt = false) {
    return {KeyName::character, static_cast<unsigned char>(c), shift, ctrl, alt, true};
  }

  int prompt_row = 27;
  HeadlessGame g;
  game::Game game;
  headless::Outcome outcome;
};

TEST_F(Reader, EnterAloneReturnsTheEmptyText) {
  g.host.type(typing_starts, "\n");
  EXPECT_EQ(read(), "");
  EXPECT_EQ(g.console.cursor_row(), 3);
  EXPECT_EQ(g.console.cursor_column(), 1);
  EXPECT_TRUE(g.console.auto_refresh());
}

TEST_F(Reader, LettersShowAndReturnInUpperCaseAndStayInTheTypedKeyBuffer) {
  g.host.type(typing_starts, "north\n");
  EXPECT_EQ(read(), "NORTH");
  EXPECT_EQ(g.console.row_text(27).substr(0, 8), "> NORTH ");
  EXPECT_EQ(headless::countdown_of(g.screen()).substr(0, 8), " 119:59."); // the countdown of the Enter frame
  EXPECT_EQ(g.console.typed_keys_held(), 6u);
}

TEST_F(Reader, KeysTypedBeforeTheCallAreDrained) {
  for (char c : std::string("xyz")) {
    g.console.key_input(key(c));
    KeyStroke up = key(c);
    up.press = false;
    g.console.key_input(up);
  }
  g.host.type(typing_starts, "go\n");
  EXPECT_EQ(read(), "GO");
  EXPECT_EQ(g.console.typed_keys_held(), 3u);
}

TEST_F(Reader, MoreThan15KeysAllReachTheTextWhileTheBufferKeepsTheFirst15) {
  g.host.type(typing_starts, "abcdefghijklmnopqrst\n");
  EXPECT_EQ(read(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(g.console.typed_keys_held(), 15u);
}

struct EditCase {
  const char* name;
  std::vector<KeyStroke> presses; // each is pressed and released in turn, then Enter
  const char* result;
};

KeyStroke press(unsigned char c, bool shift = false, bool ctrl = false, bool alt = false) {
  return {KeyName::character, c, shift, ctrl, alt, true};
}
KeyStroke special(KeyName k) { return {k, 0, false, false, false, true}; }

class ReaderEdits : public Reader, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ReaderEdits, FollowTheEditTable) {
  const EditCase& c = GetParam();
  std::int64_t t = typing_starts;
  for (const KeyStroke& s : c.presses)
    t = g.host.tap(t, s) + 40;
  g.host.tap(t, press(13));
  EXPECT_EQ(read(), c.result) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderEdits,
    ::testing::Values(
        EditCase{"backspace removes one", {press('a'), press('b'), press(8), press('c')}, "AC"},
        EditCase{"backspace on empty", {press(8), press(8), press('a')}, "A"},
        EditCase{"blanks kept", {press(' '), press('a'), press(' '), press(' ')}, " A  "},
        EditCase{"digits and marks ignored", {press('1'), press('.'), press('-'), press('"'), press('a')}, "A"},
        EditCase{"cursor and function keys ignored",
                 {special(KeyName::up), special(KeyName::f1), special(KeyName::delete_key), press('a')},
                 "A"},
        EditCase{"shift, ctrl, alt alone ignored",
                 {special(KeyName::shift_left), special(KeyName::ctrl_left), special(KeyName::alt_right), press('b')},
                 "B"},
        EditCase{"Ctrl+H appends H", {press('a'), press(8, false, true)}, "AH"},
        EditCase{"Ctrl+letter appends the letter", {press(1, false, true), press(26, true, true)}, "AZ"},
        EditCase{"Alt+letter appends the letter", {press('q', false, false, true)}, "Q"},
        EditCase{"Alt+Backspace deletes", {press('a'), press('b'), press(8, false, false, true)}, "A"},
        EditCase{"Alt+Enter does nothing", {press('a'), press(13, false, false, true), press('b')}, "AB"},
        EditCase{"Ctrl+J ends the line", {press('a'), press(10, false, true), press('b')}, "A"},
        EditCase{"Ctrl+Enter ends the line", {press('z'), press(13, false, true), press('b')}, "Z"},
        EditCase{"escape and tab ignored", {press(27), press(9), press('e')}, "E"}));

TEST_F(Reader, ALetterShowsOneFrameAfterTheFrameThatTookIt) {
  g.host.at(typing_starts, key('a'));
  g.host.set_settle_ms(0);
  read(); // the script ends right after the press: the frame that took it shows nothing yet
  EXPECT_EQ(g.console.row_text(27).substr(0, 3), ">  ");
  console::Frame frame;
  ASSERT_TRUE(g.console.newest_frame(0, frame));
  EXPECT_EQ(frame.cells[26 * 80 + 2].character, ' ');
}

TEST_F(Reader, TextOf79CharactersMovesBelowThePrompt) {
  g.host.set_settle_ms(10'000); // the frames take the 159 events at 30 a second
  g.host.type(typing_starts, std::string(79, 'a') + "\n", 40);
  EXPECT_EQ(read(), std::string(79, 'A'));
  EXPECT_EQ(g.console.row_text(27), "> " + std::string(78, ' '));
  EXPECT_EQ(g.console.row_text(28), std::string(79, 'A') + " ");
}

class ReaderOnRow29 : public Reader {
public:
  ReaderOnRow29() { prompt_row = 29; }
};

TEST_F(ReaderOnRow29, EveryFrameScrollsTheSavedScreenUpOneRowWithoutAddingUp) {
  g.console.move_cursor(1, 1);
  g.console.print_text("row one", false);
  g.console.move_cursor(3, 1);
  g.console.print_text("row three", false);
  g.console.move_cursor(30, 1);
  g.console.print_text("row thirty", false);
  g.console.move_cursor(29, 3);
  g.host.type(typing_starts, "look\n", 100);
  EXPECT_EQ(read(), "LOOK");
  EXPECT_EQ(g.console.row_text(1).substr(0, 7), "       "); // row one scrolled off
  EXPECT_EQ(g.console.row_text(2).substr(0, 9), "row three");
  EXPECT_EQ(headless::countdown_of(g.screen()).substr(0, 5), " 119:");
  EXPECT_EQ(g.console.row_text(28).substr(0, 6), "> LOOK");
  EXPECT_EQ(g.console.row_text(29), std::string(80, ' '));
  EXPECT_EQ(g.console.row_text(30).substr(0, 10), "row thirty");
  EXPECT_EQ(g.console.cursor_row(), 3);
}

// set_deadline puts the deadline `seconds_after_start` past noon, the first clock reading (at virtual time 0).
class ReaderDeadline : public Reader {
protected:
  void set_deadline(double seconds_after_start) {
    game.state.deadline_time = headless::noon / 1000.0 + seconds_after_start;
  }
};

TEST_F(ReaderDeadline, TimeLeftOfExactlyZeroEndsTheGame) {
  set_deadline(0.100); // frames at 0, 33, 66, 100 ms
  g.host.tap(2000, key('k'));
  read();
  ASSERT_TRUE(outcome.exit_code);
  EXPECT_TRUE(headless::same_screen(g.screen(), headless::screen_with({{1, game::time_up_lines[0]},
                                                                       {2, game::time_up_lines[1]},
                                                                       {3, game::time_up_lines[2]},
                                                                       {4, game::time_up_lines[3]},
                                                                       {30, "Press any key to continue"}})));
}

TEST_F(ReaderDeadline, AWaitOfMoreThanADayGivesNoTimeBack) {
  // The time-of-day reading after 25 hours looks like one hour on; the
  // clock's own count of midnights keeps the time from coming back.
  g.host.jump_at(100, 25LL * 3600 * 1000);
  read();
  EXPECT_TRUE(outcome.script_exhausted);
  EXPECT_EQ(g.console.row_text(1).substr(0, game::time_up_lines[0].size()), game::time_up_lines[0]);
}

TEST_F(ReaderDeadline, TimeLeftBelowHalfAMillisecondIsStillPresented) {
  set_deadline(0.1004);
  g.host.set_settle_ms(0);
  g.host.extend_script_to(100); // the script ends with the frame at 100 ms
  read();
  EXPECT_TRUE(outcome.script_exhausted);
  EXPECT_EQ(headless::countdown_of(g.screen()), "   0: 0.000");
  EXPECT_EQ(g.console.row_text(27).substr(0, 2), "> ");
}

// At 00:02:08.163 the deadline, the reading plus 7200 s rounded to a double,
// is not exactly the reading taken two hours later.
class ReaderAtAnInexactDeadline : public Reader {
public:
  ReaderAtAnInexactDeadline() : Reader(128'163) {}

  // The second frame reads the clock `ms_after` the deadline was set: the
  // clock leaps there at 20 ms, while the first frame waits for its refresh,
  // and the second frame follows at once, the schedule being far behind.
  void second_frame_at(std::int64_t ms_after) {
    g.host.jump_at(20, ms_after - 20);
    g.host.set_settle_ms(10); // the script ends before the third frame
    read();
  }
};

TEST_F(ReaderAtAnInexactDeadline, AFrameExactlyTwoHoursOnEndsTheGame) {
  second_frame_at(7'200'000);
  EXPECT_EQ(g.console.row_text(30).substr(0, 25), "Press any key to continue");
  EXPECT_EQ(g.console.row_text(1).substr(0, game::time_up_lines[0].size()), game::time_up_lines[0]);
}

TEST_F(ReaderAtAnInexactDeadline, AFrameOneMillisecondBeforeIsPresented) {
  second_frame_at(7'199'999);
  EXPECT_TRUE(outcome.script_exhausted);
  EXPECT_EQ(headless::countdown_of(g.screen()), "   0: 0.001");
}

// Over a day of start moments, the reading two hours after the one that set
// the deadline leaves exactly no time, and a millisecond earlier exactly one.
TEST(TimeLeft, IsCountedInWholeMillisecondsFromTheDeadline) {
  constexpr std::int64_t day = 86'400'000;
  auto reading = [](std::int64_t ms) {
    return console::ClockReading{static_cast<double>(ms % day) / 1000.0, ms / day};
  };
  int inexact_sums = 0;
  for (std::int64_t start = 0; start < day; start += 997) {
    const double deadline = reading(start).seconds_since_midnight + 7200;
    inexact_sums += static_cast<long double>(deadline) * 1000 != static_cast<long double>(start + 7'200'000);
    EXPECT_EQ(game::time_left_ms(deadline, reading(start + 7'200'000)), 0) << start;
    EXPECT_EQ(game::time_left_ms(deadline, reading(start + 7'199'999)), 1) << start;
  }
  EXPECT_GT(inexact_sums, 0); // the sample holds the start moments that went wrong
}

// Past the deadline the minutes truncate toward zero: zero minutes, however
// negative, have no sign, and the seconds keep theirs.
TEST(CountdownText, PastTheDeadlineOnlyTheSecondsAreNegative) {
  EXPECT_EQ(game::countdown_text(-250), "   0:-0.250");
  EXPECT_EQ(game::countdown_text(-0.4L), "   0: 0.000"); // rounds to no time at all
  EXPECT_EQ(game::countdown_text(-60'250), "  -1:-0.250");
  EXPECT_EQ(game::countdown_text(65'250), "   1: 5.250");
}

class ReaderAcrossMidnight : public Reader {
public:
  ReaderAcrossMidnight() : Reader(86'400'000 - 1000) {} // the deadline is set at 23:59:59
};

TEST_F(ReaderAcrossMidnight, CountdownRunsOnThroughMidnight) {
  EXPECT_DOUBLE_EQ(game.state.deadline_time, 86'399.0 + 7200);
  g.host.set_settle_ms(0);
  g.host.extend_script_to(1500);
  read();
  EXPECT_EQ(headless::countdown_of(g.screen()).substr(0, 9), " 119:58.5");
}

TEST_F(ReaderAcrossMidnight, TimeRunsOutExactly7200SecondsAfterTheDeadlineWasSet) {
  g.host.jump_at(100, 7'199'800); // to 7199.900 s after the deadline was set
  g.host.set_settle_ms(60);       // the script ends at 7199.960 s: still time left
  read();
  EXPECT_TRUE(outcome.script_exhausted);
  EXPECT_EQ(headless::countdown_of(g.screen()).substr(0, 9), "   0: 0.0");
}

TEST_F(ReaderAcrossMidnight, AndTheTimeUpScreenFollowsAtTheDeadline) {
  g.host.jump_at(100, 7'199'800);
  g.host.set_settle_ms(200);
  read();
  EXPECT_TRUE(outcome.script_exhausted); // end_program waits for a key
  EXPECT_EQ(g.console.row_text(1), std::string(game::time_up_lines[0]) + std::string(8, ' '));
  EXPECT_EQ(g.console.row_text(30).substr(0, 25), "Press any key to continue");
}

} // namespace
