// Number formatting by a pattern of "#" fields.
#pragma once

#include <string>
#include <string_view>

namespace console {

// Appends to `output` the characters of `format` from `position` on, with
// `value` written into the first number field met; stops before the next
// field and returns its index, or 0 at the end of the format.
int format_number(std::string_view format, float value, int position, std::string& output);

} // namespace console
