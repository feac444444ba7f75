// The text console: the page, the two key queues, presentation of frames,
// the clock and the end of the program. The game thread calls the game-side
// operations; the window side (key_input, newest_frame) and the refresh
// thread (run_refresh) run on the console's own threads.
//
// One mutex guards what the threads share: the page, the key queues, the
// pause, the presentation state (auto_refresh, the frame, the refresh grid)
// and the clock's start. The schedule of limit_frame_rate is the game
// thread's alone and unguarded. Every wait and sleep, and every wake-up of a
// waiting thread, goes through the Host, so that a scripted host can run the
// real threads on a virtual clock.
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
// Key arrivals, frames and the end of a pause wake a waiting game thread
// early; this only bounds each of its waits.
inline constexpr int idle_wait_ms = 50;
inline constexpr int refresh_idle_ms = 1000; // bounds the refresh thread's wait for a change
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
  [[nodiscard]] int cursor_row() const;
  [[nodiscard]] int cursor_column() const;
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
  // The refresh thread: while auto_refresh is on, takes a frame of the page
  // whenever it has changed, at most once every refresh period, and the
  // frame present_frame asks for; sleeps while there is none to take.
  // Returns after stop_refresh.
  void run_refresh();
  void stop_refresh();
  // Called, with the console's mutex held, whenever a frame has been taken;
  // it must not call back into the console.
  void set_frame_listener(std::function<void()> listener) {
    std::scoped_lock lock(mutex_);
    frame_listener_ = std::move(listener);
  }
  bool newest_frame(std::uint64_t last_seen, Frame& frame) const; // false when nothing newer
  [[nodiscard]] std::uint64_t frame_sequence() const;

  // Inspection for tests and tools.
  [[nodiscard]] std::string screen_text() const;
  [[nodiscard]] std::string row_text(int row) const;
  [[nodiscard]] bool auto_refresh() const;
  [[nodiscard]] std::size_t key_events_held() const;
  [[nodiscard]] std::size_t typed_keys_held() const;
  [[nodiscard]] Page page_copy() const;

private:
  [[nodiscard]] bool frame_wanted() const;   // mutex held
  void take_frame();                         // mutex held
  void push_events(const KeyValues& values); // mutex held
  void yield_point(std::unique_lock<std::mutex>& lock);
  void wait_locked(std::unique_lock<std::mutex>& lock, int max_ms);
  std::string read_typed_key_locked();

  Host& host_;
  mutable std::mutex mutex_;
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
  bool refresh_stopped_ = false;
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
