/*
 * Measures elapsed time on the steady clock from construction, so that setting the wall clock
 * doesn't disturb it; only the time of day follows the wall clock.
 */
#include "console/real_host.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace console {
namespace {
std::int64_t steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
} // namespace

RealHost::RealHost() : start_ns_(steady_ns()) {}

std::int64_t RealHost::elapsed_ms() { return (steady_ns() - start_ns_) / 1'000'000; }

std::int64_t RealHost::local_ms_of_day() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // 01:02:03.5 gives 3723500.
  return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * std::int64_t{1000} + now.tv_nsec / 1'000'000;
}

void RealHost::sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void RealHost::wait(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, int max_ms) {
  // This may return before max_ms, even without a notify, so the caller has to check its condition
  // again.
  signal.wait_for(lock, std::chrono::milliseconds(max_ms));
}

void RealHost::end_process(int exit_code) { end_process_now(exit_code); }

void end_process_now(int exit_code) {
  std::fflush(nullptr);
  // _Exit runs no destructors or exit handlers, hence the explicit flush before it.
  std::_Exit(exit_code);
}

} // namespace console
