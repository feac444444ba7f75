/*
 * Sets the game up and then repeats one turn: redraw the header and compass, show the scene, read
 * a command and act on it. The steps share one Game, whose state holds the location, the held
 * items, the deadline and the command text. Set-up comes before the prologue, which turns the time
 * limit into a deadline, and the prologue before the first prompt, where that deadline is checked.
 * A command passes through the general words, then movement, then the object rules.
 */
#include "frame/game.hpp"

#include <algorithm>

#include "console/text.hpp"
#include "frame/passages.hpp"
#include "frame/screens.hpp"
#include "interactions/interactions.hpp"
#include "world/world.hpp"

namespace game {
namespace {

bool is_one_of(std::string_view text, std::span<const std::string_view> words) {
  return std::any_of(words.begin(), words.end(),
                     [text](std::string_view w) { return console::strings_equal(text, w); });
}

// Leaves the row open, so the compass pieces join up and typing starts right after the prompt.
void print_without_break(Game& game, std::string_view text) {
  game.console.ensure_item_fits(text);
  game.console.print_text(text, false);
}

} // namespace

void run_game(console::Console& console) {
  Game game{console, GameState{}};
  set_up_game(game);
  world::load_exit_directions(game.state);
  show_prologue(game);
  turn_loop(game);
}

void set_up_game(Game& game) {
  GameState& state = game.state;
  state.current_location = 1;
  state.apple_held = state.beer_held = state.toffee_held = state.newspaper_held = state.bible_held = 0;
  game.console.set_screen_mode();
  game.console.set_text_colors(2, 0);
  game.console.clear_screen();
  state.time_limit_minutes = 120;
  state.time_limit_seconds = 0;
  state.time_limit_total_seconds = state.time_limit_minutes * 60 + state.time_limit_seconds;
}

void show_prologue(Game& game) {
  console::Console& screen = game.console;
  screen.print_item("");
  screen.print_item(prologue_heading);
  screen.print_item("");
  screen.print_item(prologue_top_rule);
  for (std::string_view row : opening_passage)
    screen.print_item(row);
  screen.print_item(prologue_bottom_rule);
  screen.poll_for_key();
  screen.poll_for_key();
  // Taken after both polls, so time spent on the opening page is not charged. The sum may pass
  // 86,400: a start at 82,800 gives 90,000, and the reader adds a day for each midnight passed, so
  // a clock at 1,800 the next day leaves 1,800 seconds.
  game.state.deadline_time = screen.seconds_since_midnight(0.001) + game.state.time_limit_total_seconds;
}

void turn_loop(Game& game) {
  for (;;) {
    draw_turn_header(game);
    world::show_location_scene(game);
    handle_command(game);
  }
}

void draw_turn_header(Game& game) {
  console::Console& screen = game.console;
  screen.clear_screen();
  screen.print_item("");
  screen.print_item("");
  for (std::string_view row : title_banner)
    screen.print_item(row);
  for (int i = 0; i < 3; ++i)
    screen.print_item("");
  draw_compass(game);
  screen.print_item("");
  screen.print_item(hint_row);
  screen.print_item("");
}

void draw_compass(Game& game) {
  const std::string_view directions = game.state.exit_directions.at(game.state.current_location);
  auto letter = [directions](std::string_view word, std::string_view shown) {
    return console::find_text(directions, word) > 0 ? shown : std::string_view{};
  };
  console::Console& screen = game.console;
  print_without_break(game, compass_indent);
  screen.print_item(letter("NORTH", "N"));
  print_without_break(game, compass_left_arm);
  const std::string_view west = letter("WEST", "W");
  // A closed side still prints one blank; without it the centre and the right arm would shift a
  // column to the left.
  print_without_break(game, west.empty() ? " " : west);
  print_without_break(game, compass_centre);
  const std::string_view east = letter("EAST", "E");
  print_without_break(game, east.empty() ? " " : east);
  screen.print_item(compass_right_arm);
  print_without_break(game, compass_indent);
  screen.print_item(letter("SOUTH", "S"));
}

std::string normalize_command(std::string_view text) {
  const std::string upper = console::upper_case(text);
  // The trimmed views point into upper, so the result is copied out before upper is destroyed.
  // Blanks between words stay.
  return std::string(console::trim_left(console::trim_right(upper)));
}

void handle_command(Game& game) {
  print_without_break(game, "> ");
  game.state.command_text = read_timed_command(game);
  game.state.command_text = normalize_command(game.state.command_text);
  const std::string_view command = game.state.command_text;
  if (is_one_of(command, quit_words)) game.console.end_program();
  // Control comes back after the help or inventory page, so the same text still goes on to the
  // movement and object rules.
  if (is_one_of(command, help_words)) show_help_page(game);
  if (is_one_of(command, inventory_words)) show_inventory_page(game);
  if (world::run_movement_commands(game.state)) return; // command_done
  switch (interactions::run_object_commands(game)) {
  // Neither ending returns, so no break is needed and a death cannot run on into the victory.
  case interactions::RuleEnding::martian_death: show_martian_death(game);
  case interactions::RuleEnding::victory: show_victory_ending(game);
  case interactions::RuleEnding::continue_chain: return; // command_done
  }
}

void show_help_page(Game& game) {
  console::Console& screen = game.console;
  screen.clear_screen();
  screen.print_item(help_heading);
  screen.print_item("");
  for (std::string_view row : help_rows)
    screen.print_item(row);
  screen.print_item("");
  screen.print_item(press_any_key);
  screen.wait_seconds();
  // Without this wait the next turn's header would clear the page before it could be read.
  screen.wait_for_key();
}

void show_inventory_page(Game& game) {
  console::Console& screen = game.console;
  screen.clear_screen();
  screen.print_item(inventory_heading);
  screen.print_item("");
  for (const InventoryName& item : inventory_names)
    if (game.state.cell(item.cell) == 1) screen.print_item(item.name);
  screen.print_item("");
  screen.print_item(press_any_key);
  screen.wait_for_key();
}

} // namespace game
