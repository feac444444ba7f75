/*
 * Checks how key strokes turn into event numbers and typed keys. Strokes built by hand go straight
 * to the mapper, while raw window codes are first turned into strokes by the console functions and
 * then, for characters, mapped as well. Two tables cover single strokes, one test run per row; the
 * separate tests cover releases, repeats and locks. The mapper remembers earlier strokes, so the
 * order of calls on one mapper matters in those separate tests.
 */
#include "console/keys.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "console/window_keys.hpp"

namespace {

using console::KeyMapper;
using console::KeyName;
using console::KeyStroke;
using console::TypedKey;

// One row of the press table. A row can expect no event or exactly one, so strokes giving two
// events, such as the release of Shift, are tested separately.
struct PressCase {
  const char* name;
  KeyStroke stroke;
  int event; // 0: no event
  // Empty when the press types nothing, which differs from TypedKey{0, 0}, the value that
  // character 0 does type.
  std::optional<TypedKey> typed;
};

// The byte is given as it looks with Ctrl already applied: Ctrl+A is ch(1, false, true), not
// ch('a', false, true). The closing true makes it a press; tests of a release clear that field
// afterwards.
KeyStroke ch(unsigned char c, bool shift = false, bool ctrl = false, bool alt = false) {
  return {KeyName::character, c, shift, ctrl, alt, true};
}
// The character is 0 here, yet ch(0) is a different stroke with its own values, so the key name
// must tell the two apart.
KeyStroke special(KeyName key, bool shift = false, bool ctrl = false, bool alt = false) {
  return {key, 0, shift, ctrl, alt, true};
}

class Press : public ::testing::TestWithParam<PressCase> {};

TEST_P(Press, GivesTheTableValues) {
  const PressCase c = GetParam();
  // A mapper of its own for each row keeps held modifiers and lock states from reaching the next
  // row.
  KeyMapper mapper;
  const auto values = mapper.map(c.stroke);
  if (c.event == 0) {
    EXPECT_EQ(values.event_count, 0) << c.name;
  } else {
    // Stops the row on a wrong count, before an entry that was not filled in is read.
    ASSERT_EQ(values.event_count, 1) << c.name;
    EXPECT_EQ(values.events[0], c.event) << c.name;
  }
  // Checked for silent rows too, as events and typed keys vary independently: Alt+Space gives
  // event 32 but types nothing.
  EXPECT_EQ(values.typed, c.typed) << c.name;
}

// With Ctrl, a letter's event is rebuilt from its control byte: 1 + 96 = 97, or 1 + 64 = 65 with
// Shift, while the typed key stays 1. Bytes 10 and 13 are exceptions and both give 13. For the
// arrows, Delete and the F keys, the event is 256 times the unmodified second typed number: Up is
// 72 * 256 = 18432. Modifiers change only the typed number, so Ctrl+Up still gives 18432 but types
// 141.
INSTANTIATE_TEST_SUITE_P(
    KeyTable, Press,
    ::testing::Values(
        PressCase{"a", ch('a'), 97, TypedKey{'a', 0}}, PressCase{"A", ch('A', true), 65, TypedKey{'A', 0}},
        PressCase{"Ctrl+A", ch(1, false, true), 97, TypedKey{1, 0}},
        PressCase{"Ctrl+Shift+A", ch(1, true, true), 65, TypedKey{1, 0}},
        // freeglut gives Ctrl+H and Ctrl+Backspace both as 8: read as Ctrl+H
        PressCase{"Ctrl+H", ch(8, false, true), 104, TypedKey{8, 0}},
        PressCase{"Ctrl+I", ch(9, false, true), 105, TypedKey{9, 0}},
        PressCase{"Ctrl+J", ch(10, false, true), 13, TypedKey{10, 0}},
        // freeglut gives Ctrl+M and Ctrl+Enter both as 13: read as Ctrl+Enter
        PressCase{"Ctrl+Enter", ch(13, false, true), 13, TypedKey{10, 0}},
        PressCase{"Alt+A", ch('a', false, false, true), 97, TypedKey{0, 30}},
        PressCase{"Alt+Z", ch('z', false, false, true), 122, TypedKey{0, 44}},
        PressCase{"Alt+Enter", ch(13, false, false, true), 0, std::nullopt},
        PressCase{"Alt+Space", ch(' ', false, false, true), 32, std::nullopt},
        PressCase{"Alt+Backspace", ch(8, false, false, true), 8, TypedKey{0, 14}},
        PressCase{"Backspace", ch(8), 8, TypedKey{8, 0}}, PressCase{"Enter", ch(13), 13, TypedKey{13, 0}},
        PressCase{"Space", ch(' '), 32, TypedKey{' ', 0}}, PressCase{"7", ch('7'), 55, TypedKey{'7', 0}},
        PressCase{"Tab", ch(9), 9, TypedKey{9, 0}}, PressCase{"Shift+Tab", ch(9, true), 9, TypedKey{0, 15}},
        PressCase{"Escape", ch(27), 27, TypedKey{27, 0}}, PressCase{"Delete", ch(127), 21248, TypedKey{0, 83}},
        PressCase{"character 0", ch(0), 200013, TypedKey{0, 0}}, PressCase{"e acute", ch(0xE9), 233, TypedKey{0xE9, 0}},
        PressCase{"Up", special(KeyName::up), 18432, TypedKey{0, 72}},
        PressCase{"Ctrl+Up", special(KeyName::up, false, true), 18432, TypedKey{0, 141}},
        PressCase{"Right", special(KeyName::right), 19712, TypedKey{0, 77}},
        PressCase{"Delete key", special(KeyName::delete_key), 21248, TypedKey{0, 83}},
        PressCase{"F1", special(KeyName::f1), 15104, TypedKey{0, 59}},
        PressCase{"F10", special(KeyName::f10), 17408, TypedKey{0, 68}},
        PressCase{"F11", special(KeyName::f11), 34048, TypedKey{0, 133}},
        PressCase{"F12", special(KeyName::f12), 34304, TypedKey{0, 134}},
        // with Shift only F1 to F10 change their codes
        PressCase{"Shift+F1", special(KeyName::f1, true), 15104, TypedKey{0, 84}},
        PressCase{"Shift+F11", special(KeyName::f11, true), 34048, TypedKey{0, 133}},
        PressCase{"Shift+F12", special(KeyName::f12, true), 34304, TypedKey{0, 134}},
        PressCase{"Ctrl+F12", special(KeyName::f12, false, true), 34304, TypedKey{0, 138}},
        PressCase{"left Shift", special(KeyName::shift_left), 100304, std::nullopt},
        PressCase{"right Ctrl", special(KeyName::ctrl_right), 100305, std::nullopt},
        PressCase{"left Alt", special(KeyName::alt_left), 100308, std::nullopt},
        PressCase{"Num Lock on", special(KeyName::num_lock), 100300, std::nullopt},
        PressCase{"Caps Lock on", special(KeyName::caps_lock), 100301, std::nullopt},
        PressCase{"Scroll Lock", special(KeyName::scroll_lock), 0, std::nullopt},
        PressCase{"keypad 5", special(KeyName::keypad_5), 0, std::nullopt},
        PressCase{"Windows", special(KeyName::windows_left), 0, std::nullopt},
        PressCase{"Menu", special(KeyName::menu), 0, std::nullopt}));

// Takes the mapper by reference so that its state carries over from call to call, and drops the
// typed key.
std::vector<int> events_of(KeyMapper& mapper, KeyStroke stroke) {
  const auto values = mapper.map(stroke);
  // Only the first event_count entries belong to this stroke, so the copy ends there.
  return {values.events.begin(), values.events.begin() + values.event_count};
}

// No press comes before these releases: the mapper reports a release even when it has not seen the
// key go down.
TEST(KeyRelease, IsTheNegatedPressAndModifiersAddTheirExtraValue) {
  KeyMapper mapper;
  KeyStroke a = ch('a');
  a.press = false;
  EXPECT_EQ(events_of(mapper, a), std::vector<int>{-97});
  // The press of Alt+Enter gives no event, but its release still does.
  KeyStroke alt_enter = ch(13, false, false, true);
  alt_enter.press = false;
  EXPECT_EQ(events_of(mapper, alt_enter), std::vector<int>{-13});
  KeyStroke shift = special(KeyName::shift_left);
  shift.press = false;
  // The order counts: the negated press comes first, then the extra value. The outer parentheses
  // keep the macro from taking the comma in the braces as an argument separator.
  EXPECT_EQ(events_of(mapper, shift), (std::vector<int>{-100304, -16}));
  KeyStroke alt = special(KeyName::alt_right);
  alt.press = false;
  EXPECT_EQ(events_of(mapper, alt), (std::vector<int>{-100307, -18}));
  KeyStroke scroll = special(KeyName::scroll_lock);
  scroll.press = false;
  EXPECT_EQ(events_of(mapper, scroll), std::vector<int>{-145});
  KeyStroke pause = special(KeyName::pause);
  pause.press = false;
  EXPECT_EQ(events_of(mapper, pause), std::vector<int>{-100019});
}

TEST(KeyModifiers, AHeldModifierGivesOnePressNeverRepeated) {
  KeyMapper mapper;
  EXPECT_EQ(events_of(mapper, special(KeyName::ctrl_left)), std::vector<int>{100306});
  EXPECT_TRUE(events_of(mapper, special(KeyName::ctrl_left)).empty());
  KeyStroke up = special(KeyName::ctrl_left);
  up.press = false;
  // Called only for its effect on the mapper: without this release the next press would count as a
  // repeat and give nothing.
  events_of(mapper, up);
  EXPECT_EQ(events_of(mapper, special(KeyName::ctrl_left)), std::vector<int>{100306});
}

// The lock starts off in a new mapper. The sign of 100300 tells on from off, so a second press
// gives -100300, and the release needs the separate value -144.
TEST(KeyLocks, NumLockTogglesAndItsReleaseGivesMinus144) {
  KeyMapper mapper;
  KeyStroke release = special(KeyName::num_lock);
  release.press = false;
  EXPECT_EQ(events_of(mapper, special(KeyName::num_lock)), std::vector<int>{100300});
  EXPECT_EQ(events_of(mapper, release), std::vector<int>{-144});
  EXPECT_EQ(events_of(mapper, special(KeyName::num_lock)), std::vector<int>{-100300});
}

TEST(WindowKeys, FreeglutCodesBecomeStrokes) {
  const auto up = console::stroke_from_special(0x0065, console::window_ctrl_bit, true);
  // Ends the test here if no stroke came back, since the next lines dereference it.
  ASSERT_TRUE(up);
  EXPECT_EQ(up->key, KeyName::up);
  EXPECT_TRUE(up->ctrl);
  EXPECT_FALSE(console::stroke_from_special(0x0042, 0, true)); // unknown codes are passed over
  const KeyStroke h = console::stroke_from_character(8, console::window_ctrl_bit | console::window_shift_bit, false);
  EXPECT_EQ(h.character, 8);
  EXPECT_TRUE(h.ctrl && h.shift && !h.alt && !h.press);
}

// What the window reports for a key typing a character: the byte, the
// modifiers held, a press or a release.
struct WindowCase {
  const char* name;
  unsigned char byte;
  int modifiers;
  bool press;
  // Negative for a release: letting go of 'i' with Ctrl gives -105.
  int event;
  std::optional<TypedKey> typed;
};

class WindowCharacter : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowCharacter, GivesTheTableValues) {
  const WindowCase c = GetParam();
  KeyMapper mapper;
  const auto values = mapper.map(console::stroke_from_character(c.byte, c.modifiers, c.press));
  // Every row here expects exactly one event, so 0 has no special meaning as it has in the press
  // table.
  ASSERT_EQ(values.event_count, 1) << c.name;
  EXPECT_EQ(values.events[0], c.event) << c.name;
  EXPECT_EQ(values.typed, c.typed) << c.name;
}

// Bit flags, joined with | in the rows below when several modifiers are held.
constexpr int shift = console::window_shift_bit;
constexpr int ctrl = console::window_ctrl_bit;
constexpr int alt = console::window_alt_bit;

// The window binds Ctrl+Space to a blank and Ctrl+I to its letter; every
// other key with Ctrl comes as X types it.
INSTANTIATE_TEST_SUITE_P(Reports, WindowCharacter,
                         ::testing::Values(WindowCase{"Ctrl+Tab", 9, ctrl, true, 9, TypedKey{9, 0}},
                                           WindowCase{"Ctrl+Shift+Tab", 9, ctrl | shift, true, 9, TypedKey{0, 15}},
                                           WindowCase{"Ctrl+Tab released", 9, ctrl, false, -9, std::nullopt},
                                           WindowCase{"Ctrl+I", 'i', ctrl, true, 105, TypedKey{9, 0}},
                                           WindowCase{"Ctrl+Shift+I", 'I', ctrl | shift, true, 73, TypedKey{9, 0}},
                                           WindowCase{"Ctrl+Alt+I", 'i', ctrl | alt, true, 105, TypedKey{9, 0}},
                                           WindowCase{"Ctrl+I released", 'i', ctrl, false, -105, std::nullopt},
                                           WindowCase{"Ctrl+A", 1, ctrl, true, 97, TypedKey{1, 0}},
                                           WindowCase{"Ctrl+2, Ctrl+grave", 0, ctrl, true, 200013, TypedKey{0, 0}},
                                           WindowCase{"Ctrl+@", 0, ctrl | shift, true, 200013, TypedKey{0, 0}},
                                           WindowCase{"Ctrl+2 released", 0, ctrl, false, -200013, std::nullopt},
                                           WindowCase{"Ctrl+Space", ' ', ctrl, true, 32, TypedKey{' ', 0}},
                                           WindowCase{"Ctrl+Alt+Space", ' ', ctrl | alt, true, 32, std::nullopt},
                                           WindowCase{"Ctrl+Space released", ' ', ctrl, false, -32, std::nullopt}));

} // namespace
