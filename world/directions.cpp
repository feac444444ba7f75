// The directions text of every location: the words the compass looks for.
#include <array>
#include <cstddef>
#include <string_view>

#include "world/world.hpp"

namespace world {
namespace {

// One of the distinct texts, how many locations show it, and which: single
// numbers and ranges such as 40-44, separated by ", ".
struct DirectionsText {
  std::string_view text;
  int count;
  std::string_view locations;
};

// Wording is significant: "WEST OR SOUTH", "WEST, OR SOUTH" and "SOUTH OR WEST" are separate
// entries, each with its own locations. Moving a location means editing both lists and both
// counts. The order of entries is free, since the indexes are worked out from this table.
constexpr std::array<DirectionsText, 23> directions_texts{{
    {"NORTH, SOUTH, EAST, OR WEST", 43,
     "35, 40-44, 50-54, 129, 134-137, 142, 144-148, 151-155, 158-162, 165-169, 172-176, 181"},
    {"NORTH OR SOUTH", 33,
     "12, 13, 26-30, 63, 67-69, 75, 80, 82, 86, 89, 94, 102, 103, 107, 111-114, 128, 185-188, 195, 198-200"},
    {"EAST OR WEST", 20, "3, 4, 7, 10, 19, 24, 32-34, 65, 77, 84, 97, 100, 105, 118-120, 123, 126"},
    {"NORTH, SOUTH, OR EAST", 14, "36, 37, 47, 48, 70, 90, 122, 141, 143, 156, 157, 170, 171, 189"},
    {"NORTH OR WEST", 11, "2, 15, 56, 66, 71, 85, 88, 101, 106, 121, 132"},
    {"EAST OR SOUTH", 10, "14, 16, 22, 31, 46, 83, 93, 104, 115, 117"},
    {"NORTH OR EAST", 9, "11, 25, 38, 74, 96, 98, 110, 140, 193"},
    {"EAST, WEST, OR SOUTH", 9, "45, 49, 73, 87, 108, 179, 180, 182, 183"},
    {"NORTH, EAST, OR WEST", 8, "39, 55, 78, 130, 131, 138, 139, 192"},
    {"NORTH, WEST, OR SOUTH", 7, "21, 57-62"},
    {"NORTH, SOUTH, OR WEST", 7, "95, 125, 133, 149, 163, 164, 177"},
    {"SOUTH OR EAST", 6, "5, 8, 64, 79, 184, 196"},
    {"WEST OR NORTH", 5, "6, 9, 17, 116, 197"},
    {"WEST", 5, "20, 23, 109, 124, 190"},
    {"SOUTH", 4, "1, 99, 194, 201"},
    {"WEST OR SOUTH", 3, "76, 91, 178"},
    {"NORTH, EAST, OR SOUTH", 1, "18"},
    {"WEST, OR SOUTH", 1, "72"},
    {"NORTH", 1, "81"},
    {"WEST OR EAST", 1, "92"},
    {"EAST", 1, "127"},
    {"NORTH, SOUTH OR WEST", 1, "150"},
    {"SOUTH OR WEST", 1, "191"},
}};

// Consumes the digits at the front of rest and leaves the separator for the caller: "40-44, 50-54"
// yields 40 and leaves "-44, 50-54".
constexpr int read_location(std::string_view& rest) {
  std::size_t digits = 0;
  int value = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
    value = value * 10 + (rest[digits++] - '0');
  // Reaching a throw during constant evaluation is a compile error, so nothing is thrown at run
  // time.
  if (digits == 0) throw "a location number is expected here";
  rest.remove_prefix(digits);
  return value;
}

// For each location, the index of its text in directions_texts. Evaluated at
// compile time, so a location listed twice or not at all, a malformed list or a
// count that disagrees with its list stops the build.
consteval std::array<std::size_t, game::location_count> index_locations() {
  // One past the last valid index, because 0 already means the first text.
  constexpr std::size_t unlisted = directions_texts.size();
  std::array<std::size_t, game::location_count> text_of{};
  text_of.fill(unlisted);
  for (std::size_t t = 0; t < directions_texts.size(); ++t) {
    std::string_view rest = directions_texts[t].locations;
    int listed = 0;
    for (;;) {
      const int first = read_location(rest);
      int last = first;
      // A single number keeps last equal to first, so the loop below runs once. "40-44" in the
      // first entry sets elements 39 to 43 to 0 and adds 5 to listed.
      if (rest.starts_with('-')) {
        rest.remove_prefix(1);
        last = read_location(rest);
      }
      // Both ends are checked before location - 1 is used as an index.
      if (first > last || !game::ExitDirectionTable::in_range(first) || !game::ExitDirectionTable::in_range(last))
        throw "a location range is out of order or out of bounds";
      for (int location = first; location <= last; ++location) {
        if (text_of[location - 1] != unlisted) throw "a location is listed twice";
        text_of[location - 1] = t;
        ++listed;
      }
      // A list may end only straight after a number; a trailing ", " sends read_location to an
      // empty rest, which stops the build.
      if (rest.empty()) break;
      if (!rest.starts_with(", ")) throw "locations are separated by a comma and a blank";
      rest.remove_prefix(2);
    }
    if (listed != directions_texts[t].count) throw "a count disagrees with its list of locations";
  }
  for (const std::size_t t : text_of)
    if (t == unlisted) throw "a location has no directions text";
  return text_of;
}

constexpr std::array<std::size_t, game::location_count> text_of_location = index_locations();

// Compares each pair once, by exact characters, so a text's locations must all stand in a single
// entry.
consteval bool texts_are_distinct() {
  for (std::size_t a = 0; a < directions_texts.size(); ++a)
    for (std::size_t b = a + 1; b < directions_texts.size(); ++b)
      if (directions_texts[a].text == directions_texts[b].text) return false;
  return true;
}
static_assert(texts_are_distinct());

} // namespace

// Locations count from 1: 35 reads element 34, which holds 0, the first text. The view points into
// a string literal, so it stays valid for the whole run. An out-of-range location gives an empty
// view.
std::string_view exit_directions_text(int location) {
  if (!game::ExitDirectionTable::in_range(location)) return {};
  return directions_texts[text_of_location[static_cast<std::size_t>(location - 1)]].text;
}

// The build-time checks ensure that each location here has a text, so the empty result never
// reaches assign.
void load_exit_directions(game::GameState& state) {
  for (int location = 1; location <= game::location_count; ++location)
    state.exit_directions.assign(location, exit_directions_text(location));
}

} // namespace world
