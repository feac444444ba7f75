// The text console: the page, the two key queues, presentation of frames,
// the clock and the end of the program. The game thread calls the game-side
// operations; the window side (key_input, refresh_tick, newest_frame) runs
// on the console's own threads. All state is guarded by one mutex.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "console/host.hpp"
#include "console/keys.hpp"
#include "console/page.hpp"

namespace console {

inline constexpr std::size_t key_event_slots = 8192; // holds at most 8191 events
inline constexpr std::size_t typed_key_capacity = 15;
inline constexpr int refresh_period_ms = 33;
inline constexpr std::string_view end_prompt = "Press any key to continue"; // row 30, as the program ends

struct Frame {
  Cells cells{};
  std::uint64_t sequence = 0;
};

struct ClockReading {
  double seconds_since_midnight = 0; // local time of day, whole milliseconds
  std::int64_t midnights_passed = 0; // local midnights since the clock started
};

class Console {
public:
  explicit Console(Host& host);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Text screen.
  void set_screen_mode();
  void set_text_colors(int foreground, int background);
  void clear_screen();
  void ensure_item_fits(std::string_view text);
  void print_text(std::string_view text, bool line_break);
  void print_item(std::string_view text); // the fit check, the text and a line break
  void move_cursor(int row, int column);
  [[nodiscard]] int cursor_row();
  [[nodiscard]] int cursor_column();
  void copy_page(int source, int destination);

  // Presentation.
  void present_frame();
  void resume_auto_refresh();

  // Keyboard.
  int read_key_event();
  std::string read_typed_key();
  void wait_seconds(); // waits for the next key press
  void poll_for_key(); // takes one typed key, waiting for one if none is buffered
  void wait_for_key(); // drops the typed keys, then waits for a new one

  // Clock.
  double seconds_since_midnight(double accuracy);
  ClockReading read_clock(double accuracy);
  void limit_frame_rate(double rate);

  [[noreturn]] void end_program();

  // The window side.
  void key_input(const KeyStroke& stroke);
  void refresh_tick(); // takes a frame when one is due; call every few milliseconds
  // The refresh thread's loop: takes frames as refresh_tick does, sleeping
  // while there is none to take. Never returns.
  [[noreturn]] void run_refresh();
  // Called, with the console's mutex held, whenever a frame has been taken;
  // it must not call back into the console.
  void set_frame_listener(std::function<void()> listener) {
    std::scoped_lock lock(mutex_);
    frame_listener_ = std::move(listener);
  }
  bool newest_frame(std::uint64_t last_seen, Frame& frame); // false when nothing newer
  [[nodiscard]] std::uint64_t frame_sequence();

  // Inspection for tests and tools.
  [[nodiscard]] std::string screen_text();
  [[nodiscard]] std::string row_text(int row);
  [[nodiscard]] bool auto_refresh();
  [[nodiscard]] std::size_t key_events_held();
  [[nodiscard]] std::size_t typed_keys_held();
  [[nodiscard]] Page page_copy();

private:
  bool refresh_locked();                     // mutex held; true when a frame was taken
  void take_frame();                         // mutex held
  void push_events(const KeyValues& values); // mutex held
  void yield_point(std::unique_lock<std::mutex>& lock);
  void wait_locked(std::unique_lock<std::mutex>& lock, int max_ms);
  std::string read_typed_key_locked();

  Host& host_;
  std::mutex mutex_;
  std::condition_variable signal_;         // keys, frames taken, pause ended
  std::condition_variable refresh_signal_; // the page changed or a frame is asked for
  Page page_;
  KeyMapper mapper_;

  std::array<int, key_event_slots> events_{};
  std::size_t events_head_ = 0;
  std::size_t events_count_ = 0;
  std::array<TypedKey, typed_key_capacity> typed_{};
  std::size_t typed_head_ = 0;
  std::size_t typed_count_ = 0;
  std::uint64_t key_presses_ = 0;
  bool paused_ = false;

  bool auto_refresh_ = true;
  bool switch_off_requested_ = false;
  std::int64_t last_refresh_ms_ = -refresh_period_ms;
  std::uint64_t framed_version_ = ~std::uint64_t{0};
  Frame frame_;
  std::function<void()> frame_listener_;

  bool clock_started_ = false;
  std::int64_t clock_start_elapsed_ = 0;
  std::int64_t clock_start_ms_of_day_ = 0;
  std::optional<double> schedule_point_;
};

} // namespace console
