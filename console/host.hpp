// What the console needs of the world around it: time, waiting and the
// end of the process. The window binary uses the real clock; tests and the
// fuzzer use a scripted host with a clock they control.
#pragma once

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
  // Blocks on the console's condition variable for at most max_ms; `lock`
  // holds the console's mutex on entry and on return.
  virtual void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, int max_ms) = 0;
  [[noreturn]] virtual void end_process(int exit_code) = 0;
};

} // namespace console
