/*
 * Checks how console::format_number writes a float into a field of '#' places: width, rounding,
 * sign, overflow, infinities and NaN. The function appends to the string it is given and returns
 * the position in the format from which the next call goes on, or 0 when the format is used up.
 * The countdown tests chain two calls in this way, while the field tables compare one call with
 * its exact text.
 */
#include "console/format_number.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "frame/screens.hpp"

namespace {

std::string countdown(float minutes, float seconds) {
  std::string out;
  // The first call uses four places for the minutes and the colon after them, so the seconds start
  // at position 5. That position must go into the second call, or the seconds would land in the
  // minutes' field.
  const int next = console::format_number(game::countdown_format, minutes, 0, out);
  EXPECT_EQ(next, 5);
  EXPECT_EQ(console::format_number(game::countdown_format, seconds, next, out), 0);
  return out;
}

struct CountdownCase {
  float minutes;
  float seconds;
  const char* text;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, FormatsBothFields) {
  const CountdownCase c = GetParam();
  EXPECT_EQ(countdown(c.minutes, c.seconds), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, Countdown,
                         ::testing::Values(CountdownCase{120, 0, " 120: 0.000"},
                                           CountdownCase{119, 59.98f, " 119:59.980"},
                                           CountdownCase{1, 5.25f, "   1: 5.250"}, CountdownCase{1, 0, "   1: 0.000"},
                                           CountdownCase{0, 59.999f, "   0:59.999"},
                                           CountdownCase{0, 0.3f, "   0: 0.300"}, CountdownCase{0, 0, "   0: 0.000"}));

struct FieldCase {
  const char* format;
  float value;
  const char* text;
};

// Shared by two tables, the rules for ordinary numbers and those for infinities and NaN, so TEST_P
// below runs for both.
class Field : public ::testing::TestWithParam<FieldCase> {};

TEST_P(Field, FollowsTheFieldRules) {
  const FieldCase c = GetParam();
  std::string out;
  console::format_number(c.format, c.value, 0, out);
  EXPECT_EQ(out, c.text);
}

// A number too wide for its field is written in full behind a '%': -12 needs three places and "##"
// has two, which gives "%-12". The last case shows that a large float prints its exact binary
// value, not 1 followed by zeros.
INSTANTIATE_TEST_SUITE_P(
    Rules, Field,
    ::testing::Values(FieldCase{"##.###", 59.9996f, "60.000"}, // the carry runs into the whole part
                      FieldCase{"##.###", 99.9996f, "%100.000"},
                      FieldCase{"###", 1234, "%1234"},   // overflow grows the field
                      FieldCase{"###:", 1234, "%1234:"}, // and moves what follows
                      FieldCase{"###", -12, "-12"}, FieldCase{"##", -12, "%-12"},
                      FieldCase{"##.###", -0.3f, "-0.300"},    // the sign takes the free place
                      FieldCase{"#.###", -0.3f, "-.300"},      // no place is left for the 0
                      FieldCase{"##.###", -0.0004f, "-0.000"}, // the sign follows the unrounded value
                      FieldCase{"#.###", -0.0001f, "-.000"},
                      FieldCase{"##.###", -0.0f, " 0.000"}, // negative zero is zero, without a sign
                      FieldCase{"###", -0.0f, "  0"}, FieldCase{"#", -0.0f, "0"},
                      FieldCase{"###", 2.5f, "  3"}, // half away from zero
                      FieldCase{"###", -2.5f, " -3"}, FieldCase{"##.#", 0.05f, " 0.1"},
                      FieldCase{"##.###", 1e30f, "%1000000015047466219876688855040.000"}));

TEST(FormatNumber, AnyNumberOfDecimalsIsFilledWithZeros) {
  const std::string format = "#." + std::string(300, '#');
  std::string out;
  console::format_number(format, 0.5f, 0, out);
  EXPECT_EQ(out, "0.5" + std::string(299, '0'));
  // Needed because format_number appends; the first result would otherwise stand before the
  // second.
  out.clear();
  // The smallest float, 2 to the power of -149, has 149 decimal places, the last a 5; zeros follow.
  console::format_number(format, std::numeric_limits<float>::denorm_min(), 0, out);
  ASSERT_EQ(out.size(), 302u);
  // The value is about 1.401e-45: "0." and 44 zeros come before 1401, which makes 50 characters.
  EXPECT_EQ(out.substr(0, 50), "0.000000000000000000000000000000000000000000001401");
  // The 2 skips "0.", so index 2 + 148 is the 149th decimal. Of the 300 places, 151 remain for
  // zeros.
  EXPECT_EQ(out[2 + 148], '5');
  EXPECT_EQ(out.substr(2 + 149), std::string(151, '0'));
}

// These words are set to the right over the whole field, point and decimals included: "##.####" is
// 7 wide, so "-inf" gets three blanks. A field that is too narrow takes the '%' as with numbers,
// and the text after it still follows.
INSTANTIATE_TEST_SUITE_P(NotANumber, Field,
                         ::testing::Values(FieldCase{"###", std::numeric_limits<float>::infinity(), "inf"},
                                           FieldCase{"##.####", -std::numeric_limits<float>::infinity(), "   -inf"},
                                           FieldCase{"##", std::numeric_limits<float>::infinity(), "%inf"},
                                           FieldCase{"##.####", std::numeric_limits<float>::quiet_NaN(), "    nan"},
                                           FieldCase{"#:", std::numeric_limits<float>::quiet_NaN(), "%nan:"}));

TEST(FormatNumber, CopiesTextWithoutFieldsAndReturnsZero) {
  // Starts with text in it to show that the call adds to the string and does not replace it.
  std::string out = "x";
  EXPECT_EQ(console::format_number("abc", 5, 0, out), 0);
  EXPECT_EQ(out, "xabc");
}

} // namespace
