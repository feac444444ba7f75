#include "frame/game.hpp"
#include "frame/passages.hpp"
#include "frame/screens.hpp"

namespace game {

void show_victory_ending(Game& game) {
  console::Console& screen = game.console;
  screen.set_text_colors(2, 0);
  screen.clear_screen();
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
  screen.poll_for_key();
  screen.end_program();
}

void show_martian_death(Game& game) {
  console::Console& screen = game.console;
  screen.set_text_colors(2, 0);
  screen.clear_screen();
  for (std::string_view line : death_passage)
    screen.print_item(line);
  screen.print_item("");
  screen.poll_for_key();
  screen.end_program();
}

} // namespace game
