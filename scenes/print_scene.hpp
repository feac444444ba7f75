// Prints one location's scene box and its item notice.
#pragma once

#include <string_view>

#include "state/game_state.hpp"

namespace scenes {

inline constexpr std::string_view scene_rule =
    "________________________________________________________________________";
static_assert(scene_rule.size() == 72);

void print_scene(game::Game& game, int location);

} // namespace scenes
