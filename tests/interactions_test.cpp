// Object and character commands played through whole turns: the life of each
// item from lying to used, every rule where it stands and where it does not,
// the guards of the rules, and a game from start-up to an apple eaten and a
// word with a Martian.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/game.hpp"
#include "frame/screens.hpp"
#include "interactions/rule_table.hpp"
#include "scenes/scene_table.hpp"
#include "tests/headless.hpp"

namespace {

using game::ItemCell;
using headless::death_screen;
using headless::masked_countdown;
using headless::same_screen;
using headless::victory_screen;
using Items = std::set<ItemCell>;
using Change = std::optional<std::pair<ItemCell, int>>; // an item cell and the value a command writes to it

constexpr std::int64_t first_command = 300; // the first turn waits at its prompt by then

// --- Screens -----------------------------------------------------------

std::vector<std::string> rows_of(const std::string& screen) {
  std::vector<std::string> rows;
  // The step of 81 leaves out the line break after each row; joined() puts it back, so a screen
  // taken apart and joined again is unchanged.
  for (std::size_t at = 0; at < screen.size(); at += console::screen_columns + 1)
    rows.push_back(screen.substr(at, console::screen_columns));
  return rows;
}

std::string joined(const std::vector<std::string>& rows) {
  std::string all;
  for (const std::string& row : rows)
    all += row + '\n';
  return all;
}

const std::string blank_screen = headless::screen_with({});

// `lines` printed from column 1 of `row` over `screen` as the printer does
// it: each line ends in a line break, and one wider than the screen wraps.
std::string printed_over(const std::string& screen, int row, std::span<const std::string_view> lines) {
  std::vector<std::string> rows = rows_of(screen);
  for (std::string_view line : lines) {
    // The body runs at least once, so an empty line still uses up a row. A line of 100 characters
    // puts 80 on its first row and 20 on the next, and one of exactly 80 takes a single row.
    do {
      const std::string_view part = line.substr(0, console::screen_columns);
      // Just the printed characters are replaced; the rest of the row keeps what stood there,
      // which matters for answers printed over a turn. A row past 30 makes at() throw.
      rows.at(static_cast<std::size_t>(row - 1)).replace(0, part.size(), part);
      line.remove_prefix(part.size());
      ++row;
    } while (!line.empty());
  }
  return joined(rows);
}

// Rows 1 to 29 moved up one row, as a line break on row 29 does.
std::string scrolled_up(const std::string& screen) {
  std::vector<std::string> rows = rows_of(screen);
  rows.erase(rows.begin());
  // With the first row gone the old row 30 has moved to place 29; the blank row inserted in front
  // of it puts it back on row 30.
  rows.insert(rows.begin() + (console::last_window_row - 1), std::string(console::screen_columns, ' '));
  return joined(rows);
}

std::string_view notice_at(int location, const Items& carried) {
  // The notice depends on whether its item is carried, so taking or using an item changes the
  // location's next turn. The empty text for a location without a notice makes turn_screen leave
  // the row out.
  const scenes::ItemNotice* notice = scenes::scene_of(location)->item_notice;
  if (notice == nullptr) return {};
  return carried.contains(notice->item_cell) ? notice->carried_text : notice->found_text;
}

// What the reader shows of `typed`: its letters upper-cased and its blanks.
std::string as_shown(std::string_view typed) {
  std::string shown;
  // Stops and apostrophes vanish from the typed text: "mrs. elphinstone" shows as "MRS
  // ELPHINSTONE". The casts are needed because isalpha and toupper are undefined for negative char
  // values.
  for (char c : typed)
    if (std::isalpha(static_cast<unsigned char>(c)) || c == ' ')
      shown += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return shown;
}

// The turn at its prompt, countdown blanked. A prompt on row 29 is scrolled
// up one row more by the line break after the typed text in every frame.
std::string at_prompt(int location, const Items& carried, std::string_view typed = "") {
  std::string screen = headless::turn_screen(location, as_shown(typed), notice_at(location, carried));
  // turn_screen puts the prompt on the last row it uses, so the prompt stands on row 29 just when
  // the turn fills the window.
  if (rows_of(screen)[console::last_window_row - 1].starts_with("> ")) screen = scrolled_up(screen);
  return screen;
}

// Rules are numbered from 1 in walk order.
std::span<const std::string_view> answer_of(int rule) {
  // Rule 1 is entry 0. A rule of 0, as the cases without an answer have it, must not get here:
  // at() would throw.
  return interactions::object_command_rules.at(static_cast<std::size_t>(rule - 1)).answer_rows;
}

std::string page_of(std::span<const std::string_view> rows) { return printed_over(blank_screen, 1, rows); }

std::string inventory_page(std::span<const std::string_view> listed) {
  // The names start on row 3, below the heading and an empty row. An empty list leaves two empty
  // rows between the heading and the prompt for a key.
  std::vector<std::string_view> rows = {game::inventory_heading, ""};
  rows.insert(rows.end(), listed.begin(), listed.end());
  rows.insert(rows.end(), {"", game::press_any_key});
  return page_of(rows);
}

std::string names_of(const Items& items) {
  // Indexed by the value of the cell, so the names must stand in the order of the ItemCell values.
  // The set is sorted by the same values, which makes equal sets give equal text, and a failed
  // comparison shows words instead of numbers.
  static constexpr std::string_view names[] = {"apple", "beer", "toffee", "newspaper", "bible"};
  std::string all;
  for (ItemCell cell : items)
    all += std::string(names[static_cast<int>(cell)]) + ' ';
  return all;
}

console::KeyStroke key_of(char c) { return {console::KeyName::character, static_cast<unsigned char>(c)}; }

// --- Playing -----------------------------------------------------------

enum class Run {
  looking_after_each_command, // the turn loop's three steps, with a look after each command
  as_the_program,             // the turn loop as the program runs it, looked at only while it waits
};

// A game started at `location` carrying `carried` without walking there, or
// at the opening page when `location` is 0. An answer printed in place is
// gone with the next turn's clear before anything waits, so it can be seen
// only by looking between the command and the next turn.
class Session : public headless::StartedGame {
public:
  struct Left {
    std::string screen; // what the command left on the screen
    std::int64_t at_ms;
    int location;
    Items carried;
  };

  Session(int location, Items carried, Run run) : StartedGame(location, std::move(carried)), run_(run) {}

  headless::Outcome play() {
    // No callback is passed on this path, so `left` stays empty and the checks have only the timed
    // shots to go by.
    if (run_ == Run::as_the_program) return StartedGame::play();
    return StartedGame::play([this] {
      Items held;
      for (ItemCell cell : {ItemCell::apple_held, ItemCell::beer_held, ItemCell::toffee_held, ItemCell::newspaper_held,
                            ItemCell::bible_held})
        if (game.state.cell(cell) == 1) held.insert(cell);
      // Runs once for each command that returns to the loop. A command that ends the game does not
      // come back, so it leaves no entry here.
      left.push_back({g.screen(), g.host.now(), game.state.current_location, held});
    });
  }

  // Types `typed` and Enter; returns when the next key may come.
  std::int64_t command(std::int64_t t, std::string_view typed) {
    return g.host.type(t, std::string(typed) + "\n", 80) + 320;
  }
  // A key that the command reader ignores: it only ends a wait.
  std::int64_t any_key(std::int64_t t) { return g.host.tap(t, key_of('1')) + 380; }

  std::vector<Left> left;

private:
  Run run_;
};

// Commands and what each should leave on the screen, played and checked at
// once: the turn before each command is looked at in both ways of running,
// the screen a command leaves only when looking after each command.
class Walkthrough {
public:
  // `carried` is copied into the session first and moved into carried_ afterwards. Members are
  // initialized in order of declaration, so `session` must stay declared above carried_; the other
  // way round it would get the emptied set.
  explicit Walkthrough(int location, Items carried = {}, Run run = Run::looking_after_each_command)
      : session(location, carried, run), run_(run), location_(location), carried_(std::move(carried)) {}

  // For a walk that starts at location 0, and to be called before any command. The shot at 50 ms,
  // ahead of the first key, becomes shots[0] and moves the other shots up by one, which check()
  // allows for. The first command then comes at 600 ms instead of 300.
  void leave_opening_page() {
    opening_page_ = true;
    session.shot(50);
    session.g.host.tap(100, key_of('x'));
    session.g.host.tap(200, key_of('y'));
    location_ = 1;
    t_ = 600;
  }

  // A command without effect: what it leaves is the same turn with the typed text at the prompt,
  // and the location and the items stay as they were.
  void nothing(std::string_view typed) { add(typed, at_prompt(location_, carried_, typed), false); }

  void move(std::string_view typed, int to) {
    // The wanted screen is still that of the old location, because the look comes before the next
    // turn is drawn. So the step is recorded first, and the new location is then written into it
    // and used for the turn that follows.
    nothing(typed);
    location_ = to;
    steps_.back().location = to;
  }

  void in_place(std::string_view typed, int rule, Change change = std::nullopt) {
    in_place(typed, answer_of(rule), change);
  }

  void in_place(std::string_view typed, std::span<const std::string_view> rows, Change change = std::nullopt) {
    Items after = carried_;
    if (change && change->second == 1) after.insert(change->first);
    if (change && change->second == 0) after.erase(change->first);
    add(typed, printed_over(at_prompt(location_, carried_, typed), 3, rows), false, after);
  }

  void page(std::string_view typed, int rule) { page(typed, page_of(answer_of(rule))); }
  void page(std::string_view typed, std::string want) { add(typed, std::move(want), true); }

  void inventory(std::string_view typed, std::vector<std::string_view> listed) {
    add(typed, inventory_page(listed), true);
  }

  // A command that ends the game on `screen`, which one new key closes.
  void ends(std::string_view typed, std::string screen) {
    // This must be the last call of a walk. The command gets a shot before it but no entry in
    // steps_, so befores_ ends up one longer than steps_. Two more shots follow, one on the ending
    // screen and one after the Shift key.
    before(t_);
    t_ = session.command(t_, typed);
    session.shot(t_);
    session.g.host.tap(t_ + 300, {console::KeyName::shift_left}); // Shift alone types no key
    session.shot(t_ + 500);
    session.any_key(t_ + 600);
    ending_ = std::move(screen);
  }

  // The calls before this one record keys, shots and expectations; the game runs here, once, and
  // the results are then compared in the order in which they were recorded.
  void check() {
    const headless::Outcome outcome = session.play();
    if (ending_) {
      // An assertion, because the next line reads the exit code.
      ASSERT_TRUE(outcome.exit_code) << "the game should have ended";
      EXPECT_EQ(*outcome.exit_code, 0);
    } else {
      EXPECT_TRUE(outcome.script_exhausted);
    }
    const std::size_t opening = opening_page_ ? 1 : 0;
    // One shot for the opening page, one before each command, and three for an ending: the turn
    // before it and two of its screen. The walk to the first Martian has 24 steps, so 1 + 24 + 3 =
    // 28 shots. The indexes below rely on this count.
    ASSERT_EQ(session.shots.size(), opening + steps_.size() + (ending_ ? 3 : 0));
    if (opening_page_) {
      EXPECT_TRUE(rows_of(session.shots[0])[1].starts_with(game::prologue_heading));
    }
    // Goes one further when the game ends, to take in the turn before the ending command.
    for (std::size_t i = 0; i < steps_.size() + (ending_ ? 1 : 0); ++i) {
      SCOPED_TRACE("the turn before command " + std::to_string(i + 1));
      EXPECT_TRUE(same_screen(masked_countdown(session.shots[opening + i]), befores_[i]));
    }
    if (ending_) {
      // Skips the opening shot, the shots of the steps and the turn before the ending command; in
      // the walk of 28 shots this is index 26.
      const std::size_t end = opening + steps_.size() + 1;
      EXPECT_TRUE(same_screen(session.shots[end], *ending_));
      EXPECT_EQ(session.shots[end + 1], session.shots[end]);
    }
    // What is left after a command was not recorded in this mode, so the rest cannot be checked.
    if (run_ == Run::as_the_program) return;
    ASSERT_EQ(session.left.size(), steps_.size());
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      const Step& step = steps_[i];
      const Session::Left& got = session.left[i];
      SCOPED_TRACE("after command " + std::to_string(i + 1) + ": \"" + step.typed + "\"");
      // Pages are compared as they are; a turn has a running countdown, which is masked first.
      EXPECT_TRUE(same_screen(step.page ? got.screen : masked_countdown(got.screen), step.want));
      EXPECT_EQ(got.location, step.location);
      EXPECT_EQ(names_of(got.carried), names_of(step.carried));
      if (step.page) {
        // The look happens when the command returns. A page returns after the key that closes it,
        // so an earlier time would mean that the page did not wait.
        EXPECT_GE(got.at_ms, step.key_at) << "the page waits for a key pressed after it appeared";
      } else {
        // The next key comes at next_at, so a command that had waited for one could not have
        // returned before then.
        EXPECT_LT(got.at_ms, step.next_at) << "nothing waits after the command";
      }
    }
  }

  Session session;

private:
  struct Step {
    std::string typed;
    std::string want;
    bool page;
    int location; // after the command
    Items carried;
    std::int64_t key_at;  // the key that closes a page
    std::int64_t next_at; // when the next key comes
  };

  // The shot is taken 20 ms before the first key, while the prompt is still empty. The wanted
  // screen is built now, because location_ and carried_ may change before check() runs.
  void before(std::int64_t t) {
    session.shot(t - 20);
    befores_.push_back(at_prompt(location_, carried_));
  }

  void add(std::string_view typed, std::string want, bool page, std::optional<Items> carried_after = std::nullopt) {
    // The order matters: the turn before the command needs the old items, and the step stores the
    // new ones.
    before(t_);
    // An optional, because an empty set is a real result, as after eating the one item carried; a
    // missing one means no change.
    if (carried_after) carried_ = *carried_after;
    t_ = session.command(t_, typed);
    std::int64_t key_at = 0;
    if (page) {
      // The page stays up for 600 ms before its key comes, and the next command starts after that
      // key.
      key_at = t_ + 600;
      t_ = session.any_key(key_at);
    }
    steps_.push_back({std::string(typed), std::move(want), page, location_, carried_, key_at, t_});
  }

  Run run_;
  int location_;
  Items carried_;
  // When the next key may come. Each command moves it forward, so the keys of a walk go into the
  // script in time order.
  std::int64_t t_ = first_command;
  bool opening_page_ = false;
  std::vector<Step> steps_;
  // The wanted turn before each command, the ending one included.
  std::vector<std::string> befores_;
  // Set by ends(); its presence decides whether check() wants an exit code or a script that ran
  // out.
  std::optional<std::string> ending_;
};

// --- The life of each item ---------------------------------------------

struct ItemLife {
  const char* name;
  ItemCell cell;
  // Where the item lies at first and the one place in this test where the take is expected to
  // work.
  int location;
  const char* take;
  // This and the other rule numbers count from 1, as answer_of() does.
  int take_rule;
  const char* examine;
  int examine_rule;
  const char* use;
  int use_rule;
  const char* listed; // its row on the inventory page
  bool lies_again_after_use;
  const char* away; // to a neighbouring location and back
  int neighbour;
  const char* back;
  const char* no_such_take; // a take form no rule knows, or nullptr
};

// Names the case in messages, where the fields would otherwise be dumped as bytes.
void PrintTo(const ItemLife& c, std::ostream* os) { *os << c.name; }

class ItemLifeCycle : public ::testing::TestWithParam<ItemLife> {};

TEST_P(ItemLifeCycle, LyingTakenUsedAndAgain) {
  const ItemLife& c = GetParam();
  const auto held = [&c](int value) { return Change({c.cell, value}); };
  Walkthrough w(c.location);

  // Lying: nothing but the take command at the item's place acts.
  w.nothing(c.examine);
  w.nothing(c.use);
  if (c.no_such_take != nullptr) w.nothing(c.no_such_take);
  w.move(c.away, c.neighbour);
  w.nothing(c.take);
  w.move(c.back, c.location);
  w.in_place(c.take, c.take_rule, held(1));

  // Carried: the notice has changed, the take does nothing, the page lists it.
  w.nothing(c.take);
  w.inventory("i", {c.listed});
  w.move(c.away, c.neighbour);
  w.page(c.examine, c.examine_rule);
  w.in_place(c.use, c.use_rule, held(c.lies_again_after_use ? 0 : 1));
  w.move(c.back, c.location);

  if (c.lies_again_after_use) { // found again, and taken again
    w.nothing(c.use);
    w.inventory("i", {});
    w.in_place(c.take, c.take_rule, held(1));
    w.nothing("");
  } else { // still carried: read again, as often as one likes
    w.nothing(c.take);
    w.in_place(c.use, c.use_rule);
    w.inventory("i", {c.listed});
  }
  w.check();
}

// The beer, the newspaper and the Bible run twice, as their "get" form leads to the same rule as
// "take". For the apple and the toffee "get" is expected to do nothing. The ways also differ in
// form: "e", "east" and "go east".
INSTANTIATE_TEST_SUITE_P(
    Items, ItemLifeCycle,
    ::testing::Values(ItemLife{"apple", ItemCell::apple_held, 10, "take apple", 18, "examine apple", 2, "eat apple", 23,
                               "APPLES", true, "e", 9, "w", "get apple"},
                      ItemLife{"beer", ItemCell::beer_held, 32, "take beer", 19, "examine beer", 1, "drink beer", 24,
                               "BEER", true, "east", 33, "west", nullptr},
                      ItemLife{"beer_got", ItemCell::beer_held, 32, "get beer", 19, "examine beer", 1, "drink beer", 24,
                               "BEER", true, "go east", 33, "go west", nullptr},
                      ItemLife{"toffee", ItemCell::toffee_held, 48, "take toffee", 20, "examine toffee", 3,
                               "eat toffee", 25, "TOFFEE", true, "n", 47, "s", "get toffee"},
                      ItemLife{"newspaper", ItemCell::newspaper_held, 62, "take newspaper", 21, "examine newspaper", 5,
                               "read newspaper", 26, "NEWSPAPER", false, "s", 61, "n", nullptr},
                      ItemLife{"newspaper_got", ItemCell::newspaper_held, 62, "get newspaper", 21, "examine newspaper",
                               5, "read newspaper", 26, "NEWSPAPER", false, "s", 61, "n", nullptr},
                      ItemLife{"bible", ItemCell::bible_held, 20, "take bible", 22, "examine bible", 4, "read bible",
                               27, "BIBLE", false, "w", 19, "e", nullptr},
                      ItemLife{"bible_got", ItemCell::bible_held, 20, "get bible", 22, "examine bible", 4, "read bible",
                               27, "BIBLE", false, "w", 19, "e", nullptr}),
    [](const ::testing::TestParamInfo<ItemLife>& info) { return std::string(info.param.name); });

TEST(Items, AllFiveCarriedAreListedInOrderAndEachAnswersAnywhere) {
  const Items all = {ItemCell::apple_held, ItemCell::beer_held, ItemCell::toffee_held, ItemCell::newspaper_held,
                     ItemCell::bible_held};
  // Location 150 is none of the five places where the items lie, so the answers come from the
  // cells alone.
  Walkthrough w(150, all);
  w.inventory("inventory", {"APPLES", "BEER", "TOFFEE", "NEWSPAPER", "BIBLE"});
  w.page("examine beer", 1);
  w.page("examine apple", 2);
  w.page("examine toffee", 3);
  w.page("examine bible", 4);
  w.page("examine newspaper", 5);
  w.in_place("read bible", 27);
  // The beer leaves the middle of the list, and the next inventory must close up without a gap.
  w.in_place("drink beer", 24, std::pair{ItemCell::beer_held, 0});
  w.inventory("items", {"APPLES", "TOFFEE", "NEWSPAPER", "BIBLE"});
  w.check();
}

// --- The guards of the rules --------------------------------------------

// Beyond each rule where it stands and where it does not (below): commands
// typed with other blanks and marks, near-miss words, and the item guards at
// other places and with other items carried.

enum class Shown { nothing, in_place, page };

struct GuardCase {
  const char* name;
  const char* typed;
  int location;
  Items carried;
  Shown shown;
  // Unused for an ending, where the whole stored screen is compared, and 0 where nothing is shown.
  int rule; // whose rows are shown
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class RuleGuards : public ::testing::TestWithParam<GuardCase> {};

TEST_P(RuleGuards, AnswerOnlyWhereAndWhileTheyMay) {
  const GuardCase& c = GetParam();
  Walkthrough w(c.location, c.carried);
  switch (c.shown) {
  case Shown::nothing: w.nothing(c.typed); break;
  case Shown::in_place: w.in_place(c.typed, c.rule); break;
  case Shown::page: w.page(c.typed, c.rule); break;
  }
  w.nothing(""); // the next turn: the same screen
  w.check();
}

// These are globals above both tables that copy them, here and for the stored turns, so they are
// built by the time the copies are made.
const Items none;
const Items apple = {ItemCell::apple_held};

INSTANTIATE_TEST_SUITE_P(
    Table, RuleGuards,
    ::testing::Values(
        GuardCase{"ExamineMartiansAt19", "examine martians", 19, none, Shown::nothing, 0},
        GuardCase{"ExamineMartiansAt1", "examine martians", 1, none, Shown::nothing, 0},
        GuardCase{"ExamineMartianAt20", "examine martian", 20, none, Shown::nothing, 0},
        GuardCase{"TalkToMartianAt185AmongTheDead", "talk to martian", 185, none, Shown::nothing, 0},
        GuardCase{"TalkToMartianAt21", "talk to martian", 21, none, Shown::nothing, 0},
        GuardCase{"TalkToMartiansAt20", "talk to martians", 20, none, Shown::nothing, 0},
        GuardCase{"TalkToOldManAt198", "talk to old man", 198, none, Shown::nothing, 0},
        GuardCase{"ExamineRubbleAt36", "examine rubble", 36, none, Shown::nothing, 0},
        GuardCase{"TalkToMrsElphinstoneWithAFullStop", "talk to mrs. elphinstone", 96, none, Shown::page, 38},
        GuardCase{"ExamineMrsElphinstoneWithAFullStop", "Examine Mrs. Elphinstone", 96, none, Shown::page, 32},
        GuardCase{"ExamineCuratesBodyWithAnApostrophe", "examine curate's body", 87, none, Shown::page, 29},
        GuardCase{"TalkToCurateWithBlanksAround", "  talk to curate ", 37, none, Shown::page, 34},
        GuardCase{"TalkToCurateWithTwoBlanksInside", "talk to  curate", 37, none, Shown::nothing, 0},
        GuardCase{"ExamineAppleCarriedFarAway", "examine apple", 150, apple, Shown::page, 2},
        GuardCase{"ExamineAppleLyingAt10", "examine apple", 10, none, Shown::nothing, 0},
        GuardCase{"ExamineAppleNotCarriedElsewhere", "examine apple", 150, none, Shown::nothing, 0},
        GuardCase{"TakeAppleAt11NotCarried", "take apple", 11, none, Shown::nothing, 0},
        GuardCase{"TakeAppleAt11Carried", "take apple", 11, apple, Shown::nothing, 0},
        GuardCase{"UseAppleIsNoCommand", "use apple", 10, apple, Shown::nothing, 0},
        GuardCase{"DrinkBeerNotCarried", "drink beer", 32, none, Shown::nothing, 0},
        GuardCase{"ReadBibleCarriedOverTheBanner", "read bible", 150, {ItemCell::bible_held}, Shown::in_place, 27},
        GuardCase{"ReadNewspaperCarried", "read newspaper", 1, {ItemCell::newspaper_held}, Shown::in_place, 26}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST(RuleGuards, RubblePageFillsThreeRowsItsFirstRowWrapped) {
  const std::span<const std::string_view> rows = answer_of(8);
  // The checks below read rows[0] and rows[1] and take 80 off the first size, so both conditions
  // have to hold before the test goes on.
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_GT(rows[0].size(), 80u);
  Walkthrough w(190);
  w.page("examine rubble", 12);
  w.check();
  const std::vector<std::string> page = rows_of(w.session.left.at(0).screen);
  EXPECT_EQ(page[0], rows[0].substr(0, 80));
  // The part beyond 80 characters starts in column 1 of the next row, and the second row of the
  // answer follows on the third.
  EXPECT_EQ(page[1].substr(0, rows[0].size() - 80), rows[0].substr(80));
  EXPECT_EQ(page[2].substr(0, rows[1].size()), rows[1]);
  // The fourth row is blank, so the page ends where the text does.
  EXPECT_EQ(page[3], std::string(80, ' '));
}

TEST(RuleGuards, APageStaysUntilANewKeyHoweverLongNoneComes) {
  // Uses a session directly, because a walk closes its pages 600 ms after the command. Here the
  // page is seen after 1 s and after 20 s, the key comes at 20.1 s, and by 20.5 s the turn is
  // back.
  Session s(81, {}, Run::looking_after_each_command);
  const std::int64_t t = s.command(first_command, "relax");
  s.shot(t + 1'000);
  s.shot(t + 20'000);
  s.any_key(t + 20'100);
  s.shot(t + 20'500);
  EXPECT_TRUE(s.play().script_exhausted);
  ASSERT_EQ(s.shots.size(), 3u);
  EXPECT_TRUE(same_screen(s.shots[0], page_of(answer_of(61))));
  EXPECT_TRUE(same_screen(s.shots[1], page_of(answer_of(61))));
  EXPECT_TRUE(same_screen(masked_countdown(s.shots[2]), at_prompt(81, {})));
  ASSERT_EQ(s.left.size(), 1u);
  // The command did not return until the key came, so the page waited and did not run out by
  // itself.
  EXPECT_GE(s.left[0].at_ms, t + 20'100);
}

// --- Every rule where it stands -----------------------------------------

// Each rule of the table once where it stands, with the items it needs, and
// once where it does not: a neighbouring location, or for a rule that needs
// an item the same place without it. What it shows where it stands is read
// off a screen a person has read: its page as the transcript rules.txt
// stores it under "TYPED at AT", its rows printed in place as written here,
// or an ending's screen.
enum class Answer { page, in_place, death, victory };

struct StandingRule {
  const char* typed;
  int at;
  Items carried;
  int elsewhere;
  Items carried_elsewhere;
  Answer answer;
  std::vector<std::string_view> rows = {}; // printed in place
  Change change = std::nullopt;
};

void PrintTo(const StandingRule& c, std::ostream* os) { *os << '"' << c.typed << "\" at " << c.at; }

std::string case_name(const ::testing::TestParamInfo<StandingRule>& info) {
  std::string name;
  bool word_start = true;
  for (char c : std::string(info.param.typed) + " at " + std::to_string(info.param.at)) {
    if (c == ' ') {
      word_start = true;
      continue;
    }
    name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    word_start = false;
  }
  return name;
}

class RulesWhereTheyStand : public ::testing::TestWithParam<StandingRule> {};

TEST_P(RulesWhereTheyStand, AnswerThere) {
  const StandingRule& c = GetParam();
  Walkthrough w(c.at, c.carried);
  switch (c.answer) {
  case Answer::page:
    w.page(c.typed, headless::stored_screen(std::string(c.typed) + " at " + std::to_string(c.at)));
    break;
  case Answer::in_place: w.in_place(c.typed, c.rows, c.change); break;
  case Answer::death: w.ends(c.typed, death_screen()); break;
  case Answer::victory: w.ends(c.typed, victory_screen()); break;
  }
  if (c.answer == Answer::page || c.answer == Answer::in_place) w.nothing("");
  w.check();
}

TEST_P(RulesWhereTheyStand, DoNothingWhereTheyDoNot) {
  const StandingRule& c = GetParam();
  Walkthrough w(c.elsewhere, c.carried_elsewhere);
  w.nothing(c.typed);
  w.nothing("");
  w.check();
}

const Items beer = {ItemCell::beer_held};
const Items toffee = {ItemCell::toffee_held};
const Items newspaper = {ItemCell::newspaper_held};
const Items bible = {ItemCell::bible_held};
constexpr Answer page = Answer::page;

// In the order of the rule table.
const StandingRule standing_rules[] = {
    {"examine beer", 62, beer, 62, none, page},
    {"examine apple", 62, apple, 62, none, page},
    {"examine toffee", 62, toffee, 62, none, page},
    {"examine bible", 62, bible, 62, none, page},
    {"examine newspaper", 62, newspaper, 62, none, page},
    {"examine photos", 48, none, 49, none, page},
    {"examine bodies", 92, none, 91, none, page},
    {"examine rubble", 48, none, 47, none, page},
    {"examine burnt buildings", 36, none, 35, none, page},
    {"examine rubble", 72, none, 73, none, page},
    {"examine burnt buildings", 52, none, 53, none, page},
    {"examine rubble", 190, none, 191, none, page},
    {"examine martians", 20, none, 21, none, page},
    {"examine martians", 42, none, 41, none, page},
    {"examine martians", 98, none, 99, none, page},
    {"examine martians", 145, none, 144, none, page},
    {"examine martians", 192, none, 193, none, page},
    {"take apple",
     10,
     none,
     9,
     none,
     Answer::in_place,
     {"You have taken the only good apple in sight."},
     Change({ItemCell::apple_held, 1})},
    {"take beer",
     32,
     none,
     31,
     none,
     Answer::in_place,
     {"You can taste the sweet flavor of this marvelous beer."},
     Change({ItemCell::beer_held, 1})},
    {"take toffee",
     48,
     none,
     49,
     none,
     Answer::in_place,
     {"This brings me back to my childhood."},
     Change({ItemCell::toffee_held, 1})},
    {"take newspaper",
     62,
     none,
     63,
     none,
     Answer::in_place,
     {"You have taken the latest issue of the Daily Telegraph."},
     Change({ItemCell::newspaper_held, 1})},
    {"take bible",
     20,
     none,
     19,
     none,
     Answer::in_place,
     {"I pick up the worn bible. Its brown leather cover is cracked with age.",
      "On the front, in faded gold letters, the title reads -The Holy Bible-."},
     Change({ItemCell::bible_held, 1})},
    {"eat apple",
     62,
     apple,
     62,
     none,
     Answer::in_place,
     {"That was refreshing. Almost as if I was in another place."},
     Change({ItemCell::apple_held, 0})},
    {"drink beer",
     62,
     beer,
     62,
     none,
     Answer::in_place,
     {"Wow...I feel as if I can take on the whole Martian army now."},
     Change({ItemCell::beer_held, 0})},
    {"eat toffee",
     62,
     toffee,
     62,
     none,
     Answer::in_place,
     {"A chewy reminder from my childhood. Something I am going to miss."},
     Change({ItemCell::toffee_held, 0})},
    {"read newspaper",
     62,
     newspaper,
     62,
     none,
     Answer::in_place,
     {"Why would I want to read when I am a witness to history?"}},
    {"read bible",
     62,
     bible,
     62,
     none,
     Answer::in_place,
     {"I open the book at a verse that has comforted me more than once before.",
      "Jeremiah, twenty-nine, eleven. The Lord says that He alone knows what He has",
      "in mind for His people, and that He means them well and not ill, so that they",
      "may have something to hope for and a life still waiting ahead of them."}},
    {"examine curate", 37, none, 36, none, page},
    {"examine curates body", 87, none, 88, none, page},
    {"examine artilleryman", 59, none, 58, none, page},
    {"examine artilleryman", 68, none, 67, none, page},
    {"examine mrs elphinstone", 96, none, 97, none, page},
    {"examine miss elphinstone", 96, none, 97, none, page},
    {"talk to curate", 37, none, 38, none, page},
    {"talk to artilleryman", 59, none, 60, none, page},
    {"talk to artilleryman", 68, none, 69, none, page},
    {"talk to miss elphinstone", 96, none, 95, none, page},
    {"talk to mrs elphinstone", 96, none, 95, none, page},
    {"talk to martian", 20, none, 19, none, Answer::death},
    {"talk to martian", 42, none, 43, none, Answer::death},
    {"talk to martian", 98, none, 97, none, Answer::death},
    {"talk to martian", 145, none, 146, none, Answer::death},
    {"talk to martian", 192, none, 191, none, Answer::death},
    {"examine pile of ash", 8, none, 7, none, page},
    {"examine bicycle", 8, none, 9, none, page},
    {"take ash", 8, none, 7, none, page},
    {"take bicycle", 8, none, 9, none, page},
    {"eat ash", 8, none, 7, none, page},
    {"call out to priest", 19, none, 18, none, page},
    {"talk to old man", 47, none, 48, none, page},
    {"examine old man", 47, none, 46, none, page},
    {"talk to child", 43, none, 44, none, page},
    {"examine child", 43, none, 42, none, page},
    {"examine woman", 41, none, 40, none, page},
    {"talk to woman", 41, none, 42, none, page},
    {"examine crater", 20, none, 21, none, page},
    {"take photos", 48, none, 47, none, page},
    {"read sign", 80, none, 81, none, page},
    {"examine pond", 81, none, 80, none, page},
    {"take a dip", 81, none, 82, none, page},
    {"relax", 81, none, 80, none, page},
    {"take a seat", 96, none, 95, none, page},
    {"have a drink", 96, none, 97, none, page},
    {"examine fungus", 103, none, 104, none, page},
    {"examine london", 113, none, 112, none, page},
    {"take fungus", 103, none, 102, none, page},
    {"eat fungus", 103, none, 104, none, page},
    {"break window", 129, none, 130, none, page},
    {"talk to self", 133, none, 132, none, page},
    {"talk to self", 134, none, 137, none, page},
    {"talk to self", 135, none, 132, none, page},
    {"talk to self", 136, none, 137, none, page},
    {"listen to cries", 142, none, 143, none, page},
    {"read poster", 147, none, 146, none, page},
    {"examine flowers", 150, none, 151, none, page},
    {"examine priest", 155, none, 154, none, page},
    {"talk to priest", 155, none, 156, none, page},
    {"examine voice", 170, none, 169, none, page},
    {"examine school master", 161, none, 160, none, page},
    {"talk to soldier", 170, none, 171, none, page},
    {"talk to soldier", 179, none, 178, none, page},
    {"examine roadway", 184, none, 183, none, page},
    {"examine martians", 185, none, 186, none, page},
    {"examine old man", 198, none, 199, none, page},
    {"examine boat", 198, none, 197, none, page},
    {"talk to old man", 201, none, 200, none, Answer::victory},
};

INSTANTIATE_TEST_SUITE_P(Table, RulesWhereTheyStand, ::testing::ValuesIn(standing_rules), case_name);

// The table of cases leaves no rule out: each rule is the one that answers
// exactly one case where it stands.
TEST(RulesWhereTheyStand, EveryRuleHasItsCase) {
  for (std::size_t n = 1; n <= interactions::object_command_rules.size(); ++n) {
    const interactions::CommandRule& rule = interactions::object_command_rules[n - 1];
    int cases = 0;
    for (const StandingRule& c : standing_rules) {
      const std::string command = as_shown(c.typed);
      const bool text = command == rule.command_texts[0] || command == rule.command_texts[1];
      const bool place = rule.location_guard == interactions::any_location || rule.location_guard == c.at;
      const bool cell =
          !rule.cell_guard || (c.carried.contains(rule.cell_guard->cell) ? 1 : 0) == rule.cell_guard->value;
      cases += text && place && cell ? 1 : 0;
    }
    EXPECT_EQ(cases, 1) << "rule " << n << ": " << rule.command_texts[0];
  }
  EXPECT_EQ(std::size(standing_rules), interactions::object_command_rules.size());
}

// --- A game from start-up -----------------------------------------------

// From the opening page down the path to the apple at 10 and on to the first
// Martian at 20.
void apple_and_martian(Walkthrough& w) {
  // Shared by both ways of running, so that the same keys and expectations meet the program's own
  // loop and the loop with a look after each command.
  w.leave_opening_page();
  for (const auto& [way, to] :
       {std::pair{"s", 2}, {"w", 3}, {"w", 4}, {"w", 5}, {"s", 6}, {"w", 7}, {"w", 8}, {"s", 9}, {"w", 10}})
    w.move(way, to);
  w.in_place("take apple", 18, std::pair{ItemCell::apple_held, 1});
  // The empty commands here and after the apple is eaten give a look at the turn with its changed
  // notice before the walk goes on.
  w.nothing("");
  w.inventory("i", {"APPLES"});
  w.in_place("eat apple", 23, std::pair{ItemCell::apple_held, 0});
  w.nothing("");
  for (const auto& [way, to] : {std::pair{"w", 11},
                                {"n", 12},
                                {"n", 13},
                                {"n", 14},
                                {"e", 15},
                                {"n", 16},
                                {"e", 17},
                                {"n", 18},
                                {"e", 19},
                                {"e", 20}})
    w.move(way, to);
  // The location must be 20 by now; the same words do nothing at 19 or 21 by the rules' guards,
  // and the walk would not end.
  w.ends("talk to martian", death_screen());
}

TEST(GameFromStartUp, FromStartUpToTheAppleAndTheMartianLookingAfterEachCommand) {
  // Location 0 stands for the opening page, so the walk must begin by leaving it.
  Walkthrough w(0);
  apple_and_martian(w);
  w.check();
}

TEST(GameFromStartUp, FromStartUpToTheAppleAndTheMartianAsTheProgramRuns) {
  // Here the shots alone are compared: the opening page, the turn before each command and the
  // ending. Answers in place go unseen, but their effect on the notice still shows in the next
  // turn.
  Walkthrough w(0, {}, Run::as_the_program);
  apple_and_martian(w);
  w.check();
}

// --- The rebuilt screens against stored ones ------------------------------

// The screens above are rebuilt from the tables; here they meet screens a person has read.
struct StoredTurn {
  const char* name; // of the stored screen
  int location;
  Items carried;
  // As typed, in small letters; at_prompt() turns it into what the screen shows.
  const char* typed;
};

void PrintTo(const StoredTurn& c, std::ostream* os) { *os << c.name; }

class RebuiltTurns : public ::testing::TestWithParam<StoredTurn> {};

TEST_P(RebuiltTurns, AreTheStoredOnes) {
  const StoredTurn& c = GetParam();
  // No game is played. The other tests compare the game with at_prompt(), so a mistake that
  // turn_screen shared with the game's tables would pass there; the stored screens do not come
  // from those tables.
  EXPECT_TRUE(same_screen(at_prompt(c.location, c.carried, c.typed), headless::stored_turn(c.name)));
}

// The names must match the stored screens exactly, as an unknown one throws. The pair at 10 covers
// both texts of a notice, and the pair at 96 an empty prompt and a typed one.
INSTANTIATE_TEST_SUITE_P(Table, RebuiltTurns,
                         ::testing::Values(StoredTurn{"at 1", 1, none, ""}, StoredTurn{"at 2", 2, none, ""},
                                           StoredTurn{"at 4", 4, none, ""}, StoredTurn{"at 10", 10, none, ""},
                                           StoredTurn{"apple carried", 10, apple, ""},
                                           StoredTurn{"at 20", 20, none, ""}, StoredTurn{"at 32", 32, none, ""},
                                           StoredTurn{"at 48", 48, none, ""}, StoredTurn{"at 51", 51, none, ""},
                                           StoredTurn{"at 62", 62, none, ""}, StoredTurn{"at 77", 77, none, ""},
                                           StoredTurn{"at 95", 95, none, ""}, StoredTurn{"at 96", 96, none, ""},
                                           StoredTurn{"at 96 typing NORTH", 96, none, "north"}));

// Does the same for pages: an answer, the empty inventory and one with an item, which between them
// go through page_of() and inventory_page().
TEST(RebuiltPages, AreTheStoredOnes) {
  EXPECT_TRUE(same_screen(page_of(answer_of(2)), headless::stored_screen("apple examined")));
  EXPECT_TRUE(same_screen(inventory_page({}), headless::stored_screen("inventory")));
  constexpr std::string_view apples[] = {"APPLES"};
  EXPECT_TRUE(same_screen(inventory_page(apples), headless::stored_screen("inventory with the apple")));
}

} // namespace
