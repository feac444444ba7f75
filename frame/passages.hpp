// The three narrative passages of the game frame: the opening page, the
// victory ending and the death at the hands of a Martian.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

// Each row as it stands in the box: bar, text from column 2, blanks, bar.
// The last row is one column wider than the others, as the box is drawn.
inline constexpr std::array<std::string_view, 21> opening_passage = {
    "|I can still recall how settled the world seemed in those days.      |",
    "|We went about our business as if the Earth were ours alone, and     |",
    "|nothing beyond its sky had the least concern with our affairs.      |",
    "|Merchants counted their coins, farmers studied the weather, and     |",
    "|clerks hurried to their desks every morning while children played   |",
    "|in the lanes. Now and then someone glanced up at the night sky,     |",
    "|but only with idle wonder, as one watches lamps in a far window.    |",
    "|We spoke of the planets as small points of light, fit for poets     |",
    "|and for learned men, with their telescopes and their charts.        |",
    "|Not one of us imagined that anything out there was looking back.    |",
    "|Yet on another planet, far beyond our own, there lived a people who |",
    "|had set their eyes upon the Earth long before we ever thought to    |",
    "|look for them. Year after year they studied our green fields, our   |",
    "|warm blue seas and our bustling cities, and they wanted them all.   |",
    "|They did not hurry. They reckoned the seasons as patiently as a     |",
    "|farmer counts his sheep, and they made ready their machines.        |",
    "|While we quarrelled over trifles and boasted of our progress,       |",
    "|they were laying their plans in the stillness of that far world.    |",
    "|We read our newspapers, we paid our rents, we went to church,       |",
    "|and all that while the hour of their coming was drawing nearer.     |",
    "|How little we knew, and how soon we had to learn.                    |",
};

// Flush left; the three lines over 80 characters wrap onto the next row.
inline constexpr std::array<std::string_view, 10> closing_passage = {
    "It is over at last. The nights of hiding and the days of dread are behind me,",
    "and, standing on this foreign shore, I look back across the grey water in peace.",
    "I cannot tell how many of us lived through it. Some fled into the hills, some",
    "to the coast, and some simply walked until their legs would carry them no more.",
    "But they will come back. One by one they will return to the places they loved,",
    "and with their own hands they will clear away the rubble of their houses. Where",
    // Column 80 of each long line is a blank, so its wrapped tail is whole words.
    "the towns lay in ashes, new streets will be laid and strong roofs raised, until we",
    "hear church bells ring once more over the wide fields the fire scorched. It may be",
    "years, perhaps the whole rest of my life. Yet I have seen what people can bear, and",
    "I know the new world will be kinder.",
};

inline constexpr std::array<std::string_view, 5> death_passage = {
    "You step into the open and wave a scrap of cloth high above your head, hoping",
    "that the Martians will notice. Surely, you think, they will listen if someone",
    "speaks to them. For a moment nothing happens. Then, out of the drifting smoke,",
    "a red beam of energy leaps out towards you, and the world vanishes in a blaze.",
    "Perhaps next time you will think twice before talking to them.",
};

namespace passage_checks {

// The length of a boxed row's text: from column 2 up to its last non-blank.
constexpr std::size_t boxed_text_length(std::string_view row) {
  std::size_t end = row.size() - 1;
  while (end > 1 && row[end - 1] == ' ')
    --end;
  return end - 1;
}

constexpr bool opening_rows_are(std::span<const std::size_t> text_lengths) {
  for (std::size_t i = 0; i < opening_passage.size(); ++i) {
    const std::string_view row = opening_passage[i];
    const std::size_t width = i + 1 == opening_passage.size() ? 71 : 70;
    if (row.size() != width || row.front() != '|' || row.back() != '|' || row[1] == ' ') return false;
    if (boxed_text_length(row) != text_lengths[i]) return false;
  }
  return true;
}

constexpr bool flush_left_lines_are(std::span<const std::string_view> lines, std::span<const std::size_t> lengths) {
  if (lines.size() != lengths.size()) return false;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].size() != lengths[i] || lines[i].front() == ' ' || lines[i].back() == ' ') return false;
  return true;
}

inline constexpr std::size_t opening_text_lengths[] = {62, 63, 62, 63, 65, 63, 64, 63, 60, 64, 67,
                                                       64, 65, 65, 63, 60, 61, 64, 61, 63, 49};
inline constexpr std::size_t closing_line_lengths[] = {77, 80, 77, 79, 78, 79, 82, 82, 83, 36};
inline constexpr std::size_t death_line_lengths[] = {77, 77, 78, 78, 62};

} // namespace passage_checks

static_assert(passage_checks::opening_rows_are(passage_checks::opening_text_lengths));
static_assert(passage_checks::flush_left_lines_are(closing_passage, passage_checks::closing_line_lengths));
static_assert(passage_checks::flush_left_lines_are(death_passage, passage_checks::death_line_lengths));

} // namespace game
