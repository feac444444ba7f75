/*
 * Prints the current location's scene, or nothing when the number is out of range.
 */
#include "scenes/print_scene.hpp"
#include "world/world.hpp"

namespace world {

void show_location_scene(game::Game& game) {
  // The location is reread each pass: a change from 3 to 7 during printing would also print 7.
  for (int location = 1; location <= game::location_count; ++location)
    if (game.state.current_location == location) scenes::print_scene(game, location);
}

} // namespace world
