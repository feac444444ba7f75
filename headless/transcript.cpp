/*
 * Parses a stored transcript into steps, expected screens and an exit code, and writes it out
 * again with the screens of a new play. The reader keeps the raw lines too, so that regenerated
 * can copy comments and steps word for word and replace only the rows and the exit line. Each
 * stored screen carries the number of steps before it, which is its index in Played::screens. A
 * malformed line throws with the path and line number.
 */
#include "headless/transcript.hpp"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "console/page.hpp"

namespace headless {
namespace {

constexpr std::string_view screen_word = "screen ";
constexpr std::string_view exit_word = "exit ";
constexpr char frame = '|';
constexpr auto columns = static_cast<std::size_t>(console::screen_columns);
constexpr auto rows = static_cast<std::size_t>(console::screen_rows);

bool is_row(std::string_view line) { return line.starts_with(frame); }
bool is_screen(std::string_view line) { return line.starts_with(screen_word) && line.size() > screen_word.size(); }

// Each row of a screen is 80 characters and a line break, hence the stride of 81.
std::string framed_rows(const std::string& screen) {
  std::string framed;
  for (std::size_t at = 0; at < screen.size(); at += columns + 1)
    framed += frame + screen.substr(at, columns) + frame + '\n';
  return framed;
}

} // namespace

Transcript read_transcript(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return read_transcript(in, path);
}

Transcript read_transcript(std::istream& in, const std::string& path) {
  Transcript t;
  // All lines are stored before any is parsed, as the views taken below could dangle if the vector
  // still grew.
  for (std::string line; std::getline(in, line);)
    t.lines.push_back(line);

  bool in_screen = false;
  for (std::size_t i = 0; i < t.lines.size(); ++i) {
    const std::string_view line = t.lines[i];
    const auto fail = [&](std::string_view what) {
      throw std::runtime_error(path + ":" + std::to_string(i + 1) + ": " + std::string(what));
    };
    if (is_row(line)) {
      if (!in_screen) fail("a row outside a screen");
      // in_screen is set only after a screen is pushed, so back() exists here.
      StoredScreen& s = t.screens.back();
      if (line.size() != columns + 2 || line.back() != frame) fail("a row is not 80 characters framed by |");
      if (s.screen.size() == rows * (columns + 1)) fail("a screen of more than 30 rows");
      s.screen += std::string(line.substr(1, columns)) + '\n';
      continue;
    }
    // Even a blank line or a comment closes the screen, and a row after it is refused.
    in_screen = false;
    if (line.empty() || line.starts_with('#')) continue;
    if (t.exit_code) fail("nothing but comments after the exit line");
    if (line == ">" || line.starts_with("> ")) {
      // A bare > has size 1, where substr(2) would throw; cut at 1 it gives an empty command,
      // Enter alone.
      const std::optional<Step> step = parse_step(line.substr(std::min<std::size_t>(2, line.size())));
      if (!step) fail("a step of one key is @ and one character, @<enter>, @<backspace>, @<space> or @<shift>");
      t.steps.push_back(*step);
    } else if (is_screen(line)) {
      t.screens.push_back({std::string(line.substr(screen_word.size())), t.steps.size(), ""});
      in_screen = true;
    } else if (line.starts_with(exit_word)) {
      int code = 0;
      const std::string_view number = line.substr(exit_word.size());
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), code);
      // For 12a the parse succeeds with 12 but stops at the a, so the end is checked as well.
      if (error != std::errc{} || end != number.data() + number.size()) fail("exit takes an exit code");
      t.exit_code = code;
    } else {
      fail("neither a comment, a step (> ...), a screen (screen NAME), a row (|...|) nor an exit line (exit N)");
    }
  }
  return t;
}

// The exit line comes from the play and goes last, so comments that stood after the old one end up
// before it.
std::string regenerated(const Transcript& transcript, const Played& played) {
  std::string text;
  std::size_t screens = 0;
  for (const std::string& line : transcript.lines) {
    if (is_row(line) || line.starts_with(exit_word)) continue;
    text += line + '\n';
    // The reader picks screen lines by the same test, so the counter stays in step with
    // transcript.screens.
    if (is_screen(line)) text += framed_rows(played.screens.at(transcript.screens.at(screens++).after_steps));
  }
  if (played.exit_code) text += std::string(exit_word) + std::to_string(*played.exit_code) + '\n';
  return text;
}

} // namespace headless
