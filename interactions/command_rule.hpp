// The record of one object or character command.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "state/game_state.hpp"

namespace interactions {

enum class ResponseStyle { full_screen, in_place };
enum class RuleEnding { continue_chain, martian_death, victory };

struct CellValue {
  game::ItemCell cell;
  int value;
};

struct CommandRule {
  std::array<std::string_view, 2> command_texts; // the second is empty when the rule has one text
  int location_guard;                            // 0: any location
  std::optional<CellValue> cell_guard;
  std::optional<CellValue> cell_change;
  std::span<const std::string_view> answer_rows;
  ResponseStyle response_style;
  RuleEnding ending;
};

inline constexpr int any_location = 0;

} // namespace interactions
