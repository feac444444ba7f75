// Plays the game from start-up with scripted keys and a virtual clock, and
// compares whole screens along the way.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/headless.hpp"

namespace {

using headless::HeadlessGame;
using headless::masked_countdown;
using headless::same_screen;
using headless::stored_screen;
using headless::stored_turn;

console::KeyStroke key(char c) {
  return {console::KeyName::character, static_cast<unsigned char>(c), false, false, false, true};
}

class Transcript : public ::testing::Test {
protected:
  // Keeps the screen at a virtual time for later comparison.
  void shot_at(std::int64_t time_ms) {
    g.host.call_at(time_ms, [this] { shots.push_back(g.screen()); });
  }
  HeadlessGame g;
  std::vector<std::string> shots;
};

TEST_F(Transcript, OpeningPageHelpInventoryAMoveAndQuit) {
  shot_at(50);               // 0: the opening page
  g.host.tap(100, key('x')); // the first key changes nothing
  shot_at(150);              // 1
  g.host.tap(200, key('y')); // the second leaves the page and starts the clock
  shot_at(400);              // 2: the first turn at location 1
  g.host.type(600, "help\n");
  shot_at(1500); // 3: the help page
  g.host.tap(1600, key('a'));
  shot_at(1650); // 4: still the help page after its first key
  g.host.tap(1700, key('b'));
  g.host.type(2000, "  i \n");
  shot_at(2600); // 5: the inventory page
  g.host.tap(2700, key('c'));
  g.host.type(3000, "s\n");
  shot_at(3500); // 6: location 2
  g.host.type(4000, "Quit\n");
  shot_at(4800); // 7: the end of the program
  g.host.tap(5000, {console::KeyName::shift_left, 0, false, false, false, true});
  shot_at(5100); // 8: Shift alone does not end it
  g.host.tap(5200, key('z'));

  const headless::Outcome outcome = g.run();
  ASSERT_TRUE(outcome.exit_code);
  EXPECT_EQ(*outcome.exit_code, 0);
  ASSERT_EQ(shots.size(), 9u);

  EXPECT_TRUE(same_screen(shots[0], stored_screen("opening page")));
  EXPECT_TRUE(same_screen(shots[1], stored_screen("opening page")));

  std::string countdown;
  EXPECT_TRUE(same_screen(masked_countdown(shots[2], &countdown), stored_turn("at 1")));
  EXPECT_TRUE(std::regex_match(countdown, std::regex(" 119:59\\.[0-9]{3}"))) << countdown;

  EXPECT_TRUE(same_screen(shots[3], stored_screen("help")));
  EXPECT_TRUE(same_screen(shots[4], stored_screen("help")));

  EXPECT_TRUE(same_screen(shots[5], stored_screen("inventory")));

  EXPECT_TRUE(same_screen(masked_countdown(shots[6]), stored_turn("at 2")));

  EXPECT_TRUE(same_screen(masked_countdown(shots[7]), stored_turn("quit")));
  EXPECT_EQ(shots[8], shots[7]);
}

TEST_F(Transcript, UnknownAndEmptyCommandsRedrawTheSameTurn) {
  g.host.tap(100, key('x'));
  g.host.tap(200, key('y'));
  g.host.type(500, "xyzzy\n");
  g.host.type(1200, "\n");
  g.host.type(1500, "go  south\n"); // two blanks: matches nothing
  shot_at(3000);
  const headless::Outcome outcome = g.run();
  EXPECT_TRUE(outcome.script_exhausted);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(same_screen(masked_countdown(shots[0]), stored_turn("at 1")));
}

} // namespace
