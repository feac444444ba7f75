// Plays the game from start-up with scripted keys and a virtual clock, and
// compares whole screens along the way: commands that redraw the same turn.
// The opening page, help, inventory, a move and the quit word are the stored
// transcript opening.txt, which StoredTranscripts replays.
#include <gtest/gtest.h>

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

// The stored opening: a key that a screen does not wait for leaves it as it was.
TEST(OpeningTranscript, KeysThatEndNoWaitLeaveTheScreenAsItWas) {
  EXPECT_TRUE(same_screen(stored_screen("opening page after one key"), stored_screen("opening page")));
  EXPECT_TRUE(same_screen(stored_screen("help after one key"), stored_screen("help")));
  EXPECT_TRUE(same_screen(stored_screen("quit after shift alone"), stored_screen("quit")));
}

} // namespace
