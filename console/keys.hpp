// Key presses and releases as the window reports them, and the values they
// give in the key event queue and the typed-key buffer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace console {

enum class KeyName : std::uint8_t {
  character, // a key that types the byte in KeyStroke::character
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  insert,
  delete_key,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  shift_left,
  shift_right,
  ctrl_left,
  ctrl_right,
  alt_left,
  alt_right,
  caps_lock,
  num_lock,
  scroll_lock,
  keypad_5,
  windows_left,
  windows_right,
  menu,
  pause,
};

constexpr bool is_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct KeyStroke {
  KeyName key = KeyName::character;
  unsigned char character = 0; // for KeyName::character: the byte the layout types (Ctrl letters as 1 to 26)
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool press = true;
};

// One entry of the typed-key buffer: a character code and a key code.
struct TypedKey {
  unsigned char character = 0;
  unsigned char key_code = 0;
  friend bool operator==(const TypedKey&, const TypedKey&) = default;
};

// What one stroke gives: up to two events and at most one typed key.
struct KeyValues {
  std::array<int, 2> events{};
  int event_count = 0;
  std::optional<TypedKey> typed;
  bool starts_pause = false;
};

inline constexpr int num_lock_on_value = 100300;
inline constexpr int caps_lock_on_value = 100301;
inline constexpr int pause_release_value = -100019;

// Turns strokes into key values. It keeps the state the values depend on:
// the lock keys and which modifiers are held (they give one event a press,
// never repeated).
class KeyMapper {
public:
  KeyValues map(const KeyStroke& stroke);

private:
  bool num_lock_on_ = false;
  bool caps_lock_on_ = false;
  std::array<bool, 6> modifier_held_{};
};

} // namespace console
