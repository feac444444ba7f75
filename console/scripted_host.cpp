#include "console/scripted_host.hpp"

#include <algorithm>

namespace console {
namespace {
constexpr std::int64_t tick_ms = 8;
}

void ScriptedHost::add(Entry entry) {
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
  while (now_ < target) {
    if (script_.empty() && now_ >= last_script_ms_ + settle_ms_) throw ScriptExhausted{};
    std::int64_t next = std::min(target, (now_ / tick_ms + 1) * tick_ms);
    if (!script_.empty()) next = std::min(next, std::max(script_.front().time_ms, now_));
    now_ = next;
    bool delivered = false;
    while (!script_.empty() && script_.front().time_ms <= now_) {
      const Entry entry = script_.front();
      script_.pop_front();
      if (entry.stroke) {
        console_->key_input(*entry.stroke);
        delivered = true;
      } else if (entry.action) {
        entry.action();
      } else if (entry.back_ms != 0) {
        stepped_back_ms_ += entry.back_ms;
      } else {
        now_ += entry.jump_ms;
        target += entry.jump_ms;
        last_script_ms_ += entry.jump_ms;
        for (Entry& later : script_)
          later.time_ms += entry.jump_ms;
      }
    }
    if (now_ % tick_ms == 0) {
      console_->refresh_tick();
      delivered = true;
    }
    if (stop_early && delivered) return;
  }
}

void ScriptedHost::sleep_ms(int ms) { advance(now_ + ms, false); }

void ScriptedHost::wait(std::unique_lock<std::mutex>& lock, std::condition_variable&, int max_ms) {
  ++waits_;
  lock.unlock();
  try {
    advance(now_ + max_ms, true);
  } catch (...) {
    lock.lock();
    throw;
  }
  lock.lock();
}

} // namespace console
