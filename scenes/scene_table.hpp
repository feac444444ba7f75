// The scenes of all 201 locations, one catalogue file per range.
#pragma once

#include <array>

#include "scenes/location_scene.hpp"

namespace scenes {

extern const std::array<LocationScene, 68> scenes_001_068; // locations 1 to 68
extern const std::array<LocationScene, 92> scenes_069_160; // locations 69 to 160
extern const std::array<LocationScene, 41> scenes_161_201; // locations 161 to 201

// The scene of a location from 1 to 201; nullptr outside that range.
const LocationScene* scene_of(int location);

} // namespace scenes
