// The scenes of locations 161 to 201: the last streets of the capital, the
// road out under guard, the harbour, the crossing and the far shore.
#include <array>
#include <iterator>
#include <string_view>

#include "scenes/location_scene.hpp"
#include "scenes/scene_table.hpp"

namespace scenes {
namespace {

// Every row is 72 characters wide, counting the blank in front and the padding behind. The first
// row here ends in a blank at column 72 and the second puts its full stop there. A reworded
// sentence has to be padded or cut back to that width by hand, since the literals carry their own
// blanks.
constexpr std::string_view location_161[] = {
    " The body of the school master hangs limp over the sill of the school's ",
    " window. From the look of him, he has been dangling there for some time.",
};
// Checked while compiling, so a slip stops the build instead of reaching the screen. The array
// takes its length from its initialiser, and two literals with a lost comma between them fuse into
// one string: this scene would then have 1 row of 144 characters, and the comparison with 2 would
// fail. Adding or dropping a row means changing this number too.
static_assert(std::size(location_161) == 2 && rows_are_well_formed(location_161));

// Rows break between words, and the leading blank of the next row keeps them apart. The first row
// ends on the "I" in column 72, and the blank before "hear" separates the two even if the rows are
// read end to end. The second row has 52 characters of text, leading blank included, so it carries
// 20 blanks of padding.
constexpr std::string_view location_162[] = {
    " I stand stock still amid all this turmoil at the end of days. Far off I",
    " hear gunfire, and I sense that all is not yet lost.                    ",
};
static_assert(std::size(location_162) == 2 && rows_are_well_formed(location_162));

// "That hope" points back to the closing words of location 162, so these two texts have to be
// changed together.
constexpr std::string_view location_163[] = {
    " You stand on the pavement and wonder whether that hope can be real.    ",
};
static_assert(std::size(location_163) == 1 && rows_are_well_formed(location_163));

constexpr std::string_view location_164[] = {
    " -One of them is on the run,- shouts a soldier, hardly more than a boy. ",
};
static_assert(std::size(location_164) == 1 && rows_are_well_formed(location_164));

// A scene of one row is still an array, not a bare string_view. std::size of a single view gives
// its number of characters, 72 here, where the check below expects 1.
constexpr std::string_view location_165[] = {
    " You hurry off towards the noise of the battle.                         ",
};
static_assert(std::size(location_165) == 1 && rows_are_well_formed(location_165));

// The damaged machine that staggers off here is the one that comes down in location 169, three
// scenes later, so its fate has to stay open in the scenes between.
constexpr std::string_view location_166[] = {
    " Screams and cheers rise on every side as a damaged fighting machine    ",
    " staggers away, trampling whatever lies in its path. The others took    ",
    " care not to crush the homes they passed, but this one cares for nothing",
    " now except escaping the men who hunt it down.                          ",
};
static_assert(std::size(location_166) == 4 && rows_are_well_formed(location_166));

constexpr std::string_view location_167[] = {
    " You wonder whether victory might be possible after all.                ",
};
static_assert(std::size(location_167) == 1 && rows_are_well_formed(location_167));

// The narration changes voice from scene to scene: "you" in 167, "I" here, "you" again in 169. A
// search for one pronoun therefore misses part of the text, and a sentence moved between scenes
// may need its verb changed.
constexpr std::string_view location_168[] = {
    " Perhaps, I muse, mankind was always bound to prevail in this struggle, ",
    " however hopeless it looked at the start.                               ",
};
static_assert(std::size(location_168) == 2 && rows_are_well_formed(location_168));

constexpr std::string_view location_169[] = {
    " Little by little the fighting fades, until the only sound left is the  ",
    " retreating machine, its works grinding and shrieking with every step.  ",
    " In the end it fails altogether and topples onto a row of houses. You   ",
    " can only hope that nobody was inside them.                             ",
};
static_assert(std::size(location_169) == 4 && rows_are_well_formed(location_169));

// Speech stands between hyphens, which need no escape inside a literal as double quotes would.
// They take up columns like any letter, and this row is full: its final full stop is character 72.
// One more letter would call for a second row and a count of 2 in the check.
constexpr std::string_view location_170[] = {
    " -You there, in the suit. Are you on our side?- a man's voice calls out.",
};
static_assert(std::size(location_170) == 1 && rows_are_well_formed(location_170));

constexpr std::string_view location_171[] = {
    " You push on through the labyrinth of wrecked and broken streets.       ",
};
static_assert(std::size(location_171) == 1 && rows_are_well_formed(location_171));

constexpr std::string_view location_172[] = {
    " To you the wrecked city looks like the scenery of a theatre, built for ",
    " some drama about an Earth from which every last person has gone.       ",
};
static_assert(std::size(location_172) == 2 && rows_are_well_formed(location_172));

constexpr std::string_view location_173[] = {
    " Quiet again. Was any of it real, or is my reason failing me once more? ",
};
static_assert(std::size(location_173) == 1 && rows_are_well_formed(location_173));

constexpr std::string_view location_174[] = {
    " Nothing can be trusted to be what it looks like. Am I losing my mind?  ",
};
static_assert(std::size(location_174) == 1 && rows_are_well_formed(location_174));

constexpr std::string_view location_175[] = {
    " The red fungus has vanished. Wherever you look, not a single thread of ",
    " it is left.                                                            ",
};
static_assert(std::size(location_175) == 2 && rows_are_well_formed(location_175));

// With six rows this is the longest scene in the table, 432 characters in one piece. The fourth
// row ends on "emblem" in column 72 and its sentence runs on over the two rows after it, so a
// change in the middle can push words through to the end and even alter the row count checked
// below.
constexpr std::string_view location_176[] = {
    " Dawn comes up over the ravaged land of England. As the first light     ",
    " reaches you, a blast rolls through the block. A few shots of cannon    ",
    " have struck the invaders' second sun, and now that it has gone dark,   ",
    " soldiers throw ropes over it and drag it down to the ground. The emblem",
    " of the enemy lies in the dirt, brought low by nothing more than the    ",
    " guns of men.                                                           ",
};
static_assert(std::size(location_176) == 6 && rows_are_well_formed(location_176));

constexpr std::string_view location_177[] = {
    " The war seems to be almost over now, or so I hope.                     ",
};
static_assert(std::size(location_177) == 1 && rows_are_well_formed(location_177));

constexpr std::string_view location_178[] = {
    " A deep quiet settles over the streets. Far off, a handful of soldiers  ",
    " are celebrating their victory.                                         ",
};
static_assert(std::size(location_178) == 2 && rows_are_well_formed(location_178));

// The spoken sentence crosses the row break: its opening hyphen is in the first row and its
// closing one in the second. Neither row can be cut or reused alone without leaving a hyphen
// unpaired.
constexpr std::string_view location_179[] = {
    " The soldiers stare at me in astonishment. -You're lucky to have come   ",
    " through this alive, sir,- a soldier still in his teens tells me.       ",
};
static_assert(std::size(location_179) == 2 && rows_are_well_formed(location_179));

constexpr std::string_view location_180[] = {
    " A small troop of soldiers stands guard over the road.                  ",
};
static_assert(std::size(location_180) == 1 && rows_are_well_formed(location_180));

constexpr std::string_view location_181[] = {
    " Here begins the road to a port held by the army, and with it the way   ",
    " out of the city that you have been seeking. It leads away to the north.",
};
static_assert(std::size(location_181) == 2 && rows_are_well_formed(location_181));

constexpr std::string_view location_182[] = {
    " The city lies wrecked by the fighting, a sorry sight to see.           ",
};
static_assert(std::size(location_182) == 1 && rows_are_well_formed(location_182));

constexpr std::string_view location_183[] = {
    " Empty buildings stand all around, their walls pocked by bullets. There ",
    " is nothing to examine, though a Martian has plainly passed this way.   ",
};
static_assert(std::size(location_183) == 2 && rows_are_well_formed(location_183));

constexpr std::string_view location_184[] = {
    " A corner where two streets meet. There is nothing worth looking at.    ",
};
static_assert(std::size(location_184) == 1 && rows_are_well_formed(location_184));

constexpr std::string_view location_185[] = {
    " The road lies under heavy guard. Along its verges lie dead Martians,   ",
    " their metal bodies broken into fragments.                              ",
};
static_assert(std::size(location_185) == 2 && rows_are_well_formed(location_185));

constexpr std::string_view location_186[] = {
    " Your feelings overflow, and you cannot hold them back. It is over.     ",
};
static_assert(std::size(location_186) == 1 && rows_are_well_formed(location_186));

constexpr std::string_view location_187[] = {
    " Lorries full of soldiers stream in as the reinforcements arrive.       ",
};
static_assert(std::size(location_187) == 1 && rows_are_well_formed(location_187));

constexpr std::string_view location_188[] = {
    " Before you lies a big harbour. You hear that a ship will soon carry    ",
    " every survivor across to France, to stay there until the fighting has  ",
    " come to an end.                                                        ",
};
static_assert(std::size(location_188) == 3 && rows_are_well_formed(location_188));

constexpr std::string_view location_189[] = {
    " The salt air and the sense of freedom leave you unsteady with relief.  ",
};
static_assert(std::size(location_189) == 1 && rows_are_well_formed(location_189));

constexpr std::string_view location_190[] = {
    " The invaders have come to be known simply as Martians. People say they ",
    " came from the planet Mars itself. It sounds most unlikely, and once you",
    " would have laughed at it, yet you have seen them with your own eyes,   ",
    " and you can no longer say what is impossible.                          ",
};
static_assert(std::size(location_190) == 4 && rows_are_well_formed(location_190));

constexpr std::string_view location_191[] = {
    " Only a short queue waits here. Few survivors were saved, and the       ",
    " soldiers say there are few in France as well.                          ",
};
static_assert(std::size(location_191) == 2 && rows_are_well_formed(location_191));

// The Martian in this text is more than scenery. The endings test types "talk to martian" at
// location 192 and expects the death screen, so these rows are what tells the player that one is
// there.
constexpr std::string_view location_192[] = {
    " For the first time in many days birds are flying overhead again, and I ",
    " shed tears of relief to feel free once more. Yet a mile or so away a   ",
    " Martian still lurches about, clumsy and aimless, like a toy in the     ",
    " hands of a child who has grown tired of it.                            ",
};
static_assert(std::size(location_192) == 4 && rows_are_well_formed(location_192));

constexpr std::string_view location_193[] = {
    " The queue moves forward unusually quickly.                             ",
};
static_assert(std::size(location_193) == 1 && rows_are_well_formed(location_193));

constexpr std::string_view location_194[] = {
    " Nobody in the queue says a word. On every face around me I see the same",
    " weariness and suffering.                                               ",
};
static_assert(std::size(location_194) == 2 && rows_are_well_formed(location_194));

constexpr std::string_view location_195[] = {
    " Before long you will have left for France, where you mean to build your",
    " life again from nothing.                                               ",
};
static_assert(std::size(location_195) == 2 && rows_are_well_formed(location_195));

constexpr std::string_view location_196[] = {
    " Will you ever come back to England after all this? No, you decide.     ",
};
static_assert(std::size(location_196) == 1 && rows_are_well_formed(location_196));

constexpr std::string_view location_197[] = {
    " You go up the ramp onto the boat while the soldiers hustle everyone    ",
    " aboard. You are free at last.                                          ",
};
static_assert(std::size(location_197) == 2 && rows_are_well_formed(location_197));

// The old man who greets the player here comes back in location 201, where the endings test
// reaches the victory screen with "talk to old man". Calling him something else in one of the two
// texts would leave the player guessing at the word to type.
constexpr std::string_view location_198[] = {
    " Beside you on the deck of the boat stands an old man puffing on his    ",
    " pipe. He greets you, and it is plain that he would like to talk.       ",
};
static_assert(std::size(location_198) == 2 && rows_are_well_formed(location_198));

constexpr std::string_view location_199[] = {
    " The passengers chat and laugh together, and wine is passed around to   ",
    " cheer everyone up.                                                     ",
};
static_assert(std::size(location_199) == 2 && rows_are_well_formed(location_199));

constexpr std::string_view location_200[] = {
    " A coastline comes into view, and the ship ties up at the quay. The     ",
    " ordeal is over.                                                        ",
};
static_assert(std::size(location_200) == 2 && rows_are_well_formed(location_200));

// This scene lands at index 40 of the table below, because location 161 sits at index 0. An
// entry's place is what ties it to its number, and 201 - 161 + 1 gives the length of 41. One entry
// too many does not compile. One too few can pass, since std::array value-initialises the missing
// tail where the type allows it, and a gap in the middle would shift the later scenes down by one.
constexpr std::string_view location_201[] = {
    " You stand on the coast of France while the old man from the ship laughs",
    " beside you. French troops rush down to the vessel, ready to fight, and ",
    " high overhead a single bird passes.                                    ",
};
// The row arrays have static storage duration, so a scene that refers to its rows instead of
// copying them stays valid for the whole run. Their names are local to this translation unit,
// which leaves the table as the way to reach them from elsewhere.
static_assert(std::size(location_201) == 3 && rows_are_well_formed(location_201));

} // namespace

// clang-format off
const std::array<LocationScene, 41> scenes_161_201 = {{
    {location_161},
    {location_162},
    {location_163},
    {location_164},
    {location_165},
    {location_166},
    {location_167},
    {location_168},
    {location_169},
    {location_170},
    {location_171},
    {location_172},
    {location_173},
    {location_174},
    {location_175},
    {location_176},
    {location_177},
    {location_178},
    {location_179},
    {location_180},
    {location_181},
    {location_182},
    {location_183},
    {location_184},
    {location_185},
    {location_186},
    {location_187},
    {location_188},
    {location_189},
    {location_190},
    {location_191},
    {location_192},
    {location_193},
    {location_194},
    {location_195},
    {location_196},
    {location_197},
    {location_198},
    {location_199},
    {location_200},
    {location_201},
}};
// clang-format on

} // namespace scenes
