// Splitting a blank-separated list, as the window reads a display's extensions.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "console/text.hpp"

namespace {

// The views point into string literals, which live as long as the program, so copying the cases
// into the vector is harmless.
struct WordsCase {
  std::string_view list;
  std::vector<std::string_view> words;
};

TEST(WordsOf, SplitsAtBlanksAndKeepsNoEmptyWord) {
  // Leading, trailing and repeated blanks each appear, since each could yield an empty word.
  const std::vector<WordsCase> cases = {
      {"", {}},
      {" ", {}},
      {"GLX_ARB_multisample", {"GLX_ARB_multisample"}},
      {"GLX_EXT_a GLX_MESA_copy_sub_buffer ", {"GLX_EXT_a", "GLX_MESA_copy_sub_buffer"}},
      {"  GLX_EXT_a   GLX_EXT_b", {"GLX_EXT_a", "GLX_EXT_b"}},
  };
  for (const WordsCase& c : cases)
    EXPECT_EQ(console::words_of(c.list), c.words) << "list: '" << c.list << "'";
}

} // namespace
