// How the window's key callbacks become key strokes: the special key codes
// and modifier bits that freeglut reports, as plain numbers (the window
// adapter checks them against freeglut's own names at compile time).
#pragma once

#include <array>
#include <optional>

#include "console/keys.hpp"

namespace console {

inline constexpr int window_shift_bit = 1;
inline constexpr int window_ctrl_bit = 2;
inline constexpr int window_alt_bit = 4;

struct WindowSpecialKey {
  int code;
  KeyName key;
};

inline constexpr std::array<WindowSpecialKey, 32> window_special_keys = {{
    {0x0001, KeyName::f1},           {0x0002, KeyName::f2},
    {0x0003, KeyName::f3},           {0x0004, KeyName::f4},
    {0x0005, KeyName::f5},           {0x0006, KeyName::f6},
    {0x0007, KeyName::f7},           {0x0008, KeyName::f8},
    {0x0009, KeyName::f9},           {0x000A, KeyName::f10},
    {0x000B, KeyName::f11},          {0x000C, KeyName::f12},
    {0x0064, KeyName::left},         {0x0065, KeyName::up},
    {0x0066, KeyName::right},        {0x0067, KeyName::down},
    {0x0068, KeyName::page_up},      {0x0069, KeyName::page_down},
    {0x006A, KeyName::home},         {0x006B, KeyName::end},
    {0x006C, KeyName::insert},       {0x006D, KeyName::num_lock},
    {0x006E, KeyName::keypad_5},     {0x006F, KeyName::delete_key},
    {0x0070, KeyName::shift_left},   {0x0071, KeyName::shift_right},
    {0x0072, KeyName::ctrl_left},    {0x0073, KeyName::ctrl_right},
    {0x0074, KeyName::alt_left},     {0x0075, KeyName::alt_right},
    {0x0076, KeyName::windows_left}, {0x0077, KeyName::windows_right},
}};

inline KeyStroke window_stroke(KeyName key, unsigned char character, int modifiers, bool press) {
  return {key,
          character,
          (modifiers & window_shift_bit) != 0,
          (modifiers & window_ctrl_bit) != 0,
          (modifiers & window_alt_bit) != 0,
          press};
}

inline std::optional<KeyStroke> stroke_from_special(int code, int modifiers, bool press) {
  for (const WindowSpecialKey& special : window_special_keys) {
    if (special.code == code) return window_stroke(special.key, 0, modifiers, press);
  }
  return std::nullopt;
}

// The window reports a key typing a character as the byte it types, with
// the modifiers held. The adapter binds Ctrl+Space to a blank and Ctrl+I to
// its letter, so that the byte 0 is what Ctrl+2, Ctrl+@ and Ctrl+grave type
// and the byte 9 with Ctrl is Ctrl+Tab, which types what Tab types.
inline KeyStroke stroke_from_character(unsigned char character, int modifiers, bool press) {
  KeyStroke stroke = window_stroke(KeyName::character, character, modifiers, press);
  if (stroke.ctrl && character == '\t')
    stroke.ctrl = false;
  else if (stroke.ctrl && is_letter(character))
    stroke.character = static_cast<unsigned char>(character & 0x1F); // a Ctrl letter as its control code
  return stroke;
}

} // namespace console
