// The timed command reader: one line edited at the prompt, redrawn 30 times
// a second over a saved copy of the screen, under the running countdown.
#include <cmath>

#include "console/format_number.hpp"
#include "console/text.hpp"
#include "frame/game.hpp"
#include "frame/screens.hpp"

namespace game {
namespace {

constexpr long double ms_per_day = 86'400'000.0L;

std::string edited(std::string typed_text, int key_event) {
  if (key_event == 8) return std::string(console::left_part(typed_text, static_cast<long>(typed_text.size()) - 1));
  if ((key_event >= 65 && key_event <= 90) || (key_event >= 97 && key_event <= 122) || key_event == 32)
    return console::upper_case(typed_text + static_cast<char>(key_event));
  return typed_text;
}

} // namespace

// The countdown text of a time left in milliseconds, rounded to the nearest
// whole one; built in a growable string, so no field can overrun anything.
std::string countdown_text(long double time_left_ms) {
  const long double milliseconds = std::nearbyintl(time_left_ms);
  const long double whole_minutes = std::truncl(milliseconds / 60'000.0L);
  const auto minutes_left = static_cast<float>(whole_minutes);
  const auto seconds_left = static_cast<float>((milliseconds - whole_minutes * 60'000.0L) / 1000.0L);
  std::string text;
  const int next = console::format_number(countdown_format, minutes_left, 0, text);
  console::format_number(countdown_format, seconds_left, next, text);
  return text;
}

long double time_left_ms(double deadline_time, const console::ClockReading& clock) {
  // The deadline was the sum of a reading and the time limit, rounded to a
  // double: a deadline within a millionth of a millisecond of a whole one is
  // that millisecond, so that the reading exactly at it leaves no time at all.
  const long double deadline_ms = static_cast<long double>(deadline_time) * 1000.0L;
  const long double whole_ms = std::nearbyintl(deadline_ms);
  const long double deadline = std::fabs(deadline_ms - whole_ms) < 1e-6L ? whole_ms : deadline_ms;
  // The clock starts at the reading that set the deadline and counts the
  // midnights since, so time left falls steadily through any midnight and a
  // wait of more than a day never gives time back.
  const long double now = std::nearbyintl(static_cast<long double>(clock.seconds_since_midnight) * 1000.0L) +
                          ms_per_day * static_cast<long double>(clock.midnights_passed);
  return deadline - now;
}

std::string read_timed_command(Game& game) {
  console::Console& screen = game.console;
  const int prompt_column = screen.cursor_column();
  const int prompt_row = screen.cursor_row();
  screen.copy_page(0, 1);
  for (;;) {
    const int key_event = screen.read_key_event();
    screen.read_typed_key();
    const bool typed_empty = console::strings_equal(screen.read_typed_key(), "");
    if (key_event == 0 && typed_empty) break;
  }

  std::string typed_text;
  int key_event = 0;
  for (;;) {
    screen.limit_frame_rate(input_frame_rate);
    screen.copy_page(1, 0);
    screen.move_cursor(prompt_row, prompt_column);
    screen.ensure_item_fits(typed_text);
    screen.print_text(typed_text, false);
    screen.print_text("", true);
    key_event = screen.read_key_event();
    typed_text = edited(std::move(typed_text), key_event);

    const long double left_ms = time_left_ms(game.state.deadline_time, screen.read_clock(0.001));
    screen.move_cursor(countdown_row, countdown_column);
    screen.print_text(countdown_text(left_ms), true);
    if (left_ms <= 0) time_up(game);
    screen.present_frame();
    if (key_event == 13) break;
  }
  screen.resume_auto_refresh();
  return typed_text;
}

void time_up(Game& game) {
  console::Console& screen = game.console;
  screen.clear_screen();
  for (std::string_view line : time_up_lines)
    screen.print_item(line);
  screen.present_frame();
  screen.end_program();
}

} // namespace game
