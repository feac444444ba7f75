/*
 * Starts a game on the scripted console and runs it inside run_console, which turns the exception
 * that ends it into an Outcome.
 */
#include "headless/started_game.hpp"

#include "world/world.hpp"

namespace headless {

Outcome HeadlessGame::run() {
  return run_console([this] { game::run_game(console); });
}

void StartedGame::start() {
  game::set_up_game(game);
  world::load_exit_directions(game.state);
  if (location_ == opening_page) {
    game::show_prologue(game);
    return;
  }
  game.state.current_location = location_;
  for (game::ItemCell cell : carried_)
    game.state.cell(cell) = 1;
  // The time limit runs from this clock reading: at noon, 43200 s, a limit of two hours puts the
  // deadline at 50400.
  game.state.deadline_time = g.console.seconds_since_midnight(0.001) + game.state.time_limit_total_seconds;
}

Outcome StartedGame::play(const std::function<void()>& after_command) {
  return run_console([&] {
    start();
    // turn_loop never returns, so the loop below runs only when after_command is given.
    if (!after_command) game::turn_loop(game);
    for (;;) { // the turn loop's three steps, with a look after each command
      game::draw_turn_header(game);
      world::show_location_scene(game);
      game::handle_command(game);
      after_command();
    }
  });
}

Outcome StartedGame::play_with(const std::function<void(game::Game&)>& step) {
  return run_console([&] {
    start();
    step(game);
  });
}

void StartedGame::shot(std::int64_t time_ms) {
  // The callback holds this object's address, so the object must stay in place until it has run.
  g.host.call_at(time_ms, [this] { shots.push_back(g.screen()); });
}

} // namespace headless
