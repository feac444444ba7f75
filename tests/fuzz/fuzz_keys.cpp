// Plays each input as the keys of a whole game from the opening page (see
// key_script.hpp) and checks that the game neither crashes nor hangs and that
// its invariants hold after every command.
#include <cstddef>
#include <cstdint>
#include <span>

#include "tests/fuzz/key_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  headless::StartedGame s;
  fuzz::play(s, std::span(data, size));
  return 0;
}
