/*
 * Draws a location's rows between two rules, then at most one item line: cell value 0 gives the
 * found text, 1 the carried text, and other values nothing.
 */
#include "scenes/print_scene.hpp"

#include "scenes/scene_table.hpp"

namespace scenes {

void print_scene(game::Game& game, int location) {
  const LocationScene* scene = scene_of(location);
  // An unknown location prints nothing, not even the rules.
  if (scene == nullptr) return;
  console::Console& screen = game.console;
  screen.print_item(scene_rule);
  for (std::string_view row : scene->description_rows)
    screen.print_item(row);
  screen.print_item(scene_rule);
  if (const ItemNotice* notice = scene->item_notice) {
    if (game.state.cell(notice->item_cell) == 0) screen.print_item(notice->found_text);
    if (game.state.cell(notice->item_cell) == 1) screen.print_item(notice->carried_text);
  }
}

} // namespace scenes
