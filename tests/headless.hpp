// Plays the real game code without a window: a scripted host with a virtual
// clock, and screens compared whole, shown side by side when they differ.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "headless/started_game.hpp"
#include "headless/steps.hpp"

namespace headless {

// A screen of 30 rows of 80 columns with the given rows (1-based) filled in.
std::string screen_with(std::initializer_list<std::pair<int, std::string_view>> rows);
std::string screen_with(const std::vector<std::pair<int, std::string_view>>& rows);
// Row `row` (from 1) of a screen, 80 characters.
std::string row_of(const std::string& screen, int row);
// Two screens side by side, row numbers on the left, differing rows marked.
std::string side_by_side(const std::string& got, const std::string& want);

::testing::AssertionResult same_screen(const std::string& got, const std::string& want);

// The stored transcripts (tests/transcripts), by path, in order.
std::vector<std::string> transcript_files();
// The screen of that name in the stored transcripts, as a person has read it.
const std::string& stored_screen(std::string_view name);
// A stored turn screen with its countdown blanked, to compare with masked_countdown(got).
std::string stored_turn(std::string_view name);
// The two ending screens, with the prompt for the last key.
std::string victory_screen();
std::string death_screen();

// The turn screen of a location as the player sees it at the prompt, rebuilt
// from the tables for the many turns that no transcript stores (and held
// against stored ones in interactions_test): the countdown blanked (see
// masked_countdown), the compass from the location's directions, `notice` the
// notice line below the box, if any.
std::string turn_screen(int location, std::string_view typed = "", std::string_view notice = "");

} // namespace headless
