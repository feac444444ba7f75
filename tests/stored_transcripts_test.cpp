// Every stored transcript played again by the driver that expected_screen is,
// its screens and its exit line compared with what the game gives now; and
// how the driver and the transcript reader read what they are given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "headless/steps.hpp"
#include "headless/transcript.hpp"
#include "tests/headless.hpp"

namespace {

using headless::same_screen;

// The parameter is the path of one transcript file, so each file passes or fails as a test of its
// own.
class StoredTranscripts : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredTranscripts, PlayAsStored) {
  const headless::Transcript transcript = headless::read_transcript(GetParam());
  const headless::Played played = headless::play_steps(transcript.steps);
  // A transcript without screens would skip the loop below and so pass without comparing one.
  ASSERT_FALSE(transcript.screens.empty());
  for (const headless::StoredScreen& stored : transcript.screens) {
    SCOPED_TRACE("screen " + stored.name);
    // after_steps indexes the played screens, where 0 is the screen before the first step and 1
    // the screen after it. at() throws if the run gave fewer screens, which fails the test.
    EXPECT_TRUE(same_screen(played.screens.at(stored.after_steps), stored.screen));
  }
  EXPECT_EQ(played.exit_code, transcript.exit_code);

  // The file is read again as raw text because the parsed transcript alone can't show that
  // comments, blank lines and order survive regeneration unchanged.
  std::ifstream in(GetParam());
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(headless::regenerated(transcript, played), text) << "regenerating would change the file";
}

INSTANTIATE_TEST_SUITE_P(Files, StoredTranscripts, ::testing::ValuesIn(headless::transcript_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // The file's stem becomes the test's name, and googletest accepts only
                           // unique names of letters, digits and underscores, so transcript files
                           // must be named that way.
                           return std::filesystem::path(info.param).stem().string();
                         });

struct StepCase {
  const char* written;
  // Empty when parse_step must refuse the written text.
  std::optional<headless::Step> step;
};

// googletest finds this overload by argument-dependent lookup and prints the step as written when
// it describes a parameter.
void PrintTo(const StepCase& c, std::ostream* os) { *os << '"' << c.written << '"'; }

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, AreReadAsTheWindowTestsTypeThem) {
  const StepCase& c = GetParam();
  const std::optional<headless::Step> step = headless::parse_step(c.written);
  ASSERT_EQ(step.has_value(), c.step.has_value());
  // The assertion above has shown that both are empty or both are set, so past this return either
  // can be dereferenced.
  if (!step) return;
  EXPECT_EQ(step->one_key, c.step->one_key);
  EXPECT_EQ(step->text, c.step->text);
}

// The flag matters even where the text is empty: "@<shift>" is one key that gives no character,
// while "" is an empty typed line. Blanks around typed text are kept, and a name in angle brackets
// counts only if it is known, so "@<tab>" is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, Steps,
    ::testing::Values(StepCase{"@x", headless::Step{true, "x"}}, StepCase{"@ ", headless::Step{true, " "}},
                      StepCase{"@<space>", headless::Step{true, " "}}, StepCase{"@<enter>", headless::Step{true, "\r"}},
                      StepCase{"@<backspace>", headless::Step{true, "\b"}}, StepCase{"@\b", headless::Step{true, "\b"}},
                      StepCase{"@<shift>", headless::Step{true, ""}}, StepCase{"help", headless::Step{false, "help"}},
                      StepCase{"  i ", headless::Step{false, "  i "}}, StepCase{"", headless::Step{false, ""}},
                      StepCase{"@", std::nullopt}, StepCase{"@xy", std::nullopt}, StepCase{"@<tab>", std::nullopt}));

// One well-formed screen row: 80 cells between two bars, 82 characters before the newline.
std::string row(char c) { return '|' + std::string(80, c) + "|\n"; }

struct Malformed {
  const char* name;
  std::string text;
  const char* where; // the file and line the message names
};

void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }

class MalformedTranscripts : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedTranscripts, AreRefusedAtTheirLine) {
  const Malformed& c = GetParam();
  std::istringstream in(c.text);
  try {
    headless::read_transcript(in, "t.txt");
    ADD_FAILURE() << "read without complaint";
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with(c.where)) << error.what();
  }
}

std::string rows(int count) {
  std::string all;
  for (int i = 0; i < count; ++i)
    all += row('x');
  return all;
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedTranscripts,
                         ::testing::Values(Malformed{"RowOutsideAScreen", "# a\n" + row(' '), "t.txt:2:"},
                                           Malformed{"RowTooShort", "screen a\n|abc|\n", "t.txt:2:"},
                                           Malformed{"RowUnframed", "screen a\n|" + std::string(81, ' ') + "\n",
                                                     "t.txt:2:"},
                                           Malformed{"ThirtyOneRows", "screen a\n" + rows(31), "t.txt:32:"},
                                           Malformed{"RowAfterAComment", "screen a\n# b\n" + row(' '), "t.txt:3:"},
                                           Malformed{"KeyOfTwoCharacters", "> @x\n> @xy\n", "t.txt:2:"},
                                           Malformed{"StepWithoutABlank", ">help\n", "t.txt:1:"},
                                           Malformed{"ExitWithoutACode", "> q\nexit zero\n", "t.txt:2:"},
                                           Malformed{"StepAfterTheExit", "> q\nexit 0\n\n> q\n", "t.txt:4:"},
                                           Malformed{"ScreenWithoutAName", "screen \n", "t.txt:1:"}),
                         [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(Transcripts, ScreensAndExitLineAreRewrittenTheRestKept) {
  // The first screen holds three rows and the second none, so regeneration must both replace
  // stored rows and fill in missing ones.
  std::istringstream in("# kept\n> @x\nscreen after x\n" + rows(3) + "> @y\n\nscreen after y\nexit 3\n# kept too\n");
  const headless::Transcript t = headless::read_transcript(in, "t.txt");
  ASSERT_EQ(t.steps.size(), 2u);
  ASSERT_EQ(t.screens.size(), 2u);
  EXPECT_EQ(t.screens[0].after_steps, 1u);
  EXPECT_EQ(t.screens[1].after_steps, 2u);
  EXPECT_EQ(t.exit_code, 3);

  headless::Played played;
  // One screen more than there are steps: "zero" stands before the first step, and as no stored
  // screen refers to it, it must not appear in the result.
  played.screens = {headless::screen_with({{1, "zero"}}), headless::screen_with({{1, "one"}}),
                    headless::screen_with({{30, "two"}})};
  const auto framed = [](const std::string& screen) {
    std::string all;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);)
      all += '|' + line + "|\n";
    return all;
  };
  // The played exit code has not been set yet, so the stored "exit 3" line must vanish.
  EXPECT_EQ(headless::regenerated(t, played), "# kept\n> @x\nscreen after x\n" + framed(played.screens[1]) +
                                                  "> @y\n\nscreen after y\n" + framed(played.screens[2]) +
                                                  "# kept too\n");
  // With an exit code set, the exit line comes after everything kept, even the comment that
  // followed the old one.
  played.exit_code = 0;
  EXPECT_TRUE(headless::regenerated(t, played).ends_with("# kept too\nexit 0\n"));
}

} // namespace
