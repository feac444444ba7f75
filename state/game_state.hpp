// The game's single set of values, owned by the game thread, and the
// console the game works on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace game {

inline constexpr int location_count = 201;

// One directions text per location, indexed 1 to 201. Indices outside that
// range read as the empty text and are never written.
class ExitDirectionTable {
public:
  [[nodiscard]] std::string_view at(int location) const {
    return in_range(location) ? texts_[location - 1] : std::string_view{};
  }
  void assign(int location, std::string_view text) {
    if (in_range(location)) texts_[location - 1] = text;
  }
  static constexpr bool in_range(int location) { return location >= 1 && location <= location_count; }

private:
  std::array<std::string_view, location_count> texts_{};
};

enum class ItemCell { apple_held, beer_held, toffee_held, newspaper_held, bible_held };

struct GameState {
  int current_location = 0;
  int beer_held = 0;
  int toffee_held = 0;
  int newspaper_held = 0;
  int bible_held = 0;
  double deadline_time = 0;
  int time_limit_minutes = 0;
  int time_limit_seconds = 0;
  int time_limit_total_seconds = 0;
  ExitDirectionTable exit_directions;
  std::string command_text;
  int apple_held = 0;

private:
  template <typename State> static auto& cell_of(State& state, ItemCell item) {
    switch (item) {
    case ItemCell::apple_held: return state.apple_held;
    case ItemCell::beer_held: return state.beer_held;
    case ItemCell::toffee_held: return state.toffee_held;
    case ItemCell::newspaper_held: return state.newspaper_held;
    case ItemCell::bible_held: return state.bible_held;
    }
    return state.apple_held;
  }

public:
  [[nodiscard]] int& cell(ItemCell item) { return cell_of(*this, item); }
  [[nodiscard]] int cell(ItemCell item) const { return cell_of(*this, item); }
};

// What every part of the game works on: the console it draws on and reads
// keys from, and the state.
struct Game {
  console::Console& console;
  GameState state;
};

} // namespace game
