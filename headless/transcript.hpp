// A transcript: steps played from start-up and the screens they give, stored
// in a text file that a person reads once and a diff shows again when the
// game changes (tests/transcripts/README.md describes the lines).
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "headless/steps.hpp"

namespace headless {

struct StoredScreen {
  std::string name;
  std::size_t after_steps; // how many steps come before it
  std::string screen;      // as the console gives it: 30 rows of 80 characters, each ended by '\n'
};

struct Transcript {
  std::vector<std::string> lines; // the file as it was read
  std::vector<Step> steps;
  std::vector<StoredScreen> screens;
  std::optional<int> exit_code; // the program's, after the last step
};

// Throws std::runtime_error naming the file and line of a line it cannot read.
Transcript read_transcript(const std::string& path);
Transcript read_transcript(std::istream& in, const std::string& path);
// The transcript's text with every screen and the exit line as `played` gives them.
std::string regenerated(const Transcript& transcript, const Played& played);

} // namespace headless
