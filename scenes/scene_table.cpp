/*
 * Maps a location to an element of three consecutive arrays by subtracting its range's first
 * number, so 69 reads index 0 of the second.
 */
#include "scenes/scene_table.hpp"

namespace scenes {

const LocationScene* scene_of(int location) {
  if (location >= 1 && location <= 68) return &scenes_001_068[static_cast<std::size_t>(location - 1)];
  if (location >= 69 && location <= 160) return &scenes_069_160[static_cast<std::size_t>(location - 69)];
  if (location >= 161 && location <= 201) return &scenes_161_201[static_cast<std::size_t>(location - 161)];
  return nullptr;
}

} // namespace scenes
