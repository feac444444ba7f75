// Feeds arbitrary key strokes and clock leaps to the whole headless game and
// checks that it neither crashes nor hangs and that its state stays valid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "console/scripted_host.hpp"
#include "frame/game.hpp"
#include "world/world.hpp"

namespace {

constexpr int last_key_name = static_cast<int>(console::KeyName::pause);

bool state_is_valid(const game::GameState& s) {
  auto flag = [](int v) { return v == 0 || v == 1; };
  return s.current_location >= 1 && s.current_location <= game::location_count && flag(s.apple_held) &&
         flag(s.beer_held) && flag(s.toffee_held) && flag(s.newspaper_held) && flag(s.bible_held);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console::ScriptedConsole scripted;
  console::ScriptedHost& host = scripted.host;
  console::Console& screen = scripted.console;

  std::int64_t time_ms = 0;
  for (std::size_t i = 0; i + 3 <= size; i += 3) {
    const std::uint8_t op = data[i];
    const std::uint8_t value = data[i + 1];
    time_ms += data[i + 2] * 2;
    console::KeyStroke stroke;
    stroke.shift = (op & 0x10) != 0;
    stroke.ctrl = (op & 0x20) != 0;
    stroke.alt = (op & 0x40) != 0;
    switch (op & 0x07) {
    case 0:
    case 1:
    case 2: // most strokes type a character, so that commands get through
      stroke.character = value;
      host.tap(time_ms, stroke);
      break;
    case 3:
      stroke.key = static_cast<console::KeyName>(value % (last_key_name + 1));
      host.tap(time_ms, stroke);
      break;
    case 4:
      stroke.character = value;
      host.at(time_ms, stroke); // a press left held
      break;
    case 5:
      stroke.key = static_cast<console::KeyName>(value % (last_key_name + 1));
      stroke.press = false;
      host.at(time_ms, stroke); // a release without its press
      break;
    case 6:
      host.jump_at(time_ms, std::int64_t{value} * 60'000); // the clock leaps up to 4 hours
      break;
    default:
      for (int k = 0; k < value; ++k)
        host.tap(time_ms, stroke); // a burst of keys at one moment
      break;
    }
  }

  game::Game game{screen, {}};
  try {
    game::set_up_game(game);
    world::load_exit_directions(game.state);
    game::show_prologue(game);
    game::turn_loop(game);
  } catch (const console::ProgramEnded& ended) {
    if (ended.exit_code != 0) std::abort();
  } catch (const console::ScriptExhausted&) {
  }
  if (game.state.deadline_time != 0 && !state_is_valid(game.state)) std::abort();
  return 0;
}
