/*
 * Turns one key stroke into up to two event numbers and at most one typed key. KeyMapper::map
 * tries the modifier keys first, then the lock keys and those that give an event on release alone,
 * then character keys through character_value, and leaves the rest to special_codes. A release
 * gives negative numbers and no typed key. The result depends on held and lock state kept between
 * calls, so strokes must arrive in order; Console::key_input maps each one under its mutex, even
 * during a pause, which keeps that state current.
 */
#include "console/keys.hpp"

#include <cstddef>

namespace console {
namespace {

// Key codes of the keys without a character: plain, with Shift, Ctrl, Alt.
struct SpecialCodes {
  unsigned char plain, shift, ctrl, alt;
};

constexpr SpecialCodes special_codes(KeyName key) {
  switch (key) {
  case KeyName::up: return {72, 72, 141, 152};
  case KeyName::down: return {80, 80, 145, 160};
  case KeyName::left: return {75, 75, 115, 155};
  case KeyName::right: return {77, 77, 116, 157};
  case KeyName::home: return {71, 71, 119, 151};
  case KeyName::end: return {79, 79, 117, 159};
  case KeyName::page_up: return {73, 73, 132, 153};
  case KeyName::page_down: return {81, 81, 118, 161};
  case KeyName::insert: return {82, 82, 146, 162};
  case KeyName::delete_key: return {83, 83, 147, 163};
  case KeyName::f11: return {133, 133, 137, 139};
  case KeyName::f12: return {134, 134, 138, 140};
  default: break;
  }
  // Relies on f1 to f10 standing in sequence in KeyName. F3 gives n = 2, so its codes are 61, 86,
  // 96 and 106.
  if (key >= KeyName::f1 && key <= KeyName::f10) {
    auto n = static_cast<unsigned char>(static_cast<int>(key) - static_cast<int>(KeyName::f1));
    return {static_cast<unsigned char>(59 + n), static_cast<unsigned char>(84 + n), static_cast<unsigned char>(94 + n),
            static_cast<unsigned char>(104 + n)};
  }
  return {0, 0, 0, 0};
}

// Scan codes of the letter keys, a to z, for Alt with a letter.
constexpr std::array<unsigned char, 26> letter_scan_codes = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                             49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
// Scan codes of the digit keys 0 to 9 with Alt.
constexpr std::array<unsigned char, 10> alt_digit_codes = {129, 120, 121, 122, 123, 124, 125, 126, 127, 128};

struct ModifierKey {
  KeyName key;
  int value;
  int extra_release;
};
// An entry's index here is also its index in modifier_held_, so the two arrays must keep the same
// size.
constexpr std::array<ModifierKey, 6> modifier_keys = {{{KeyName::shift_left, 100304, -16},
                                                       {KeyName::shift_right, 100303, -16},
                                                       {KeyName::ctrl_left, 100306, -17},
                                                       {KeyName::ctrl_right, 100305, -17},
                                                       {KeyName::alt_left, 100308, -18},
                                                       {KeyName::alt_right, 100307, -18}}};

// The press value of a key typing a character, and its typed key.
struct CharacterValue {
  int value;
  std::optional<TypedKey> typed;
};

CharacterValue character_value(const KeyStroke& s) {
  const unsigned char c = s.character;
  if (c == 127) return {83 * 256, TypedKey{0, 83}}; // Delete, and Ctrl+Backspace where the layout types 127
  // Both bytes are zero, yet this still counts as a typed key: Console reads it back as a string
  // of one zero byte, not as an empty one.
  if (c == 0) return {200013, TypedKey{0, 0}};
  // Tested before Alt, so Ctrl wins when both are held. Ctrl+A arrives as 1: the event is 97, or
  // 65 with Shift, while the typed key stays 1.
  if (s.ctrl && c >= 1 && c <= 26) {
    // Enter and Ctrl+J both arrive as control codes; Ctrl+Enter and Ctrl+J end a line.
    if (c == 10 || c == 13) return {13, TypedKey{10, 0}};
    const int letter = (s.shift ? 64 : 96) + c; // Ctrl+H, Ctrl+I, Ctrl+M give their letters
    return {letter, TypedKey{c, 0}};
  }
  // The event keeps the character, but the typed key becomes a key code with character 0. Alt+A in
  // either case gives index 0 and so code 30. Characters not matched here are typed as if Alt were
  // up.
  if (s.alt) {
    if (c == ' ') return {32, std::nullopt};
    if (c == 8) return {8, TypedKey{0, 14}};
    if (is_letter(c)) return {c, TypedKey{0, letter_scan_codes[static_cast<std::size_t>((c | 0x20) - 'a')]}};
    if (c >= '0' && c <= '9') return {c, TypedKey{0, alt_digit_codes[static_cast<std::size_t>(c - '0')]}};
  }
  if (s.shift && c == 9) return {9, TypedKey{0, 15}};
  return {c, TypedKey{c, 0}};
}

} // namespace

KeyValues KeyMapper::map(const KeyStroke& s) {
  KeyValues out;
  // There is no bounds check: a path may add two values at most, as a modifier's release does.
  auto add = [&out](int value) { out.events[static_cast<std::size_t>(out.event_count++)] = value; };

  for (std::size_t i = 0; i < modifier_keys.size(); ++i) {
    if (modifier_keys[i].key != s.key) continue;
    if (s.press) {
      // A repeated press of a held modifier returns no event.
      if (!modifier_held_[i]) add(modifier_keys[i].value);
      modifier_held_[i] = true;
    } else {
      add(-modifier_keys[i].value);
      add(modifier_keys[i].extra_release);
      modifier_held_[i] = false;
    }
    return out;
  }

  switch (s.key) {
  case KeyName::caps_lock:
  case KeyName::num_lock: {
    bool& on = s.key == KeyName::caps_lock ? caps_lock_on_ : num_lock_on_;
    const int value = s.key == KeyName::caps_lock ? caps_lock_on_value : num_lock_on_value;
    if (s.press) {
      on = !on;
      add(on ? value : -value);
    } else {
      add(s.key == KeyName::caps_lock ? -20 : -144);
    }
    return out;
  }
  case KeyName::scroll_lock:
    if (!s.press) add(-145);
    return out;
  case KeyName::keypad_5:
    if (!s.press) add(-12);
    return out;
  case KeyName::windows_left:
    if (!s.press) add(-91);
    return out;
  case KeyName::windows_right:
    if (!s.press) add(-92);
    return out;
  case KeyName::menu:
    if (!s.press) add(-93);
    return out;
  case KeyName::pause:
    // A pause press carries no event, so pressing it again during a pause does not end the pause.
    if (s.press)
      out.starts_pause = true;
    else
      add(pause_release_value);
    return out;
  case KeyName::character: {
    const CharacterValue v = character_value(s);
    if (!s.press) {
      add(-v.value);
      return out;
    }
    // Placed after the release branch, so letting go of Alt+Enter still gives -13.
    if (s.alt && !s.ctrl && s.character == 13) return out; // Alt+Enter: no press at all
    add(v.value);
    out.typed = v.typed;
    return out;
  }
  default: {
    const SpecialCodes codes = special_codes(s.key);
    if (!s.press) {
      add(-256 * codes.plain);
      return out;
    }
    add(256 * codes.plain);
    // Modifiers change the typed code but not the event. Ctrl+Up gives event 18432 (256 * 72), as
    // Up alone does, with typed code 141. Alt outranks Ctrl, and Ctrl outranks Shift.
    const unsigned char code = s.alt ? codes.alt : s.ctrl ? codes.ctrl : s.shift ? codes.shift : codes.plain;
    out.typed = TypedKey{0, code};
    return out;
  }
  }
}

} // namespace console
