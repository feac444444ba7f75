// The game frame: start-up, the opening page, the turn loop, the command
// routine with its general commands, the timed command reader and the endings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "state/game_state.hpp"

namespace game {

inline constexpr std::array<std::string_view, 4> quit_words = {"END", "QUIT", "EXIT", "Q"};
inline constexpr std::array<std::string_view, 2> help_words = {"HELP", "H"};
inline constexpr std::array<std::string_view, 4> inventory_words = {"INVENTORY", "INV", "ITEMS", "I"};

[[noreturn]] void run_game(console::Console& console);
void set_up_game(Game& game);
void show_prologue(Game& game);
[[noreturn]] void turn_loop(Game& game);
void draw_turn_header(Game& game);
void draw_compass(Game& game);
void handle_command(Game& game);
std::string normalize_command(std::string_view text);
void show_help_page(Game& game);
void show_inventory_page(Game& game);

std::string read_timed_command(Game& game);
// Milliseconds from a clock reading to the deadline; 0 or less: the time is up.
long double time_left_ms(double deadline_time, const console::ClockReading& clock);
// The countdown of a time left in milliseconds, " ###:##.###".
std::string countdown_text(long double time_left_ms);
[[noreturn]] void time_up(Game& game);

[[noreturn]] void show_victory_ending(Game& game);
[[noreturn]] void show_martian_death(Game& game);

} // namespace game
