// The host of the real program: the steady clock, the local wall clock,
// blocking waits, and an end of the process that needs no other thread.
#pragma once

#include "console/host.hpp"

namespace console {

class RealHost final : public Host {
public:
  RealHost();
  std::int64_t elapsed_ms() override;
  std::int64_t local_ms_of_day() override;
  void sleep_ms(int ms) override;
  void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, int max_ms) override;
  void notify(std::condition_variable& signal) override { signal.notify_all(); }
  [[noreturn]] void end_process(int exit_code) override;

private:
  std::int64_t start_ns_;
};

// Flushes the standard streams and ends the process at once, from any
// thread: exit() from the game thread would race the window's main loop.
[[noreturn]] void end_process_now(int exit_code);

} // namespace console
