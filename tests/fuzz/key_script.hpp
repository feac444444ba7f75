// The fuzzer's input: the keys of a whole game, played from the opening page
// on a virtual clock. Most bytes are typed characters, so that an input reads
// as what a player types and the words of the dictionary splice into it:
//
//   a byte            a tap of the key typing it (capitals with Shift)
//   '\n'              Enter
//   '\b'              Backspace
//   01 k              a tap of the key without a character named k (KeyName, k modulo their count)
//   02, 03, 04        Ctrl, Alt, Shift for the next stroke (they add up)
//   05 c, 06 k        the press of a character or a named key, never released
//   07 k, 0E c        the release of a named key or a character, never pressed
//   0F n              n more copies of the last stroke, at the same moment
//   10 n              a pause of n times 100 ms
//   11 n              n ms between strokes from here on
//   12 n              the clock leaps n minutes forward, as after a stall
//   13 n              the clock is set back n times 10 s
//   14 c              a tap of the key typing c itself, one of the bytes above
//
// After every command the game's invariants are checked; a broken one aborts
// with its name.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.hpp"
#include "console/scripted_host.hpp"
#include "headless/started_game.hpp"
#include "state/game_state.hpp"

namespace fuzz {

namespace escape {
inline constexpr std::uint8_t named_key = 0x01;
inline constexpr std::uint8_t ctrl = 0x02;
inline constexpr std::uint8_t alt = 0x03;
inline constexpr std::uint8_t shift = 0x04;
inline constexpr std::uint8_t held_character = 0x05;
inline constexpr std::uint8_t held_named_key = 0x06;
inline constexpr std::uint8_t named_key_release = 0x07;
inline constexpr std::uint8_t character_release = 0x0e;
inline constexpr std::uint8_t repeat = 0x0f;
inline constexpr std::uint8_t pause = 0x10;
inline constexpr std::uint8_t gap = 0x11;
inline constexpr std::uint8_t leap = 0x12;
inline constexpr std::uint8_t set_back = 0x13;
inline constexpr std::uint8_t literal = 0x14;
} // namespace escape

inline constexpr std::int64_t first_stroke_ms = 100;
// The reader takes one key event a frame, 30 frames a second, and a tap gives
// two: at 80 ms a tap it keeps up, so a command is read before the next begins.
inline constexpr int default_gap_ms = 80;
inline constexpr int hold_ms = 20;
// The longest input the fuzzer makes (its -max_len, which scripts/test reads
// from here): about seven whole games.
inline constexpr std::size_t max_input_bytes = 2048;
// Bounds what one input costs, as the reader draws 30 frames each virtual
// second; the longest input typed at the usual pace fits.
inline constexpr std::int64_t script_limit_ms = 3 * 60'000;
static_assert(max_input_bytes * default_gap_ms <= script_limit_ms);
inline constexpr std::size_t entry_limit = 20'000; // presses and releases
inline constexpr int clock_change_limit = 64;
inline constexpr std::int64_t settle_ms = 500;

constexpr bool takes_argument(std::uint8_t byte) {
  return byte == escape::named_key || (byte >= escape::held_character && byte <= escape::named_key_release) ||
         (byte >= escape::character_release && byte <= escape::literal);
}

// Writes the strokes and clock events of `input` into the host's script.
class KeyScript {
public:
  explicit KeyScript(console::ScriptedHost& host) : host_(host) {}

  void read(std::span<const std::uint8_t> input) {
    for (std::size_t i = 0; i < input.size() && time_ms_ <= script_limit_ms && entries_.size() < entry_limit; ++i) {
      const std::uint8_t byte = input[i];
      if (byte == escape::ctrl || byte == escape::alt || byte == escape::shift) {
        (byte == escape::ctrl ? modifiers_.ctrl : byte == escape::alt ? modifiers_.alt : modifiers_.shift) = true;
        continue;
      }
      if (!takes_argument(byte)) {
        tap_character(byte == '\n' ? 13 : byte);
        continue;
      }
      if (++i == input.size()) break;
      step(byte, input[i]);
    }
    // The host keeps its script in time order; handed over in that order,
    // each entry goes at the end, however many share a moment.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.time_ms < b.time_ms; });
    for (const Entry& e : entries_) {
      if (e.stroke)
        host_.at(e.time_ms, *e.stroke);
      else if (e.leap_ms != 0)
        host_.jump_at(e.time_ms, e.leap_ms);
      else
        host_.step_back_at(e.time_ms, e.back_ms);
    }
  }

private:
  void step(std::uint8_t escape_byte, std::uint8_t value) {
    switch (escape_byte) {
    case escape::named_key: stroke(named(value), true); break;
    case escape::held_character: stroke(character(value), false); break;
    case escape::held_named_key: stroke(named(value), false); break;
    case escape::named_key_release: stroke(released(named(value)), false); break;
    case escape::character_release: stroke(released(character(value)), false); break;
    case escape::repeat:
      for (int n = 0; n < value; ++n)
        add(last_, last_tapped_, last_ms_);
      break;
    case escape::pause: time_ms_ += std::int64_t{value} * 100; break;
    case escape::gap: gap_ms_ = value; break;
    case escape::leap: clock_change(std::int64_t{value} * 60'000, 0); break;
    case escape::set_back: clock_change(0, std::int64_t{value} * 10'000); break;
    default: tap_character(value); break; // escape::literal
    }
  }

  void tap_character(std::uint8_t c) {
    console::KeyStroke s = character(c);
    s.shift = s.shift || (c >= 'A' && c <= 'Z');
    stroke(s, true);
  }

  console::KeyStroke character(std::uint8_t c) {
    console::KeyStroke s = modified();
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    s.character = s.ctrl && letter ? static_cast<unsigned char>(c & 0x1f) : c; // Ctrl letters type 1 to 26
    return s;
  }

  console::KeyStroke named(std::uint8_t k) {
    console::KeyStroke s = modified();
    s.key = static_cast<console::KeyName>(k % (static_cast<int>(console::KeyName::pause) + 1));
    return s;
  }

  static console::KeyStroke released(console::KeyStroke s) {
    s.press = false;
    return s;
  }

  console::KeyStroke modified() {
    console::KeyStroke s = modifiers_;
    modifiers_ = {};
    return s;
  }

  void stroke(const console::KeyStroke& s, bool tapped) {
    add(s, tapped, time_ms_);
    last_ = s;
    last_tapped_ = tapped;
    last_ms_ = time_ms_;
    time_ms_ += gap_ms_;
  }

  void add(const console::KeyStroke& s, bool tapped, std::int64_t at_ms) {
    entries_.push_back({at_ms, s});
    if (tapped) entries_.push_back({at_ms + hold_ms, released(s)});
  }

  // The host moves every later entry at each leap: their number is bounded.
  void clock_change(std::int64_t leap_ms, std::int64_t back_ms) {
    if (clock_changes_++ < clock_change_limit) entries_.push_back({time_ms_, std::nullopt, leap_ms, back_ms});
  }

  struct Entry {
    std::int64_t time_ms;
    std::optional<console::KeyStroke> stroke;
    std::int64_t leap_ms = 0;
    std::int64_t back_ms = 0;
  };

  console::ScriptedHost& host_;
  std::int64_t time_ms_ = first_stroke_ms;
  std::int64_t gap_ms_ = default_gap_ms;
  console::KeyStroke modifiers_;
  console::KeyStroke last_;
  bool last_tapped_ = true;
  std::int64_t last_ms_ = first_stroke_ms;
  std::vector<Entry> entries_;
  int clock_changes_ = 0;
};

// The first invariant the game breaks now, or the empty text. After a
// command (`turn_done`) row 30 must be blank: only the end of the program
// writes there, and it never returns. At the end of an input the screen's
// text is checked whole too (on every command that would cost more, in a
// Debug build, than drawing the turn).
inline std::string_view broken_invariant(const headless::StartedGame& s, bool turn_done) {
  const game::GameState& state = s.game.state;
  const console::Console& screen = s.g.console;
  if (!game::ExitDirectionTable::in_range(state.current_location)) return "the location is outside 1 to 201";
  for (const game::ItemCell cell : {game::ItemCell::apple_held, game::ItemCell::beer_held, game::ItemCell::toffee_held,
                                    game::ItemCell::newspaper_held, game::ItemCell::bible_held})
    if (state.cell(cell) != 0 && state.cell(cell) != 1) return "an item cell is neither 0 nor 1";
  if (screen.typed_keys_held() > console::typed_key_capacity) return "the typed-key buffer holds more than 15 keys";
  if (screen.key_events_held() > console::key_event_slots - 1) return "the key event queue holds more than 8191 events";
  if (screen.cursor_row() < 1 || screen.cursor_row() > console::screen_rows || screen.cursor_column() < 1 ||
      screen.cursor_column() > console::screen_columns)
    return "the cursor is off the 80 by 30 screen";
  if (turn_done) {
    const std::string last_row = screen.row_text(console::screen_rows);
    if (last_row.find_first_not_of(' ') != std::string::npos) return "row 30 is not blank after a command";
    return {};
  }
  // The game prints only its own texts and the letters and blanks of a command, never a typed control or
  // other byte.
  const console::Page page = screen.page_copy();
  for (const console::Cell& cell : page.cells())
    if (cell.character < ' ' || cell.character > '~') return "the screen shows a byte that is not printable ASCII";
  return {};
}

inline void check(const headless::StartedGame& s, bool turn_done, const char* when) {
  const std::string_view broken = broken_invariant(s, turn_done);
  if (broken.empty()) return;
  std::fprintf(stderr, "invariant broken %s: %.*s\n", when, static_cast<int>(broken.size()), broken.data());
  std::abort();
}

// Plays `input` on `s`, a game at its opening page, checking the invariants
// after every command and at the end; an ending other than code 0 aborts.
inline headless::Outcome play(headless::StartedGame& s, std::span<const std::uint8_t> input) {
  s.g.host.set_settle_ms(settle_ms);
  KeyScript(s.g.host).read(input);
  const headless::Outcome outcome = s.play([&s] { check(s, true, "after a command"); });
  check(s, false, "at the end");
  if (outcome.exit_code && *outcome.exit_code != 0) {
    std::fprintf(stderr, "the program ended with code %d\n", *outcome.exit_code);
    std::abort();
  }
  return outcome;
}

} // namespace fuzz
