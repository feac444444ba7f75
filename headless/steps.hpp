// The keys a window test types, as steps played by the headless game from
// start-up with fixed timings, and the screens they give: the one driver of
// expected_screen (which the window tests compare with) and of the stored
// transcripts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// A command typed and ended with Enter, or one key press.
struct Step {
  bool one_key = false;
  std::string text; // the command, or the key's one character (none for Shift alone)
};

// "@C" is one key press of the character C, and "@<enter>", "@<backspace>" and
// "@<space>" name the keys that read badly at the end of a line, "@<shift>"
// the left Shift alone; anything else is a command. Nothing for an "@"
// followed by anything else.
std::optional<Step> parse_step(std::string_view written);

struct Played {
  // screens[k]: the screen when step k + 1 would start, after k steps; the
  // last one is the screen after all of them.
  std::vector<std::string> screens;
  std::optional<int> exit_code; // set when the game ended its program by then
};

// Plays `steps` from start-up, each at the time the one before it leaves.
Played play_steps(std::span<const Step> steps);

// The countdown text of a whole screen, from its place in frame/screens.hpp.
std::string countdown_of(const std::string& screen);
// The screen with the countdown's cells blanked, and that countdown text.
std::string masked_countdown(const std::string& screen, std::string* countdown = nullptr);

} // namespace headless
