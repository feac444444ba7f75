// Plays the real game code without a window: a scripted host with a virtual
// clock, and screens compared whole, shown side by side when they differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "tests/started_game.hpp"

namespace headless {

// A screen of 30 rows of 80 columns with the given rows (1-based) filled in.
std::string screen_with(std::initializer_list<std::pair<int, std::string_view>> rows);
std::string screen_with(const std::vector<std::pair<int, std::string_view>>& rows);
// Two screens side by side, row numbers on the left, differing rows marked.
std::string side_by_side(const std::string& got, const std::string& want);

::testing::AssertionResult same_screen(const std::string& got, const std::string& want);

} // namespace headless

namespace headless {

// Letters the compass should show, blank for none: e.g. "  S " for only south.
struct Compass {
  char north = ' ';
  char west = ' ';
  char east = ' ';
  char south = ' ';
};

// The turn screen of a location as the player sees it at the prompt, with the
// countdown's 11 columns blanked (see masked_countdown). `notice` is the
// notice line below the box, if any.
std::string turn_screen(int location, Compass compass, std::string_view typed = "", std::string_view notice = "");
// The screen with row 2, columns 32 to 42 blanked, and that countdown text.
std::string masked_countdown(const std::string& screen, std::string* countdown = nullptr);

} // namespace headless
