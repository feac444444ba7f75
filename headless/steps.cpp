#include "headless/steps.hpp"

#include <array>
#include <cstdint>
#include <utility>

#include "console/scripted_host.hpp"
#include "frame/game.hpp"
#include "frame/screens.hpp"
#include "headless/started_game.hpp"

namespace headless {
namespace {

constexpr std::array<std::pair<std::string_view, char>, 3> named_keys = {
    {{"<enter>", '\r'}, {"<backspace>", '\b'}, {"<space>", ' '}}};

// The timings the window tests allow for each step: the first at 100 ms, a
// key held 20 ms and 300 ms more, a command's keys 60 ms apart and 1500 ms more.
constexpr std::int64_t first_step_ms = 100;
constexpr std::int64_t after_key_ms = 300;
constexpr std::int64_t after_command_ms = 1500;

std::size_t countdown_offset() {
  return static_cast<std::size_t>(game::countdown_row - 1) * (console::screen_columns + 1) +
         static_cast<std::size_t>(game::countdown_column - 1);
}

} // namespace

std::optional<Step> parse_step(std::string_view written) {
  if (!written.starts_with('@')) return Step{false, std::string(written)};
  const std::string_view key = written.substr(1);
  if (key.size() == 1) return Step{true, std::string(key)};
  if (key == "<shift>") return Step{true, ""};
  for (const auto& [name, character] : named_keys)
    if (key == name) return Step{true, std::string(1, character)};
  return std::nullopt;
}

Played play_steps(std::span<const Step> steps) {
  console::ScriptedConsole scripted;
  console::ScriptedHost& host = scripted.host;
  Played played;
  played.screens.resize(steps.size() + 1);
  std::vector<bool> taken(steps.size() + 1, false);
  const auto keep_screen = [&](std::int64_t t, std::size_t k) {
    host.call_at(t, [&, k] {
      played.screens[k] = scripted.console.screen_text();
      taken[k] = true;
    });
  };
  std::int64_t t = first_step_ms;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    keep_screen(t, k); // before the step's keys due at the same moment
    if (steps[k].one_key) {
      console::KeyStroke key;
      if (steps[k].text.empty())
        key.key = console::KeyName::shift_left;
      else
        key.character = static_cast<unsigned char>(steps[k].text[0]);
      t = host.tap(t, key) + after_key_ms;
    } else {
      t = host.type(t, steps[k].text + "\n") + after_command_ms;
    }
  }
  keep_screen(t, steps.size());
  host.set_settle_ms(0); // the script ends with the last screen kept
  played.exit_code = run_console([&] { game::run_game(scripted.console); }).exit_code;
  // Screens due after the program ended are the one it ended on.
  for (std::size_t k = 0; k < taken.size(); ++k)
    if (!taken[k]) played.screens[k] = scripted.console.screen_text();
  return played;
}

std::string countdown_of(const std::string& screen) {
  return screen.substr(countdown_offset(), game::countdown_format.size());
}

std::string masked_countdown(const std::string& screen, std::string* countdown) {
  if (countdown != nullptr) *countdown = countdown_of(screen);
  std::string masked = screen;
  masked.replace(countdown_offset(), game::countdown_format.size(), game::countdown_format.size(), ' ');
  return masked;
}

} // namespace headless
