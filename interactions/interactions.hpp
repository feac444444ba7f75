// The walk over the object and character rules.
#pragma once

#include "interactions/command_rule.hpp"
#include "state/game_state.hpp"

namespace interactions {

// Runs every rule that matches the command, in table order, and tells the
// ending the last of them reached: a rule that ends the story stops the walk.
RuleEnding run_object_commands(game::Game& game);

} // namespace interactions
