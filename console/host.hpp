// What the console needs of the world around it: time, waiting and the
// end of the process. The window binary uses the real clock; tests and the
// fuzzer use a scripted host with a clock they control.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace console {

class Host {
public:
  virtual ~Host() = default;
  // Whole milliseconds of a monotonic counter.
  virtual std::int64_t elapsed_ms() = 0;
  // The local wall-clock time of day in milliseconds, 0 to 86,399,999.
  virtual std::int64_t local_ms_of_day() = 0;
  virtual void sleep_ms(int ms) = 0;
  // Blocks on one of the console's condition variables for at most max_ms, or
  // until it is notified; `lock` holds the console's mutex on entry and on
  // return.
  virtual void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, int max_ms) = 0;
  // Wakes every thread that waits on `signal`.
  virtual void notify(std::condition_variable& signal) = 0;
  [[noreturn]] virtual void end_process(int exit_code) = 0;
};

// What is left of a wait of `bound_ms` that began `since_ms` ago, kept
// within 0 and the bound: a clock that steps back cannot stretch it.
constexpr std::int64_t wait_left_ms(std::int64_t since_ms, std::int64_t bound_ms) {
  return std::clamp(bound_ms - since_ms, std::int64_t{0}, bound_ms);
}

} // namespace console
