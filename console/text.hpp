// Byte-exact text operations of the game.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace console {

inline std::string upper_case(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

inline std::string_view trim_left(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

inline std::string_view trim_right(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// The 1-based position of the first occurrence of `part`, 0 when none.
inline int find_text(std::string_view text, std::string_view part) {
  if (text.empty()) return 0;
  const auto at = text.find(part);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

inline bool strings_equal(std::string_view first, std::string_view second) { return first == second; }

// The first `count` bytes, the count limited to the text's length and to 0.
inline std::string_view left_part(std::string_view text, long count) {
  if (count < 0) count = 0;
  return text.substr(0, static_cast<std::size_t>(count) < text.size() ? static_cast<std::size_t>(count) : text.size());
}

// The words of a list separated by blanks, such as a display's extension
// string; runs of blanks separate no empty words.
inline std::vector<std::string_view> words_of(std::string_view list) {
  std::vector<std::string_view> words;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(' '), list.size());
    if (end > 0) words.push_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return words;
}

} // namespace console
