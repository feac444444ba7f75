// Checks the properties the rule table promises as a whole: how its rules
// answer and end, that no command can run two rules, and the form of every
// command text and answer row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "interactions/rule_table.hpp"

namespace {

using interactions::CommandRule;
using interactions::object_command_rules;
using interactions::ResponseStyle;
using interactions::RuleEnding;

// Rules are numbered from 1 in walk order.
const CommandRule& rule(std::size_t number) { return object_command_rules.at(number - 1); }

// Leaves out the empty slots of command_texts, so a rule with one wording yields one text. Callers
// may therefore use front() and back() on each result, and two rules with an empty slot don't
// count as sharing a command.
std::vector<std::string_view> texts_of(const CommandRule& r) {
  std::vector<std::string_view> texts;
  for (std::string_view text : r.command_texts)
    if (!text.empty()) texts.push_back(text);
  return texts;
}

// Compares the rows by content, not by address. The four-iterator form of std::equal also returns
// false for lists of different length, while two empty lists count as the same.
bool same_rows(const CommandRule& a, const CommandRule& b) {
  return std::equal(a.answer_rows.begin(), a.answer_rows.end(), b.answer_rows.begin(), b.answer_rows.end());
}

// Each group of counts adds up to the same total, 70 + 16 = 86 by style and 80 + 5 + 1 = 86 by
// ending. A rule added to the table therefore changes one number in each group.
TEST(RuleTable, StylesAndEndingsAreCountedAsPromised) {
  const auto styled = [](ResponseStyle style) {
    return std::count_if(object_command_rules.begin(), object_command_rules.end(),
                         [style](const CommandRule& r) { return r.response_style == style; });
  };
  const auto ending = [](RuleEnding end) {
    return std::count_if(object_command_rules.begin(), object_command_rules.end(),
                         [end](const CommandRule& r) { return r.ending == end; });
  };
  EXPECT_EQ(styled(ResponseStyle::full_screen), 70);
  EXPECT_EQ(styled(ResponseStyle::in_place), 16);
  EXPECT_EQ(ending(RuleEnding::continue_chain), 80);
  EXPECT_EQ(ending(RuleEnding::martian_death), 5);
  EXPECT_EQ(ending(RuleEnding::victory), 1);
}

// The implication runs one way only: 16 rules answer in place but just 5 + 1 = 6 end the game, so
// the other ten in-place rules continue the chain.
TEST(RuleTable, EndingsAnswerInPlaceSinceTheirScreenFollowsAtOnce) {
  for (std::size_t n = 1; n <= object_command_rules.size(); ++n)
    if (rule(n).ending != RuleEnding::continue_chain) {
      EXPECT_EQ(rule(n).response_style, ResponseStyle::in_place) << "rule " << n;
    }
}

// string_view compares characters, so a text that several rules use at different locations enters
// the set once.
TEST(RuleTable, HasSixtyNineDistinctCommandTexts) {
  std::set<std::string_view> distinct;
  for (const CommandRule& r : object_command_rules)
    for (std::string_view text : texts_of(r))
      distinct.insert(text);
  EXPECT_EQ(distinct.size(), 69u);
}

TEST(RuleTable, EveryRuleHasAFirstTextAndNoRepeatedAlternative) {
  for (std::size_t n = 1; n <= object_command_rules.size(); ++n) {
    EXPECT_FALSE(rule(n).command_texts[0].empty()) << "rule " << n;
    // A rule with a single wording passes here, because its second slot is empty and the first has
    // just been checked not to be.
    EXPECT_NE(rule(n).command_texts[0], rule(n).command_texts[1]) << "rule " << n;
  }
}

// The key is the text together with its location, so one text may serve several rules as long as
// their guards differ. emplace reports false for a pair already seen. A rule for any location
// counts here as just one more guard value; its clash with a guarded rule is left to the next
// test.
TEST(RuleTable, NoTwoRulesShareACommandTextAndALocation) {
  std::set<std::pair<std::string_view, int>> seen;
  for (std::size_t n = 1; n <= object_command_rules.size(); ++n)
    for (std::string_view text : texts_of(rule(n)))
      EXPECT_TRUE(seen.emplace(text, rule(n).location_guard).second) << "rule " << n << ": " << text;
}

// A rule without a location guard would overlap with a guarded rule of the same text, though their
// pairs differ. Its texts must therefore be absent from all other rules, guarded or not.
TEST(RuleTable, EveryRuleWithoutLocationGuardOwnsItsCommandTexts) {
  for (std::size_t n = 1; n <= object_command_rules.size(); ++n) {
    if (rule(n).location_guard != interactions::any_location) continue;
    for (std::string_view text : texts_of(rule(n)))
      for (std::size_t other = 1; other <= object_command_rules.size(); ++other) {
        if (other == n) continue;
        const auto others = texts_of(rule(other));
        EXPECT_EQ(std::find(others.begin(), others.end(), text), others.end())
            << text << " of rule " << n << " is also used by rule " << other;
      }
  }
}

TEST(RuleTable, OnlyTheItemRulesTestOrChangeACell) {
  for (std::size_t n = 1; n <= object_command_rules.size(); ++n) {
    // These ranges are positions in the table, so a rule inserted before number 27 shifts them and
    // they must be moved along with it. Rules 1 to 5, 26 and 27 test a cell without changing it.
    const bool item_rule = (n >= 1 && n <= 5) || (n >= 18 && n <= 27);
    const bool take_or_use = n >= 18 && n <= 25;
    EXPECT_EQ(rule(n).cell_guard.has_value(), item_rule) << "rule " << n;
    EXPECT_EQ(rule(n).cell_change.has_value(), take_or_use) << "rule " << n;
  }
}

// Taking needs the item lying and leaves it carried; using needs it carried
// and puts it back: a change always flips the very cell it is guarded by.
TEST(RuleTable, EveryCellChangeFlipsItsGuardedCell) {
  for (std::size_t n = 1; n <= object_command_rules.size(); ++n) {
    const CommandRule& r = rule(n);
    if (!r.cell_change) continue;
    // Has to be an ASSERT, since the next lines read through cell_guard, which must not be done
    // while it is empty.
    ASSERT_TRUE(r.cell_guard) << "rule " << n;
    EXPECT_EQ(r.cell_change->cell, r.cell_guard->cell) << "rule " << n;
    // Cells hold 0 or 1, so a guard of 0 requires a change to 1, and a guard of 1 a change to 0.
    EXPECT_EQ(r.cell_change->value, 1 - r.cell_guard->value) << "rule " << n;
  }
}

TEST(RuleTable, CommandTextsAreCapitalWordsPartedBySingleBlanks) {
  for (const CommandRule& r : object_command_rules)
    for (std::string_view text : texts_of(r)) {
      const bool only_capitals_and_blanks =
          std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == ' '; });
      EXPECT_TRUE(only_capitals_and_blanks) << text;
      EXPECT_NE(text.front(), ' ') << text;
      EXPECT_NE(text.back(), ' ') << text;
      EXPECT_EQ(text.find("  "), std::string_view::npos) << text;
    }
}

TEST(RuleTable, OnlyTheRubbleOpeningRowIsWiderThanTheScreen) {
  // Collects addresses instead of texts, so a row shared by several rules counts once. The loop
  // must bind each row by reference, as a copy would have an address of its own.
  std::set<const std::string_view*> wide_rows;
  for (const CommandRule& r : object_command_rules)
    for (const std::string_view& row : r.answer_rows)
      if (row.size() > 80) wide_rows.insert(&row);
  ASSERT_EQ(wide_rows.size(), 1u);
  EXPECT_EQ(*wide_rows.begin(), &rule(8).answer_rows[0]);
  // Four characters go past column 80 and land on the next screen row.
  EXPECT_EQ(rule(8).answer_rows[0].size(), 84u);
}

TEST(RuleTable, AnswerRowsAreFlushLeftUnpaddedAndFreeOfDoubleQuotes) {
  for (const CommandRule& r : object_command_rules)
    for (std::string_view row : r.answer_rows) {
      // front() and back() are undefined on an empty view, so an empty row has to stop the test
      // here.
      ASSERT_FALSE(row.empty());
      EXPECT_NE(row.front(), ' ') << row;
      EXPECT_NE(row.back(), ' ') << row;
      EXPECT_EQ(row.find('"'), std::string_view::npos) << row;
    }
}

TEST(RuleTable, RepeatedAnswersShareOneStoredCopy) {
  // Rules 8, 10 and 12 show one answer, 9 and 11 another, 13 and 14 a third.
  const std::pair<std::size_t, std::size_t> shared[] = {{8, 10}, {8, 12}, {9, 11}, {13, 14}};
  for (auto [first, repeat] : shared) {
    EXPECT_EQ(rule(repeat).answer_rows.data(), rule(first).answer_rows.data()) << first << " and " << repeat;
    // Equal addresses alone would let a repeat show only the first few rows of the shared answer.
    EXPECT_EQ(rule(repeat).answer_rows.size(), rule(first).answer_rows.size()) << first << " and " << repeat;
  }
}

// An answer written out twice would drift apart the first time one copy is
// edited; every pair of rules that shows the same rows must share them.
TEST(RuleTable, NoAnswerIsStoredTwice) {
  // Starting b at a + 1 visits each pair once and never sets a rule against itself. Rules without
  // rows are passed over, because two empty lists compare equal without any stored copy.
  for (std::size_t a = 1; a <= object_command_rules.size(); ++a)
    for (std::size_t b = a + 1; b <= object_command_rules.size(); ++b)
      if (!rule(a).answer_rows.empty() && same_rows(rule(a), rule(b))) {
        EXPECT_EQ(rule(a).answer_rows.data(), rule(b).answer_rows.data()) << "rules " << a << " and " << b;
      }
}

} // namespace
