#include "console/format_number.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace console {
namespace {

struct Field {
  std::size_t whole_places = 0;
  std::size_t decimal_places = 0;
  std::size_t length = 0;
};

Field parse_field(std::string_view format, std::size_t start) {
  Field field;
  std::size_t i = start;
  while (i < format.size() && format[i] == '#')
    ++i;
  field.whole_places = i - start;
  if (i + 1 < format.size() && format[i] == '.' && format[i + 1] == '#') {
    std::size_t j = i + 1;
    while (j < format.size() && format[j] == '#')
      ++j;
    field.decimal_places = j - i - 1;
    i = j;
  }
  field.length = i - start;
  return field;
}

// Right-aligned in `places`, or with "%" in front when it needs more.
std::string aligned(std::string text, std::size_t places) {
  if (text.size() > places) return '%' + text;
  return std::string(places - text.size(), ' ') + text;
}

// The value in the field: rounded half away from zero on its exact decimal
// expansion, right-aligned, "%" in front when it needs more places.
std::string format_field(const Field& field, float value) {
  if (std::isnan(value)) return aligned("nan", field.length);
  if (std::isinf(value)) return aligned(value < 0 ? "-inf" : "inf", field.length);
  // A float's decimal expansion is finite; 160 places hold all of it, and
  // every place behind them is a zero.
  std::array<char, 256> exact{};
  // The magnitude by fabs: negative zero, which is not below 0, would keep its minus.
  std::snprintf(exact.data(), exact.size(), "%.160f", static_cast<double>(std::fabs(value)));
  std::string digits(exact.data());
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1);
  if (fraction.size() <= field.decimal_places) fraction.resize(field.decimal_places + 1, '0');

  std::string kept = whole + fraction.substr(0, field.decimal_places);
  if (fraction[field.decimal_places] >= '5') {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9')
      kept[--i] = '0';
    if (i == 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i - 1];
  }
  whole = kept.substr(0, kept.size() - field.decimal_places);
  fraction = kept.substr(kept.size() - field.decimal_places);
  whole.erase(0, whole.find_first_not_of('0'));

  const bool negative = value < 0;
  std::string number = (negative ? "-" : "") + whole;
  if (whole.empty() && number.size() < field.whole_places) number += '0';
  number = aligned(std::move(number), field.whole_places);
  if (field.decimal_places > 0) number += '.' + fraction;
  return number;
}

} // namespace

int format_number(std::string_view format, float value, int position, std::string& output) {
  std::size_t i = position < 0 ? 0 : static_cast<std::size_t>(position);
  bool formatted = false;
  while (i < format.size()) {
    if (format[i] == '#') {
      if (formatted) return static_cast<int>(i);
      const Field field = parse_field(format, i);
      output += format_field(field, value);
      formatted = true;
      i += field.length;
    } else {
      output += format[i++];
    }
  }
  return 0;
}

} // namespace console
