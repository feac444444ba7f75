// A headless game on a scripted console: the whole game as the program runs
// it, or one started at a location with items carried, without walking
// there. The one way the tests and the fuzzer start a game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/scripted_host.hpp"
#include "frame/game.hpp"

namespace headless {

inline constexpr std::int64_t noon = console::noon_ms;

struct Outcome {
  std::optional<int> exit_code; // set when the game ended its program
  bool script_exhausted = false;
};

// Runs `body` (game code that must end by exhausting the script or by ending
// the program) and tells which of the two happened.
template <typename Body> Outcome run_console(Body body) {
  Outcome outcome;
  try {
    body();
  } catch (const console::ProgramEnded& ended) {
    outcome.exit_code = ended.exit_code;
  } catch (const console::ScriptExhausted&) {
    outcome.script_exhausted = true;
  }
  return outcome;
}

class HeadlessGame : public console::ScriptedConsole {
public:
  explicit HeadlessGame(std::int64_t start_ms_of_day = noon) : ScriptedConsole(start_ms_of_day) {}
  // Runs the game as the program does until it ends the program or waits past the script.
  Outcome run();
  [[nodiscard]] std::string screen() const { return console.screen_text(); }
};

using Items = std::set<game::ItemCell>;

// A game set up as at start-up and then placed at `location` with `carried`
// held and the two hours running from the first clock reading; or, at
// `opening_page`, started as the program starts it, with the opening page.
class StartedGame {
public:
  static constexpr int opening_page = 0;

  explicit StartedGame(int location = opening_page, Items carried = {}, std::int64_t start_ms_of_day = noon)
      : g(start_ms_of_day), location_(location), carried_(std::move(carried)) {}

  // Plays turns as the turn loop does, until the program ends or the script
  // runs out; `after_command`, when given, looks at the game after each
  // command, before the next turn is drawn.
  Outcome play(const std::function<void()>& after_command = {});
  // Runs `step` on the started game in place of the turns (an ending called directly, for one).
  Outcome play_with(const std::function<void(game::Game&)>& step);
  // Keeps the screen, in `shots`, at a virtual time.
  void shot(std::int64_t time_ms);

  HeadlessGame g;
  game::Game game{g.console, {}};
  std::vector<std::string> shots;

private:
  void start();

  int location_;
  Items carried_;
};

} // namespace headless
