// The walk over the object and character rules.
#pragma once

namespace game {
struct Game;
}

namespace interactions {

void run_object_commands(game::Game& game);

} // namespace interactions
