/*
 * Drives the console through a scripted host on a virtual clock and checks its key queues, waits,
 * frame pacing, refresh, clock, pause and program end. A test hands strokes over at once with
 * key_input, or sets them for a later moment with host.tap, and the console's own waits or
 * host.sleep_ms then carry the time there. No real time is measured, so host.now() can be compared
 * with exact milliseconds. A stroke must be scripted before the wait it should end, because that
 * wait blocks the test itself.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/headless.hpp"

namespace {

using console::KeyName;
using console::KeyStroke;
using headless::HeadlessGame;

// A headless console whose script lasts 50 s and may then wait 100 s more: time for sleeps and waits alone.
struct LongScript : HeadlessGame {
  // The default start at noon keeps midnight hours away from tests that are not about the clock;
  // the clock tests pass a start close to it.
  explicit LongScript(std::int64_t start_ms_of_day = headless::noon) : HeadlessGame(start_ms_of_day) {
    host.set_settle_ms(100'000);
    host.extend_script_to(50'000);
  }
};

KeyStroke letter(char c, bool press = true) {
  return {KeyName::character, static_cast<unsigned char>(c), false, false, false, press};
}

// The 40 presses run a to z and on to n. The buffer holds a to o, and the 25 later ones are lost
// instead of pushing out the oldest.
TEST(KeyQueues, TypedKeyBufferKeepsTheFirst15) {
  HeadlessGame g;
  for (int i = 0; i < 40; ++i)
    g.console.key_input(letter(static_cast<char>('a' + i % 26)));
  EXPECT_EQ(g.console.typed_keys_held(), 15u);
  EXPECT_EQ(g.console.read_typed_key(), "a");
  for (int i = 1; i < 15; ++i)
    g.console.read_typed_key();
  // The sixteenth read finds the buffer empty and gives the empty text at once instead of waiting.
  EXPECT_EQ(g.console.read_typed_key(), "");
}

TEST(KeyQueues, EventQueueHolds8191AndDropsTheOldest) {
  HeadlessGame g;
  // 9000 presses are 809 more than the 8191 the queue holds, and exactly the first 809 are 'a'.
  // One drop too few would leave an 'a' at the front; one too many would show in the count.
  for (int i = 0; i < 9000; ++i)
    g.console.key_input(letter(i < 809 ? 'a' : 'b'));
  EXPECT_EQ(g.console.key_events_held(), 8191u);
  int first = g.console.read_key_event();
  EXPECT_EQ(first, 'b'); // the 809 oldest 'a' presses were dropped
  int count = 1;
  // Zero stands for an empty queue and ends the loop. The count starts at 1 because the first
  // event has already been taken.
  while (g.console.read_key_event() != 0)
    ++count;
  EXPECT_EQ(count, 8191);
  EXPECT_EQ(g.console.read_key_event(), 0);
}

TEST(KeyQueues, ModifiersAndAltSpaceReachOnlyTheEventQueue) {
  HeadlessGame g;
  g.console.key_input({KeyName::shift_left, 0, false, false, false, true});
  g.console.key_input({KeyName::character, ' ', false, false, true, true});
  g.console.key_input({KeyName::scroll_lock, 0, false, false, false, true});
  // Three strokes leave two events, so one of them, Scroll Lock by the test's name, enters neither
  // queue.
  EXPECT_EQ(g.console.key_events_held(), 2u);
  EXPECT_EQ(g.console.typed_keys_held(), 0u);
}

TEST(KeyQueues, KeyWithoutCharacterReadsAsZeroAndItsCode) {
  HeadlessGame g;
  g.console.key_input({KeyName::up, 0, false, false, false, true});
  // The length 2 is needed: without it the string would end at the zero byte and equal the empty
  // text of an empty buffer. H is 0x48, the scan code of the Up key.
  EXPECT_EQ(g.console.read_typed_key(), std::string("\0H", 2));
  g.console.key_input({KeyName::character, 0, false, false, false, true});
  EXPECT_EQ(g.console.read_typed_key(), std::string(1, '\0'));
}

TEST(KeyWaits, WaitForKeyDropsBufferedKeysPollForKeyTakesTheFirst) {
  HeadlessGame g;
  for (char c : {'x', 'y', 'z'})
    g.console.key_input(letter(c));
  g.host.tap(500, letter('w'));
  g.console.poll_for_key(); // returns at once with 'x'
  EXPECT_EQ(g.host.now(), 0);
  EXPECT_EQ(g.console.typed_keys_held(), 2u);
  g.console.wait_for_key(); // drops y and z, then waits for the fourth press
  EXPECT_GE(g.host.now(), 500);
  // The 'w' that ended the wait is used up as well, so nothing is left for a later read.
  EXPECT_EQ(g.console.typed_keys_held(), 0u);
}

TEST(KeyWaits, EveryWaitBlocksInsteadOfPolling) {
  // Ten seconds of waiting with nothing on the page to refresh: each wait
  // blocks for its whole bound, since only the key at the end wakes it.
  constexpr std::int64_t waited_ms = 10'000;
  // The division rounds down, so a remainder would cost one wait more than the quotient; the two
  // extra leave room for that.
  constexpr std::int64_t most_waits = waited_ms / console::idle_wait_ms + 2;
  HeadlessGame g;
  g.host.tap(waited_ms, letter('a'));
  g.console.poll_for_key();
  EXPECT_GE(g.host.now(), waited_ms);
  EXPECT_LE(g.host.waits(), most_waits);
  const auto before = g.host.waits();
  // Script times count from the start, so this key lies ten seconds after the first. The host's
  // count of waits also runs on, which is why the earlier value is subtracted below.
  g.host.tap(2 * waited_ms, letter('b'));
  g.console.wait_seconds();
  EXPECT_LE(g.host.waits() - before, most_waits);
}

TEST(KeyWaits, PollForKeyIgnoresModifiersAlone) {
  HeadlessGame g;
  g.host.tap(100, {KeyName::shift_left, 0, false, false, false, true});
  g.host.tap(300, letter('k'));
  g.console.poll_for_key();
  EXPECT_GE(g.host.now(), 300);
}

TEST(KeyWaits, WaitSecondsEndsOnTheNextPressOfAnyKey) {
  HeadlessGame g;
  g.console.key_input(letter('a')); // typed before the call: does not count
  g.host.tap(200, {KeyName::shift_left, 0, false, false, false, true});
  g.console.wait_seconds();
  EXPECT_EQ(g.host.now(), 200);
  // The key still held is the early 'a': wait_seconds neither counts nor removes it, and Shift
  // alone types nothing.
  EXPECT_EQ(g.console.typed_keys_held(), 1u);
}

// Frames fall due at multiples of 33.33 ms, cut to whole milliseconds: 0, 33, 66, 100. The 31
// calls span 30 periods and end at exactly 1000; a fixed step of 33 ms would end at 990.
TEST(FramePacing, FramesComeOnTheGridOf1000Over30) {
  LongScript g;
  std::vector<std::int64_t> returns;
  for (int i = 0; i < 31; ++i) {
    g.console.limit_frame_rate(30);
    returns.push_back(g.host.now());
  }
  EXPECT_EQ(returns.front(), 0);
  EXPECT_EQ(returns.back(), 1000);
  for (std::size_t i = 1; i < returns.size(); ++i) {
    EXPECT_GE(returns[i] - returns[i - 1], 33) << i; // never two returns within one millisecond
    EXPECT_LE(returns[i] - returns[i - 1], 34) << i;
  }
}

TEST(FramePacing, ALateCallKeepsTheScheduleUpTo16MsAndRestartsBeyond) {
  LongScript g;
  g.console.limit_frame_rate(30); // T = 0
  g.host.sleep_ms(40);            // 7 ms late for the frame at 33
  g.console.limit_frame_rate(30);
  EXPECT_EQ(g.host.now(), 40);
  g.console.limit_frame_rate(30); // keeps the grid: the next frame at 66
  EXPECT_EQ(g.host.now(), 66);
  g.host.sleep_ms(100); // far behind: the schedule restarts from now
  // The frame was due at 100, so this call at 166 is 66 ms late, beyond the 16 allowed. It returns
  // at once and 166 becomes the new start, which puts the next frame at 199; the old grid would
  // give 200.
  g.console.limit_frame_rate(30);
  EXPECT_EQ(g.host.now(), 166);
  g.console.limit_frame_rate(30);
  EXPECT_EQ(g.host.now(), 199);
}

TEST(Presentation, FirstPresentWaitsForTheRefreshThenFramesAreTakenAtOnce) {
  LongScript g;
  g.console.set_screen_mode();
  g.console.print_item("first");
  EXPECT_TRUE(g.console.auto_refresh());
  g.host.sleep_ms(5);
  g.console.present_frame();
  EXPECT_FALSE(g.console.auto_refresh());
  EXPECT_LE(g.host.now(), 5 + 33 + 8);
  console::Frame frame;
  ASSERT_TRUE(g.console.newest_frame(0, frame));
  const std::uint64_t seen = frame.sequence;
  const std::int64_t before = g.host.now();
  g.console.print_item("second");
  EXPECT_FALSE(g.console.newest_frame(seen, frame)); // drawing does not reach the window
  g.console.present_frame();
  EXPECT_EQ(g.host.now(), before);
  ASSERT_TRUE(g.console.newest_frame(seen, frame));
  // Cells run row by row, 80 to a row, so index 80 is the first column of row 2, where the second
  // print_item begins.
  EXPECT_EQ(frame.cells[80].character, 's');
  g.console.resume_auto_refresh();
  EXPECT_TRUE(g.console.auto_refresh());
}

TEST(Clock, ReadsLocalTimeOfDayInMillisecondsAndWrapsAtMidnight) {
  LongScript g(86'400'000 - 1500); // 23:59:58.500
  EXPECT_DOUBLE_EQ(g.console.seconds_since_midnight(0.001), 86'398.5);
  g.host.sleep_ms(1499);
  EXPECT_DOUBLE_EQ(g.console.seconds_since_midnight(0.001), 86'399.999);
  // The day stood at 86,399,999 ms; two more pass midnight and leave 1 ms of the new day.
  g.host.sleep_ms(2);
  const auto reading = g.console.read_clock(0.001);
  EXPECT_DOUBLE_EQ(reading.seconds_since_midnight, 0.001);
  EXPECT_EQ(reading.midnights_passed, 1);
  EXPECT_EQ(g.console.seconds_since_midnight(0), 0); // refused accuracy
}

TEST(Clock, CountsEveryMidnightOfAWaitLongerThanADay) {
  HeadlessGame g(10 * 3600 * 1000);
  g.console.read_clock(0.001);
  g.host.jump_at(0, 3 * 86'400'000LL + 1000);
  g.host.set_settle_ms(1);
  // The leap may carry the clock past the end of the script, which the host reports by throwing.
  // The exception is swallowed because the test needs only the moved clock.
  try {
    g.host.sleep_ms(1);
  } catch (const console::ScriptExhausted&) {
  }
  const auto reading = g.console.read_clock(0.001);
  EXPECT_EQ(reading.midnights_passed, 3);
  // The start at 10:00 is 36,000 s; the leap adds 1 s beyond its three whole days and the sleep 1
  // ms.
  EXPECT_NEAR(reading.seconds_since_midnight, 36'001.001, 1e-9);
}

TEST(Clock, HoldsALeapSecondAtTheDaysLastMillisecond) {
  // With a leap-second zone the wall clock can read 23:59:60.
  class LeapSecondHost : public console::ScriptedHost {
  public:
    std::int64_t local_ms_of_day() override { return 86'400'500; }
  };
  // The host's refresh thread runs the console's, so it is stopped before the console goes.
  struct LeapSecondConsole {
    LeapSecondConsole() { host.attach(screen); }
    ~LeapSecondConsole() { host.detach(); }
    // Declared before the screen, which is built on it and so must be destroyed first. The
    // destructor's body, with its detach, runs before either member goes.
    LeapSecondHost host;
    console::Console screen{host};
  } leap;
  const auto reading = leap.screen.read_clock(0.001);
  EXPECT_DOUBLE_EQ(reading.seconds_since_midnight, 86'399.999);
  EXPECT_EQ(reading.midnights_passed, 0);
}

// A wait of 33 ms that began 10 ms ago has 23 left, and an overdue one has 0. A negative elapsed
// time means the clock was set back: the full 33 is waited again, not 33 plus the hour lost.
TEST(ClockSteppedBack, NoWaitOutlastsItsBound) {
  struct Case {
    std::int64_t since_ms;
    std::int64_t left_ms;
  };
  for (const Case c : {Case{0, 33}, Case{10, 23}, Case{33, 0}, Case{500, 0}, Case{-1, 33}, Case{-3'600'000, 33}})
    EXPECT_EQ(console::wait_left_ms(c.since_ms, 33), c.left_ms) << c.since_ms;
}

TEST(ClockSteppedBack, TheRefreshGoesOnTakingFrames) {
  LongScript g;
  g.console.set_screen_mode();
  g.console.print_item("before");
  g.host.sleep_ms(100);
  const std::uint64_t before = g.console.frame_sequence();
  g.host.step_back_at(g.host.now(), 3'600'000);
  g.host.sleep_ms(1);
  g.console.print_item("after");
  // Longer than one refresh period of 33 ms, so a refresh falls after the print. A refresh that
  // waited for the clock to regain its lost hour would give no frame with the new text.
  g.host.sleep_ms(40);
  console::Frame frame;
  ASSERT_TRUE(g.console.newest_frame(before, frame));
  EXPECT_EQ(frame.cells[80].character, 'a');
  g.console.present_frame(); // asks the refresh for its frame: comes within one period
  EXPECT_FALSE(g.console.auto_refresh());
  EXPECT_LE(g.host.now(), 141 + 33 + 8);
}

TEST(ClockSteppedBack, ReadsTheDayBeforeWhenSetBackPastTheStart) {
  LongScript g(1000); // 00:00:01
  g.console.read_clock(0.001);
  g.host.step_back_at(0, 2000);
  g.host.sleep_ms(1);
  const auto reading = g.console.read_clock(0.001);
  // 1000 ms into the day less 2000 is one second before midnight, and the sleep adds 1 ms.
  // Crossing midnight backwards counts as -1.
  EXPECT_DOUBLE_EQ(reading.seconds_since_midnight, 86'399.001);
  EXPECT_EQ(reading.midnights_passed, -1);
}

TEST(Pause, HoldsTheGameUntilTheNextPressWhichIsDropped) {
  LongScript g;
  g.console.key_input({KeyName::pause, 0, false, false, false, true});
  g.host.tap(300, letter('q'));
  g.host.tap(400, letter('r'));
  g.console.limit_frame_rate(30);
  g.console.limit_frame_rate(30); // held here until the 'q' press at 300
  EXPECT_GE(g.host.now(), 300);
  g.console.poll_for_key(); // 'q' never reached the typed-key buffer: this takes 'r'
  EXPECT_GE(g.host.now(), 400);
  // Releases read as negative codes. This is the first event in the queue, so neither the Pause
  // key nor the press of 'q' left one.
  EXPECT_EQ(g.console.read_key_event(), -'q'); // the release of the press that ended the pause is kept
  EXPECT_EQ(g.console.read_key_event(), 'r');
}

TEST(EndProgram, ShowsThePromptOnRow30AndEndsWithCodeZeroOnANewKey) {
  HeadlessGame g;
  g.console.set_screen_mode();
  g.console.print_item("stays");
  g.console.key_input(letter('a')); // buffered before: dropped
  g.host.tap(100, {KeyName::ctrl_left, 0, false, false, false, true});
  g.host.tap(200, letter('b'));
  const auto outcome = headless::run_console([&] { g.console.end_program(); });
  ASSERT_TRUE(outcome.exit_code);
  EXPECT_EQ(*outcome.exit_code, 0);
  // Neither the buffered 'a' nor Ctrl at 100 ended the program; the 'b' at 200 did.
  EXPECT_GE(g.host.now(), 200);
  EXPECT_TRUE(
      headless::same_screen(g.screen(), headless::screen_with({{1, "stays"}, {30, "Press any key to continue"}})));
}

} // namespace
