// A host with a virtual clock and a script of key strokes, so that the whole
// game runs deterministically without a window. Time moves only while the
// game thread sleeps or waits; the strokes due by then are fed in. The
// console's refresh thread is real (run_refresh), but takes turns with the
// game thread: only one of the two runs at any moment, and the refresh
// thread runs only when its sleep or wait ends on the virtual clock or the
// console wakes it.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "console/console.hpp"
#include "console/host.hpp"

namespace console {

// Thrown when the console waits past the end of the script.
struct ScriptExhausted {};
// Thrown where the real program would end its process.
struct ProgramEnded {
  int exit_code;
};

inline constexpr std::int64_t noon_ms = 12 * 3600 * 1000;

class ScriptedHost : public Host {
public:
  explicit ScriptedHost(std::int64_t start_ms_of_day = noon_ms) : start_ms_of_day_(start_ms_of_day) {}
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;
  ~ScriptedHost() override { detach(); }

  // Feeds the script to `console` and starts its refresh thread; detach
  // stops that thread again, and must come before the console goes.
  void attach(Console& console);
  void detach();

  // Strokes and clock jumps, at virtual times in ms (kept in time order).
  void at(std::int64_t time_ms, const KeyStroke& stroke);
  void jump_at(std::int64_t time_ms, std::int64_t forward_ms); // the clock leaps, as after a stall
  // The clock is set back, as a clock adjustment can: the script goes on at
  // its own pace while every later reading is `back_ms` lower.
  void step_back_at(std::int64_t time_ms, std::int64_t back_ms);
  // Runs `action` at that virtual time, while the game is waiting (to look at the screen).
  void call_at(std::int64_t time_ms, std::function<void()> action);
  // Press and release of a key that types `character` (Ctrl/Alt/Shift as given).
  std::int64_t tap(std::int64_t time_ms, KeyStroke stroke, int hold_ms = 20);
  // Types a text: letters, digits, punctuation, blank, '\n' as Enter and '\b' as Backspace.
  std::int64_t type(std::int64_t time_ms, std::string_view text, int gap_ms = 60);
  // How long the console may wait past the last scripted stroke.
  void set_settle_ms(std::int64_t settle_ms) { settle_ms_ = settle_ms; }
  // The script lasts at least until `time_ms`, as if something were due then.
  void extend_script_to(std::int64_t time_ms) { last_script_ms_ = std::max(last_script_ms_, time_ms); }

  [[nodiscard]] std::int64_t now() const { return now_; }
  // How often the game thread blocked in wait(): a waiting loop that spun
  // would never get there.
  [[nodiscard]] std::int64_t waits() const { return waits_; }

  std::int64_t elapsed_ms() override { return now_ - stepped_back_ms_; }
  std::int64_t local_ms_of_day() override {
    constexpr std::int64_t day = 86'400'000;
    return ((start_ms_of_day_ + elapsed_ms()) % day + day) % day;
  }
  void sleep_ms(int ms) override;
  void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, int max_ms) override;
  void notify(std::condition_variable& signal) override;
  [[noreturn]] void end_process(int exit_code) override { throw ProgramEnded{exit_code}; }

private:
  struct Entry {
    std::int64_t time_ms;
    std::optional<KeyStroke> stroke;
    std::int64_t jump_ms = 0;
    std::int64_t back_ms = 0;
    std::function<void()> action;
  };
  static constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();

  void add(Entry entry);
  // Moves time forward to `target`, delivering what falls due and letting
  // the refresh thread take its turns; with `stop_early` it stops after the
  // first stroke delivered or turn taken.
  void advance(std::int64_t target, bool stop_early);
  [[nodiscard]] bool on_refresh_thread() const;
  // The refresh thread's side: hands the turn back until its sleep or wait ends.
  void refresh_blocks(std::int64_t wake_ms, const std::condition_variable* signal);
  // The game thread's side: gives the refresh thread its turn and waits until it blocks again.
  void refresh_takes_turn();
  [[nodiscard]] bool refresh_due();
  [[nodiscard]] std::int64_t refresh_wake_ms();

  Console* console_ = nullptr;
  std::deque<Entry> script_;
  std::int64_t start_ms_of_day_;
  std::int64_t now_ = 0;
  std::int64_t stepped_back_ms_ = 0;
  std::int64_t last_script_ms_ = 0;
  std::int64_t settle_ms_ = 3000;
  std::int64_t waits_ = 0;

  // The turn between the two threads, and what the refresh thread waits for.
  std::thread refresh_;
  std::mutex turn_mutex_;
  std::condition_variable turn_changed_;
  bool refresh_turn_ = false;
  std::int64_t refresh_wake_ms_ = never;
  const std::condition_variable* refresh_waits_on_ = nullptr;
  bool refresh_notified_ = false;
};

// A console on a scripted host, its refresh thread running from start to end.
struct ScriptedConsole {
  explicit ScriptedConsole(std::int64_t start_ms_of_day = noon_ms) : host(start_ms_of_day), console(host) {
    host.attach(console);
  }
  ScriptedConsole(const ScriptedConsole&) = delete;
  ScriptedConsole& operator=(const ScriptedConsole&) = delete;
  ~ScriptedConsole() { host.detach(); }

  ScriptedHost host;
  Console console;
};

} // namespace console
