// The fixed texts of the turn screen, the pages and the endings.
#pragma once

#include <array>
#include <string_view>

#include "state/game_state.hpp"

namespace game {

// Raw strings keep each backslash as one character, so a row's size is the number of cells it
// takes; the two rows of 80 fill a screen row to its last column.
inline constexpr std::array<std::string_view, 7> title_banner = {
    R"(    _____                                                              _____)",
    R"(  /\'   `/\                                                          /\'   `/\)",
    R"( / /\   /\ \                                                        / /\   /\ \)",
    R"(. /__\ /__\ .                 Orvandelquistrane                    . /__\ /__\ .)",
    R"(|___  ^  ___|                                                      |___  ^  ___|)",
    R"(    | - |                                                              | _ |)",
    R"(     \ /                                                                \ / )",
};
static_assert(title_banner[0].size() == 76 && title_banner[1].size() == 78 && title_banner[2].size() == 79 &&
              title_banner[3].size() == 80 && title_banner[4].size() == 80 && title_banner[5].size() == 76 &&
              title_banner[6].size() == 76);
// Offsets count from 0, so the name takes columns 31 to 47 of the fourth row; a name of another
// length needs other blanks beside it to keep the row at 80.
static_assert(title_banner[3].substr(30, 17) == "Orvandelquistrane");

inline constexpr std::string_view compass_indent = "                                      ";
inline constexpr std::string_view compass_left_arm = "*---------------------------------* ";
inline constexpr std::string_view compass_centre = " + ";
inline constexpr std::string_view compass_right_arm = " *------------------------------------*";
// Side by side, the left arm, the centre and the right arm take 36 + 3 + 39 = 78 columns.
static_assert(compass_indent.size() == 38 && compass_left_arm.size() == 36 && compass_right_arm.size() == 39);

inline constexpr std::string_view hint_row = "If you are stuck just type HELP.";
inline constexpr std::string_view prologue_heading = "THE MARTIANS ARRIVE:";
inline constexpr std::string_view prologue_top_rule =
    "______________________________________________________________________";
inline constexpr std::string_view prologue_bottom_rule =
    "_____________________________________________________________________|";
// Both rules are as wide as the rows of opening_passage except its last, which has 71 columns; the
// bottom rule gives its 70th to the bar that closes the box on the right.
static_assert(prologue_top_rule.size() == 70 && prologue_bottom_rule.size() == 70);
inline constexpr std::string_view press_any_key = "PRESS ANY KEY...";

inline constexpr std::string_view help_heading = "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...";
inline constexpr std::array<std::string_view, 10> help_rows = {
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "READ (OBJECT)                - READ AN OBJECT",
    "UNLOCK (OBJECT)              - UNLOCK AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "TALK                         - TALK TO SOMEONE",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
};
// row[29] is column 30, as indexes count from 0. The longest command text has 28 characters, which
// just leaves the blank before the hyphen. A row that ends before column 31 stops the build too.
constexpr bool hyphens_in_column_30() {
  for (std::string_view row : help_rows)
    if (row[29] != '-' || row[28] != ' ' || row[30] != ' ') return false;
  return true;
}
static_assert(hyphens_in_column_30());

inline constexpr std::string_view inventory_heading = "INVENTORY...";
// The inventory page lists each carried item under its name, in this order.
struct InventoryName {
  // StartedGame::start sets such a cell to 1 to have the item carried.
  ItemCell cell;
  std::string_view name;
};
inline constexpr std::array<InventoryName, 5> inventory_names = {{{ItemCell::apple_held, "APPLES"},
                                                                  {ItemCell::beer_held, "BEER"},
                                                                  {ItemCell::toffee_held, "TOFFEE"},
                                                                  {ItemCell::newspaper_held, "NEWSPAPER"},
                                                                  {ItemCell::bible_held, "BIBLE"}}};

// countdown_text uses this in two calls: the first formats the minutes and returns where the
// second goes on with the seconds, so 90500 ms is passed as 1 and 30.5. Its 11 characters are also
// the width that countdown_of cuts from a screen.
inline constexpr std::string_view countdown_format = " ###:##.###";
// Row and column count from 1, as move_cursor is given them; countdown_offset turns row 2, column
// 32 into (2 - 1) * 81 + 31 = 112 in the screen text.
inline constexpr int countdown_row = 2;
inline constexpr int countdown_column = 32;
// Frames a second in read_timed_command, about 33 ms each. A frame takes one key event, so this
// also bounds how fast typed keys are taken in.
inline constexpr double input_frame_rate = 30;

inline constexpr std::array<std::string_view, 4> time_up_lines = {
    "Before you know it, you find yourself standing in the middle of a feild.",
    "About ten feet or so ahead of you is what appears to be that of a creature",
    "in its metal body...it see's you, and before you know it, it cuts you down",
    "in you prime. ",
};
// The 14 includes the blank after the last full stop.
static_assert(time_up_lines[0].size() == 72 && time_up_lines[1].size() == 74 && time_up_lines[2].size() == 74 &&
              time_up_lines[3].size() == 14);

inline constexpr std::string_view victory_line =
    "You have done it, you have survived the Martian Invasion and now you may finally";
inline constexpr std::string_view victory_rest = "rest.";
inline constexpr std::string_view victory_rule =
    "-----------------------------------------------------------------------------------";
inline constexpr std::string_view victory_thanks = "Thank you for playing";
inline constexpr std::string_view victory_title = "-Orvandelquistrane-";
// victory_line fills its row of 80, so the last word of the sentence is a print item of its own.
// The rule is 3 characters longer than a row and wraps.
static_assert(victory_line.size() == 80 && victory_rule.size() == 83);

} // namespace game
