#include "frame/game.hpp"
#include "frame/passages.hpp"
#include "frame/screens.hpp"

namespace game {
namespace {

void start_ending_screen(Game& game) {
  game.console.set_text_colors(2, 0);
  game.console.clear_screen();
}

// The keys of the command that led here are still buffered, so the poll
// returns at once and one new key press ends the program.
[[noreturn]] void finish_ending_screen(Game& game) {
  game.console.poll_for_key();
  game.console.end_program();
}

} // namespace

void show_victory_ending(Game& game) {
  start_ending_screen(game);
  console::Console& screen = game.console;
  for (std::string_view line : closing_passage)
    screen.print_item(line);
  screen.print_item("");
  screen.print_item("");
  screen.print_item(victory_line);
  screen.print_item(victory_rest);
  screen.print_item(victory_rule);
  screen.print_item(victory_thanks);
  screen.print_item("");
  screen.print_item(victory_title);
  screen.print_item("");
  finish_ending_screen(game);
}

void show_martian_death(Game& game) {
  start_ending_screen(game);
  for (std::string_view line : death_passage)
    game.console.print_item(line);
  game.console.print_item("");
  finish_ending_screen(game);
}

} // namespace game
