// The world map: directions texts, movement links and the scene dispatch.
#pragma once

#include <array>
#include <string_view>

#include "state/game_state.hpp"

namespace world {

// One row of the movement table: the targets north, east, south and west
// of one location; 0 where there is no link.
struct MovementRow {
  int location;
  int north;
  int east;
  int south;
  int west;
};

extern const std::array<MovementRow, game::location_count> movement_table;

// The directions text of a location (empty outside 1 to 201).
std::string_view exit_directions_text(int location);

void load_exit_directions(game::GameState& state);
bool run_movement_commands(game::GameState& state);
void show_location_scene(game::Game& game);

} // namespace world
