/*
 * Runs the game on a virtual clock that moves while the game thread sleeps or waits: advance steps
 * from one due moment to the next, feeds in script entries and hands the turn to the refresh
 * thread. turn_mutex_ guards the turn and what the refresh thread waits for; the clock and the
 * script have no lock and rely on the turn keeping the threads apart.
 */
#include "console/scripted_host.hpp"

#include <algorithm>

namespace console {
namespace {
// The host whose refresh thread this is, on that thread; nullptr elsewhere.
thread_local const ScriptedHost* refresh_thread_of = nullptr;
} // namespace

void ScriptedHost::attach(Console& console) {
  console_ = &console;
  refresh_ = std::thread([this] {
    refresh_thread_of = this;
    {
      std::unique_lock turn(turn_mutex_);
      turn_changed_.wait(turn, [this] { return refresh_turn_; });
    }
    console_->run_refresh();
    std::scoped_lock turn(turn_mutex_);
    refresh_turn_ = false;
    refresh_wake_ms_ = never;
    turn_changed_.notify_all();
  });
  refresh_takes_turn(); // its first frame, of the page as it stands
}

void ScriptedHost::detach() {
  if (!refresh_.joinable()) return;
  console_->stop_refresh();
  refresh_takes_turn(); // it sees the stop and ends
  refresh_.join();
}

bool ScriptedHost::on_refresh_thread() const { return refresh_thread_of == this; }

// Clears any earlier notification so that it can't end this new wait. A sleep passes a null
// signal, which no notify matches, so the clock ends it.
void ScriptedHost::refresh_blocks(std::int64_t wake_ms, const std::condition_variable* signal) {
  std::unique_lock turn(turn_mutex_);
  refresh_wake_ms_ = wake_ms;
  refresh_waits_on_ = signal;
  refresh_notified_ = false;
  refresh_turn_ = false;
  turn_changed_.notify_all();
  turn_changed_.wait(turn, [this] { return refresh_turn_; });
}

void ScriptedHost::refresh_takes_turn() {
  std::unique_lock turn(turn_mutex_);
  refresh_turn_ = true;
  refresh_wake_ms_ = never;
  refresh_waits_on_ = nullptr;
  turn_changed_.notify_all();
  turn_changed_.wait(turn, [this] { return !refresh_turn_; });
}

bool ScriptedHost::refresh_due() {
  std::scoped_lock turn(turn_mutex_);
  return refresh_notified_ || refresh_wake_ms_ <= now_;
}

std::int64_t ScriptedHost::refresh_wake_ms() {
  std::scoped_lock turn(turn_mutex_);
  return refresh_wake_ms_;
}

void ScriptedHost::notify(std::condition_variable& signal) {
  std::scoped_lock turn(turn_mutex_);
  // The wake-up is only noted here; the refresh thread gets its turn when the game thread next
  // runs advance.
  if (!refresh_turn_ && refresh_waits_on_ == &signal) refresh_notified_ = true;
}

void ScriptedHost::add(Entry entry) {
  // upper_bound puts an entry behind those of equal time, so strokes for the same millisecond
  // arrive in the order they were added.
  auto place = std::upper_bound(script_.begin(), script_.end(), entry.time_ms,
                                [](std::int64_t t, const Entry& e) { return t < e.time_ms; });
  script_.insert(place, entry);
  last_script_ms_ = std::max(last_script_ms_, entry.time_ms);
}

void ScriptedHost::at(std::int64_t time_ms, const KeyStroke& stroke) { add({time_ms, stroke, 0, 0, {}}); }

void ScriptedHost::jump_at(std::int64_t time_ms, std::int64_t forward_ms) {
  add({time_ms, std::nullopt, forward_ms, 0, {}});
}

void ScriptedHost::step_back_at(std::int64_t time_ms, std::int64_t back_ms) {
  add({time_ms, std::nullopt, 0, back_ms, {}});
}

void ScriptedHost::call_at(std::int64_t time_ms, std::function<void()> action) {
  add({time_ms, std::nullopt, 0, 0, std::move(action)});
}

std::int64_t ScriptedHost::tap(std::int64_t time_ms, KeyStroke stroke, int hold_ms) {
  stroke.press = true;
  at(time_ms, stroke);
  stroke.press = false;
  at(time_ms + hold_ms, stroke);
  return time_ms + hold_ms;
}

std::int64_t ScriptedHost::type(std::int64_t time_ms, std::string_view text, int gap_ms) {
  for (char c : text) {
    KeyStroke stroke;
    stroke.character = static_cast<unsigned char>(c == '\n' ? 13 : c);
    stroke.shift = (c >= 'A' && c <= 'Z');
    tap(time_ms, stroke);
    time_ms += gap_ms;
  }
  return time_ms;
}

void ScriptedHost::advance(std::int64_t target, bool stop_early) {
  bool progressed = false;
  for (;;) {
    if (refresh_due()) {
      refresh_takes_turn();
      progressed = true;
      continue;
    }
    if ((stop_early && progressed) || now_ >= target) return;
    const std::int64_t script_end = last_script_ms_ + settle_ms_;
    // With the last entry at 5000 and a settle time of 3000, the run ends at 8000.
    if (script_.empty() && now_ >= script_end) throw ScriptExhausted{};
    std::int64_t next = std::min(target, refresh_wake_ms());
    // An entry added for a time already past falls due now; max keeps the clock from running back.
    next = std::min(next, script_.empty() ? script_end : std::max(script_.front().time_ms, now_));
    now_ = next;
    while (!script_.empty() && script_.front().time_ms <= now_) {
      // Copied and removed before it acts, since an action may itself add entries.
      const Entry entry = script_.front();
      script_.pop_front();
      if (entry.stroke) {
        console_->key_input(*entry.stroke);
        progressed = true;
      } else if (entry.action) {
        entry.action();
      } else if (entry.back_ms != 0) {
        stepped_back_ms_ += entry.back_ms;
      } else {
        // The target and the later entries move along, so the remaining wait keeps its length: a
        // jump of 5000 at 1000 turns a target of 1200 into 6200. The refresh thread's wake time
        // stays, so it can fall due at once.
        now_ += entry.jump_ms;
        target += entry.jump_ms;
        last_script_ms_ += entry.jump_ms;
        for (Entry& later : script_)
          later.time_ms += entry.jump_ms;
      }
    }
  }
}

void ScriptedHost::sleep_ms(int ms) {
  if (on_refresh_thread()) {
    refresh_blocks(now_ + ms, nullptr);
    return;
  }
  // A sleep of the game thread runs its full time; strokes delivered on the way don't cut it
  // short, unlike in wait.
  advance(now_ + ms, false);
}

void ScriptedHost::wait(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, int max_ms) {
  // Released as a condition variable would do, so that the strokes fed in and the refresh thread
  // can take the mutex meanwhile.
  lock.unlock();
  if (on_refresh_thread()) {
    refresh_blocks(now_ + max_ms, &signal);
    lock.lock();
    return;
  }
  ++waits_;
  try {
    advance(now_ + max_ms, true);
  } catch (...) {
    lock.lock();
    throw;
  }
  lock.lock();
}

} // namespace console
