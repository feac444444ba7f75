/*
 * Answers a command by walking the rule table in order. A matching rule may write a state cell and
 * print its rows, then either ends the walk or lets later rules run. A cell written by one rule is
 * already visible to the guards of the rules after it, so table order matters.
 */
#include "interactions/interactions.hpp"
#include "interactions/rule_table.hpp"

namespace interactions {
namespace {

bool matches(const CommandRule& rule, const game::GameState& state) {
  // An empty second text means the rule has one wording; without the emptiness test, an empty
  // command would match it.
  const bool text_matches = state.command_text == rule.command_texts[0] ||
                            (!rule.command_texts[1].empty() && state.command_text == rule.command_texts[1]);
  return text_matches && (rule.location_guard == any_location || rule.location_guard == state.current_location) &&
         (!rule.cell_guard || state.cell(rule.cell_guard->cell) == rule.cell_guard->value);
}

} // namespace

RuleEnding run_object_commands(game::Game& game) {
  for (const CommandRule& rule : object_command_rules) {
    if (!matches(rule, game.state)) continue;
    if (rule.cell_change) game.state.cell(rule.cell_change->cell) = rule.cell_change->value;
    if (rule.response_style == ResponseStyle::full_screen) game.console.clear_screen();
    for (std::string_view row : rule.answer_rows)
      game.console.print_item(row);
    if (rule.response_style == ResponseStyle::full_screen) game.console.wait_for_key();
    if (rule.ending != RuleEnding::continue_chain) return rule.ending;
  }
  return RuleEnding::continue_chain;
}

} // namespace interactions
