#include "console/console.hpp"

#include <algorithm>
#include <cmath>

namespace console {
namespace {
constexpr std::int64_t ms_per_day = 86'400'000;

// The whole millisecond of a schedule point; the small allowance keeps a sum
// of fractional steps such as 30 times 1000/30 on its whole millisecond.
double whole_ms(double point) { return std::floor(point + 1e-6); }
} // namespace

Console::Console(Host& host) : host_(host) {}

void Console::set_screen_mode() {
  std::scoped_lock lock(mutex_);
  page_.set_screen_mode();
  host_.notify(refresh_signal_);
}

void Console::set_text_colors(int foreground, int background) {
  std::scoped_lock lock(mutex_);
  page_.set_text_colors(foreground, background);
}

void Console::clear_screen() {
  std::scoped_lock lock(mutex_);
  page_.clear_screen();
  host_.notify(refresh_signal_);
}

void Console::ensure_item_fits(std::string_view text) {
  std::scoped_lock lock(mutex_);
  page_.ensure_item_fits(text);
  host_.notify(refresh_signal_);
}

void Console::print_text(std::string_view text, bool line_break) {
  std::scoped_lock lock(mutex_);
  page_.print_text(text, line_break);
  host_.notify(refresh_signal_);
}

void Console::print_item(std::string_view text) {
  std::scoped_lock lock(mutex_);
  page_.ensure_item_fits(text);
  page_.print_text(text, false);
  page_.print_text("", true);
  host_.notify(refresh_signal_);
}

void Console::move_cursor(int row, int column) {
  std::scoped_lock lock(mutex_);
  page_.move_cursor(row, column);
}

int Console::cursor_row() const {
  std::scoped_lock lock(mutex_);
  return page_.cursor_row();
}

int Console::cursor_column() const {
  std::scoped_lock lock(mutex_);
  return page_.cursor_column();
}

void Console::copy_page(int source, int destination) {
  std::scoped_lock lock(mutex_);
  page_.copy_page(source, destination);
  host_.notify(refresh_signal_);
}

void Console::take_frame() {
  frame_.cells = page_.cells();
  ++frame_.sequence;
  framed_version_ = page_.version();
  if (frame_listener_) frame_listener_();
}

void Console::present_frame() {
  std::unique_lock lock(mutex_);
  yield_point(lock);
  if (!auto_refresh_) {
    take_frame();
    host_.notify(signal_);
    return;
  }
  // The refresh side takes this frame at its next refresh and switches off.
  switch_off_requested_ = true;
  host_.notify(refresh_signal_);
  while (auto_refresh_)
    wait_locked(lock, idle_wait_ms);
}

void Console::resume_auto_refresh() {
  std::scoped_lock lock(mutex_);
  auto_refresh_ = true;
  switch_off_requested_ = false;
  host_.notify(refresh_signal_);
}

int Console::read_key_event() {
  std::scoped_lock lock(mutex_);
  if (events_count_ == 0) return 0;
  const int event = events_[events_head_];
  events_head_ = (events_head_ + 1) % key_event_slots;
  --events_count_;
  return event;
}

std::string Console::read_typed_key_locked() {
  if (typed_count_ == 0) return {};
  const TypedKey key = typed_[typed_head_];
  typed_head_ = (typed_head_ + 1) % typed_key_capacity;
  --typed_count_;
  if (key.character != 0 || key.key_code == 0) return std::string(1, static_cast<char>(key.character));
  return std::string{'\0', static_cast<char>(key.key_code)};
}

std::string Console::read_typed_key() {
  std::scoped_lock lock(mutex_);
  return read_typed_key_locked();
}

void Console::wait_locked(std::unique_lock<std::mutex>& lock, int max_ms) { host_.wait(lock, signal_, max_ms); }

void Console::yield_point(std::unique_lock<std::mutex>& lock) {
  while (paused_)
    wait_locked(lock, idle_wait_ms);
}

void Console::wait_seconds() {
  std::unique_lock lock(mutex_);
  const std::uint64_t presses = key_presses_;
  while (key_presses_ == presses)
    wait_locked(lock, idle_wait_ms);
  yield_point(lock);
}

void Console::poll_for_key() {
  std::unique_lock lock(mutex_);
  for (;;) {
    yield_point(lock);
    if (!read_typed_key_locked().empty()) return;
    wait_locked(lock, idle_wait_ms);
  }
}

void Console::wait_for_key() {
  {
    std::scoped_lock lock(mutex_);
    while (!read_typed_key_locked().empty()) {
    }
  }
  poll_for_key();
}

ClockReading Console::read_clock(double accuracy) {
  if (!(accuracy > 0)) return {};
  std::scoped_lock lock(mutex_);
  const std::int64_t elapsed = host_.elapsed_ms();
  if (!clock_started_) {
    // Started at its first reading, from a wall clock that already counts
    // milliseconds: there is no second boundary to wait for.
    clock_started_ = true;
    clock_start_elapsed_ = elapsed;
    // A leap second reads as 86,400 seconds or more; it is held at the
    // day's last millisecond, so that no midnight is counted at once.
    clock_start_ms_of_day_ = std::clamp<std::int64_t>(host_.local_ms_of_day(), 0, ms_per_day - 1);
  }
  // Counted from the start, so a clock that steps back to before it gives a
  // time of day of the day before, never a negative one.
  const std::int64_t total = clock_start_ms_of_day_ + (elapsed - clock_start_elapsed_);
  const std::int64_t midnights = total >= 0 ? total / ms_per_day : -((ms_per_day - 1 - total) / ms_per_day);
  const double seconds = static_cast<double>(total - midnights * ms_per_day) / 1000.0;
  const double per_unit = 1.0 / accuracy;
  return {std::nearbyint(seconds * per_unit) / per_unit, midnights};
}

double Console::seconds_since_midnight(double accuracy) { return read_clock(accuracy).seconds_since_midnight; }

void Console::limit_frame_rate(double rate) {
  if (!(rate > 0) || 1000.0 / rate > 60'000.0) return;
  const double step = 1000.0 / rate;
  for (;;) {
    const auto now = static_cast<double>(host_.elapsed_ms());
    if (!schedule_point_ || now < whole_ms(*schedule_point_)) {
      schedule_point_ = now;
      return;
    }
    // The clock counts whole milliseconds, so the schedule is compared in
    // whole milliseconds too; a fractional point would let a frame through
    // early, within the same millisecond as the last one.
    const double next = whole_ms(*schedule_point_ + step);
    if (now >= next) {
      if (now - whole_ms(*schedule_point_) > step + 16)
        schedule_point_ = now;
      else
        *schedule_point_ += step;
      return;
    }
    const int remaining = static_cast<int>(next - now);
    if (remaining >= 10) {
      host_.sleep_ms(9);
      std::unique_lock lock(mutex_);
      yield_point(lock);
      continue;
    }
    host_.sleep_ms(remaining);
    *schedule_point_ += step;
    return;
  }
}

void Console::end_program() {
  {
    std::unique_lock lock(mutex_);
    page_.set_text_window(screen_rows, screen_rows);
    page_.move_cursor(screen_rows, 1);
    page_.print_text("", true);
    page_.print_text(end_prompt, false);
    while (!read_typed_key_locked().empty()) {
    }
    auto_refresh_ = true;
    switch_off_requested_ = false;
    host_.notify(refresh_signal_);
    while (read_typed_key_locked().empty())
      wait_locked(lock, idle_wait_ms);
  }
  host_.end_process(0);
  __builtin_unreachable(); // the host's end is [[noreturn]], though not through a virtual call for every compiler
}

void Console::push_events(const KeyValues& values) {
  for (int i = 0; i < values.event_count; ++i) {
    if (events_count_ == key_event_slots - 1) { // full: the oldest event goes
      events_head_ = (events_head_ + 1) % key_event_slots;
      --events_count_;
    }
    events_[(events_head_ + events_count_++) % key_event_slots] = values.events[static_cast<std::size_t>(i)];
  }
}

void Console::key_input(const KeyStroke& stroke) {
  std::scoped_lock lock(mutex_);
  const KeyValues values = mapper_.map(stroke);
  if (paused_) {
    // The next press that has a press value ends the pause and is dropped.
    if (stroke.press) {
      if (values.event_count > 0 && values.events[0] > 0) paused_ = false;
    } else {
      push_events(values);
    }
    host_.notify(signal_);
    return;
  }
  if (values.starts_pause) {
    paused_ = true;
    return;
  }
  push_events(values);
  if (values.typed && typed_count_ < typed_key_capacity)
    typed_[(typed_head_ + typed_count_++) % typed_key_capacity] = *values.typed;
  if (stroke.press) ++key_presses_;
  host_.notify(signal_);
}

bool Console::frame_wanted() const {
  return auto_refresh_ && (switch_off_requested_ || page_.version() != framed_version_);
}

void Console::run_refresh() {
  std::unique_lock lock(mutex_);
  while (!refresh_stopped_) {
    if (!frame_wanted()) {
      host_.wait(lock, refresh_signal_, refresh_idle_ms); // until the page changes or a frame is asked for
      continue;
    }
    const std::int64_t now = host_.elapsed_ms();
    if (now < last_refresh_ms_) last_refresh_ms_ = now - refresh_period_ms; // the clock stepped back: refresh now
    const std::int64_t wait_ms = wait_left_ms(now - last_refresh_ms_, refresh_period_ms);
    if (wait_ms > 0) {
      lock.unlock();
      host_.sleep_ms(static_cast<int>(wait_ms));
      lock.lock();
      continue;
    }
    // On the period's grid while it keeps up; a refresh more than a period late starts the grid again.
    last_refresh_ms_ = now - last_refresh_ms_ < 2 * refresh_period_ms ? last_refresh_ms_ + refresh_period_ms : now;
    take_frame();
    if (switch_off_requested_) {
      auto_refresh_ = false;
      switch_off_requested_ = false;
      host_.notify(signal_);
    }
  }
}

void Console::stop_refresh() {
  std::scoped_lock lock(mutex_);
  refresh_stopped_ = true;
  host_.notify(refresh_signal_);
}

bool Console::newest_frame(std::uint64_t last_seen, Frame& frame) const {
  std::scoped_lock lock(mutex_);
  if (frame_.sequence == last_seen) return false;
  frame = frame_;
  return true;
}

std::uint64_t Console::frame_sequence() const {
  std::scoped_lock lock(mutex_);
  return frame_.sequence;
}

std::string Console::screen_text() const {
  std::scoped_lock lock(mutex_);
  return page_.text();
}

std::string Console::row_text(int row) const {
  std::scoped_lock lock(mutex_);
  return page_.row_text(row);
}

bool Console::auto_refresh() const {
  std::scoped_lock lock(mutex_);
  return auto_refresh_;
}

std::size_t Console::key_events_held() const {
  std::scoped_lock lock(mutex_);
  return events_count_;
}

std::size_t Console::typed_keys_held() const {
  std::scoped_lock lock(mutex_);
  return typed_count_;
}

Page Console::page_copy() const {
  std::scoped_lock lock(mutex_);
  return page_;
}

} // namespace console
