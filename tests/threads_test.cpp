// The console under its real threads: the refresh thread (run_refresh), a
// window side that feeds keys and takes the frames the refresh thread wakes
// it for, and the game on a thread of its own, on the real clock. Run under
// ThreadSanitizer this checks the sharing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "console/console.hpp"
#include "console/real_host.hpp"
#include "console/scripted_host.hpp"
#include "frame/game.hpp"
#include "frame/screens.hpp"

namespace {

using namespace std::chrono_literals;

// The real clock and waits; the end of the program ends only the game thread.
class ThreadedHost final : public console::Host {
public:
  std::int64_t elapsed_ms() override { return real.elapsed_ms(); }
  std::int64_t local_ms_of_day() override { return real.local_ms_of_day(); }
  void sleep_ms(int ms) override { real.sleep_ms(ms); }
  void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& signal, int max_ms) override {
    real.wait(lock, signal, max_ms);
  }
  void notify(std::condition_variable& signal) override { real.notify(signal); }
  [[noreturn]] void end_process(int exit_code) override { throw console::ProgramEnded{exit_code}; }

private:
  console::RealHost real;
};

console::KeyStroke stroke(char c, bool press) {
  return {console::KeyName::character, static_cast<unsigned char>(c == '\n' ? 13 : c), false, false, false, press};
}

TEST(ConsoleThreads, GameRefreshAndWindowShareOnlyThePageAndTheQueues) {
  // Static, to live on if the test fails while the game thread still waits.
  static ThreadedHost host;
  static console::Console console(host);
  static std::atomic<int> exit_code{-1};
  // The window's wake-up: the refresh thread tells of every frame it takes.
  static std::mutex woken_mutex;
  static std::condition_variable woken;
  static std::uint64_t frames_taken = 0;
  console.set_frame_listener([] {
    std::scoped_lock lock(woken_mutex);
    ++frames_taken;
    woken.notify_all();
  });

  std::thread refresh([&] { console.run_refresh(); });
  std::thread game([&] {
    try {
      game::run_game(console);
    } catch (const console::ProgramEnded& ended) {
      exit_code = ended.exit_code;
    }
  });

  auto wait_for_row = [&](int row, std::string_view text) {
    for (int i = 0; i < 2000 && console.row_text(row).find(text) == std::string::npos; ++i)
      std::this_thread::sleep_for(2ms);
    return console.row_text(row).find(text) != std::string::npos;
  };
  std::uint64_t seen = 0;
  std::uint64_t shown = 0;
  console::Frame frame;
  auto show_frames = [&] {
    std::unique_lock lock(woken_mutex);
    if (!woken.wait_for(lock, 3ms, [&] { return frames_taken != shown; })) return;
    shown = frames_taken;
    lock.unlock();
    if (console.newest_frame(seen, frame)) seen = frame.sequence;
  };
  auto type = [&](std::string_view text) {
    for (char c : text) {
      console.key_input(stroke(c, true));
      show_frames();
      console.key_input(stroke(c, false));
      show_frames();
    }
  };

  const bool played = [&] {
    if (!wait_for_row(2, "THE MARTIANS ARRIVE:")) return false;
    type("ab");
    if (!wait_for_row(game::countdown_row, " 119:")) return false; // the reading has begun: keys typed now are kept
    type("help\n");
    if (!wait_for_row(14, "PRESS ANY KEY...")) return false;
    // A burst of more events than the queue holds (releases, which end no
    // page): the queue keeps its newest 8191, the next reading drains them,
    // and the next command works.
    for (int i = 0; i < 10'000; ++i)
      console.key_input(stroke('z', false));
    type("cd");
    if (!wait_for_row(17, "If you are stuck") || !wait_for_row(game::countdown_row, " 119:")) return false;
    type("q\n");
    if (!wait_for_row(30, "Press any key to continue")) return false;
    type("e");
    return true;
  }();
  if (!played) {
    console.stop_refresh();
    refresh.join();
    game.detach();
    FAIL() << "the game did not reach the expected screen (" << console.key_events_held() << " events, "
           << console.typed_keys_held() << " typed keys held):\n"
           << console.screen_text();
  }
  game.join();
  console.stop_refresh();
  refresh.join();
  EXPECT_EQ(exit_code, 0);
  EXPECT_GT(seen, 0u);
  EXPECT_GT(shown, 10u); // the refresh thread took the pages as they changed
}

} // namespace
