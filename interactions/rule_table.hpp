// The ordered table of object and character rules.
#pragma once

#include <array>

#include "interactions/command_rule.hpp"

namespace interactions {

extern const std::array<CommandRule, 86> object_command_rules;

} // namespace interactions
