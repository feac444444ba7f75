// The scenes of locations 69 to 160: the ravaged country, the garden, the road
// into the capital and the southern half of the city.
#include <array>
#include <iterator>
#include <string_view>

#include "scenes/scene_table.hpp"

namespace scenes {
namespace {

// Stores the descriptive text of 92 consecutive locations, 69 to 160, and gathers it in one table
// at the end. Each scene is an array of string views, one element per screen row, followed by
// compile-time checks on its row count and its layout. The table lists the scenes in ascending
// order, so a scene's place in it is its number minus 69, and that place is the link between text
// and location. Three rows that recur are held once and named by the scenes that use them. A
// change to a scene has to keep its rows, its stated count and its table entry in step.
constexpr std::string_view location_069[] = {
    " The clearing falls behind you as you walk out into the open. Columns of",
    " dark smoke climb into the sky, and far off, among the ruins of a town, ",
    " the creatures move from street to street... as if hunting for people.  ",
    " Where has everybody gone? Am I the only one left?                      ",
};
// The count guards against a lost comma. C++ joins neighbouring string literals, so dropping the
// comma after the first row would still compile, but it would give three elements, the first of
// them 144 characters long. The size would then be 3 instead of 4, and the build stops here.
static_assert(std::size(location_069) == 4 && rows_are_well_formed(location_069));

// Arrays at namespace scope and the string literals behind them live as long as the program. A
// table entry that merely refers to these rows therefore never outlives them.
constexpr std::string_view location_070[] = {
    " The land is scorched, and the machines sweep back and forth across it, ",
    " searching for survivors... though for what, you cannot guess.          ",
};
// The array takes its length from its initializer, so the number here is a second, independent
// statement of how many rows are meant. Adding a third row means writing 3 here as well.
static_assert(std::size(location_070) == 2 && rows_are_well_formed(location_070));

// Each row starts with a blank, which gives the text a left margin and also keeps words apart
// where a row is full to its last column, as "feels" and "unreal" would be if the padding after
// the first were gone.
constexpr std::string_view location_071[] = {
    " The machines seem to be after one thing in particular. It all feels    ",
    " unreal, as if you were dreaming, yet you sense that something is wrong.",
};
static_assert(std::size(location_071) == 2 && rows_are_well_formed(location_071));

constexpr std::string_view location_072[] = {
    " You make your way across a wrecked country where nothing of the old    ",
    " times is left but a few traces, a gatepost, a broken plough, the line  ",
    " of a hedge. Ahead of you a heap of rubble lies right across the road.  ",
};
// Both halves are evaluated by the compiler, so a bad row count or a row that fails the layout
// check stops the build, and neither test costs anything when the program runs.
static_assert(std::size(location_072) == 3 && rows_are_well_formed(location_072));

// Rows are 72 characters wide, and shorter text is filled up with blanks at the end. The padding
// is part of the data, so a change in wording has to be balanced by adding or removing blanks
// before the closing quote.
constexpr std::string_view location_073[] = {
    " You have watched the creatures scan the whole country for anyone still ",
    " alive, and you are glad that so far they have not discovered you.      ",
};
static_assert(std::size(location_073) == 2 && rows_are_well_formed(location_073));

// A scene of one row is still declared as an array, so that it has the same shape as the longer
// ones and fits the same check and the same kind of table entry. This row fills all 72 columns and
// leaves no room for another word.
constexpr std::string_view location_074[] = {
    " Something far ahead of you catches your eye... what on earth can it be?",
};
// With the brackets left off the declaration, std::size would measure the string itself and give
// 72 instead of 1, so the count also confirms that the scene is an array of rows.
static_assert(std::size(location_074) == 1 && rows_are_well_formed(location_074));

// The find stays unnamed on purpose of the sequence: this scene hints, location_077 shows the
// killing, and location_078 puts it into words. Naming the victim here would spoil the two that
// follow.
constexpr std::string_view location_075[] = {
    " Keeping low, you creep closer to something that one of the creatures   ",
    " has found... and what it is doing with its find fills you with horror. ",
};
static_assert(std::size(location_075) == 2 && rows_are_well_formed(location_075));

// The unnamed namespace gives these arrays internal linkage, so another source file can use the
// same names for its own rows without a clash at link time.
constexpr std::string_view location_076[] = {
    " You sneak up to a little tree beside a narrow stone road and crouch    ",
    " behind it. The Martian straightens up and lets out a long, loud call,  ",
    " as though summoning others of its kind from somewhere nearby.          ",
};
static_assert(std::size(location_076) == 3 && rows_are_well_formed(location_076));

// The line breaks are fixed by hand in the text. In a paragraph of seven rows, a word added near
// the top pushes text over the end of its row, and the rows below it have to be broken and padded
// afresh, perhaps with an eighth row and a new count.
constexpr std::string_view location_077[] = {
    " From your cover behind a big tree you watch the creature reach into the",
    " garden of a cottage and seize an old man, one who must have refused to ",
    " abandon his house when all the others fled. It holds him up and drives ",
    " a thin tube into him, and slowly the body is drained of its life. When ",
    " it is done, the creature flings the empty corpse far aside, as a child ",
    " throws away an apple core, and strides on towards a great feeding      ",
    " ground that must lie miles from here.                                  ",
};
static_assert(std::size(location_077) == 7 && rows_are_well_formed(location_077));

// This draws the conclusion from what location_077 describes, which is why it can speak of the
// truth without saying how it was learnt. The two need to stay consistent when either is reworded.
constexpr std::string_view location_078[] = {
    " Shaken, you grasp the truth. The invaders feed on us, on living people.",
};
static_assert(std::size(location_078) == 1 && rows_are_well_formed(location_078));

// As a worked case of the numbering, this scene is the table entry at index 79 - 69 = 10, the
// eleventh line of the list.
constexpr std::string_view location_079[] = {
    " Days must have passed since the landing, though you have long since    ",
    " lost count of them. No one could have been ready for a thing like this.",
    " You long for the ordinary day before it all began, with its dull work  ",
    " and its quiet evening by the fire.                                     ",
};
static_assert(std::size(location_079) == 4 && rows_are_well_formed(location_079));

constexpr std::string_view location_080[] = {
    " Far off, between the trees, lies a little pond that takes you back to  ",
    " restful, happier days of picnics and summer walks. A wooden sign stands",
    " a little further along the way.                                        ",
};
static_assert(std::size(location_080) == 3 && rows_are_well_formed(location_080));

// The pond is the one seen from afar in location_080, so this scene can call it "the pond" without
// describing it again.
constexpr std::string_view location_081[] = {
    " You come to the pond. The invaders and their killing have spared it,   ",
    " and as you stand at its edge the sun breaks through the clouds.        ",
};
static_assert(std::size(location_081) == 2 && rows_are_well_formed(location_081));

constexpr std::string_view location_082[] = {
    " A trodden earthen path leads you towards a few houses that are still   ",
    " standing, untouched, like a memorial of an easier life left behind for ",
    " those who come after.                                                  ",
};
static_assert(std::size(location_082) == 3 && rows_are_well_formed(location_082));

// "The earthen path" picks up the path introduced in location_082. Renaming it there, to a lane
// for instance, would leave this scene pointing at something the text has not mentioned.
constexpr std::string_view location_083[] = {
    " Flowers line both edges of the earthen path, and for a moment you can  ",
    " pretend that all of this has some meaning after all.                   ",
};
static_assert(std::size(location_083) == 2 && rows_are_well_formed(location_083));

constexpr std::string_view location_084[] = {
    " A breeze brushes past you and makes you stop. Everything around is     ",
    " perfectly quiet, not a bird, not an insect, and yet you cannot shake   ",
    " the feeling that unseen eyes are watching you.                         ",
};
static_assert(std::size(location_084) == 3 && rows_are_well_formed(location_084));

// The chain of thought runs on into location_086, which asks whether this is the end of humankind.
// Both speak of people as "we", while the action around them is told to "you".
constexpr std::string_view location_085[] = {
    " Species die out, for that is the way of the world. Hunger and thirst   ",
    " will put an end to all life sooner or later, and we, who stood at the  ",
    " head of the food chain, have fallen overnight to its lowest link.      ",
};
static_assert(std::size(location_085) == 3 && rows_are_well_formed(location_085));

constexpr std::string_view location_086[] = {
    " Is this the end of humankind? Or shall we have to burrow under the     ",
    " ground like rabbits and moles, and the other small, helpless animals?  ",
};
static_assert(std::size(location_086) == 2 && rows_are_well_formed(location_086));

// Apostrophes and dots are plain ASCII here. A string view counts bytes, not visible characters,
// and a curly apostrophe takes three bytes in UTF-8, so the first row would measure 74 instead of
// 72 although it looked the same on the screen.
constexpr std::string_view location_087[] = {
    " Half buried under stones and soil lies the curate's body, as stiff as a",
    " statue in a churchyard. You never thought much of the man... and,      ",
    " looking at him now, you find you think little more of him in death.    ",
};
static_assert(std::size(location_087) == 3 && rows_are_well_formed(location_087));

constexpr std::string_view location_088[] = {
    " Your feet are sore and blistered from the long walk, and a heavy       ",
    " weariness begins to settle over you.                                   ",
};
static_assert(std::size(location_088) == 2 && rows_are_well_formed(location_088));

// This begins a thread that runs through location_091, location_093 and location_094 and ends at
// the phonograph in location_096. The source of the music is left open until then, so the scenes
// in between must not name it.
constexpr std::string_view location_089[] = {
    " You can hardly trust your own ears... but somewhere in the distance    ",
    " music is playing, the kind of tune one hears at a lawn party.          ",
};
static_assert(std::size(location_089) == 2 && rows_are_well_formed(location_089));

constexpr std::string_view location_090[] = {
    " Rows of small cottages, built by hand, stand boarded shut along the    ",
    " lane, like the graves of the people who once lived in them.            ",
};
static_assert(std::size(location_090) == 2 && rows_are_well_formed(location_090));

// "Nearer now" only makes sense in relation to location_089, where the music was still somewhere
// in the distance.
constexpr std::string_view location_091[] = {
    " The music is nearer now. You cannot understand why anyone would take   ",
    " the risk of drawing the invaders with such a noise.                    ",
};
static_assert(std::size(location_091) == 2 && rows_are_well_formed(location_091));

constexpr std::string_view location_092[] = {
    " You begin to wonder whether anyone is left alive at all, and then you  ",
    " come upon a heap of bodies, some twenty of them, lying together as     ",
    " though the dead had gathered here for one final celebration.           ",
};
static_assert(std::size(location_092) == 3 && rows_are_well_formed(location_092));

// The second row turns to "I" without quotation marks because it is the player's own thought, in
// the same way as the last row of location_069. The narration around such thoughts stays with
// "you".
constexpr std::string_view location_093[] = {
    " The same tune plays over and over, and you begin to think of stopping. ",
    " Perhaps I could rest here until daybreak and hope to be safe till then.",
};
static_assert(std::size(location_093) == 2 && rows_are_well_formed(location_093));

// The last sentence holds back who is there, since location_095 first brings human voices and
// location_096 the people themselves.
constexpr std::string_view location_094[] = {
    " A soft glow shows where the music is coming from and draws your eye    ",
    " towards it, but who is there you cannot tell from here.                ",
};
static_assert(std::size(location_094) == 2 && rows_are_well_formed(location_094));

constexpr std::string_view location_095[] = {
    " A few paces away stands a white metal garden table, and on it are jugs ",
    " of what looks like lemonade. Voices carry from nearby, and to your     ",
    " great relief they sound human.                                         ",
};
static_assert(std::size(location_095) == 3 && rows_are_well_formed(location_095));

// The longest scene, with ten rows: five for the first paragraph, one blank row, four for the
// second. The blank row is written out as 72 spaces rather than as an empty string, so that it has
// the same width as the rows around it.
constexpr std::string_view location_096[] = {
    " Stepping through a gap in the hedge, you find a garden lit by lanterns.",
    " Two ladies sit at their ease in wicker chairs and break off their talk ",
    " as you arrive. The elder, Mrs. Elphinstone, looks at you with a worried",
    " frown, the younger, Miss Elphinstone, with a smile. Beside them a      ",
    " cylinder phonograph plays a gentle tune, as if nothing had changed.    ",
    "                                                                        ",
    " Miss Elphinstone lifts a jug and offers you a drink. Far off you hear  ",
    " the Martians moving about, slow and heavy, as though even they had     ",
    " resigned themselves to the end. You are tired to the bone, and it would",
    " do you good to take a seat and rest a while.                           ",
};
// The total alone would not notice if the paragraph break moved, as when a row is taken from one
// paragraph and added to the other. The check that follows therefore fixes the break at index 5.
// Lengthening the first paragraph by one row means changing the total to 11 and that index to 6.
static_assert(std::size(location_096) == 10 && rows_are_well_formed(location_096));
// The garden is told in two paragraphs; its sixth row is the empty row between them.
static_assert(location_096[5].find_first_not_of(' ') == std::string_view::npos);

// Both rows form one sentence, and the dots at the join mark a pause inside it. The second row
// therefore begins in lower case and cannot be shown or reused alone.
constexpr std::string_view location_097[] = {
    " How pleasant a world would be with neither life nor death in it... and ",
    " are those who refuse to believe in all this spared by it, you wonder?  ",
};
static_assert(std::size(location_097) == 2 && rows_are_well_formed(location_097));

constexpr std::string_view location_098[] = {
    " A huge Martian machine stands utterly still before you, as though it   ",
    " had fallen asleep on its feet. It towers over the land like an idol of ",
    " some heathen temple, and nothing about it stirs.                       ",
};
static_assert(std::size(location_098) == 3 && rows_are_well_formed(location_098));

// The zero that pads the number to three digits belongs to an identifier, so it has no octal
// meaning. It keeps the names equally long, which lines up the table entries on both sides of 100.
constexpr std::string_view location_099[] = {
    " Out on the open ground you recognise the bare footings of a stone      ",
    " house. Years ago you played here with your friends through the long    ",
    " summer holidays, when the walls still stood.                           ",
};
static_assert(std::size(location_099) == 3 && rows_are_well_formed(location_099));

// The two ladies are those of location_096, and the text relies on the player having met them as
// hosts. Changing their number or their welcome there affects this scene too.
constexpr std::string_view location_100[] = {
    " You wonder whether the two ladies who played host to you will come     ",
    " through this mad world alive... Surely nobody in their right mind would",
    " step outside now and betray a hiding place to the invaders.            ",
};
static_assert(std::size(location_100) == 3 && rows_are_well_formed(location_100));

// The doubt about the direction is voiced here and settled in location_113, where the road does
// run down into London.
constexpr std::string_view location_101[] = {
    " An old footpath starts here and winds away through the grass. You      ",
    " believe it leads to London, the capital, though you cannot be sure that",
    " you have the direction right.                                          ",
};
static_assert(std::size(location_101) == 3 && rows_are_well_formed(location_101));

constexpr std::string_view location_102[] = {
    " Laughter seems to drift towards you on the breeze, unless you are      ",
    " beginning to lose your mind.                                           ",
};
static_assert(std::size(location_102) == 2 && rows_are_well_formed(location_102));

// The fungus appears here for the first time. The text that follows it in location_104,
// location_105, location_126 and location_127 calls it "this fungus" or "the fungus" and takes the
// red colour from here or repeats it.
constexpr std::string_view location_103[] = {
    " Nothing seems to live here but the green grass... until you spot a red ",
    " fungus creeping between the stems at your feet.                        ",
};
static_assert(std::size(location_103) == 2 && rows_are_well_formed(location_103));

// The player's guess that it is mould is only a guess, worded as such, which leaves room for the
// faster growth told in location_105.
constexpr std::string_view location_104[] = {
    " You do not remember ever seeing this fungus before. It looks dirty to  ",
    " you, filthy even, and you take it for a kind of mould that has crept   ",
    " out of some cellar.                                                    ",
};
static_assert(std::size(location_104) == 3 && rows_are_well_formed(location_104));

// The last row holds a single word: a blank, seven characters of text and 64 blanks of padding.
// Shortening the sentence by that much would save the row, and the count would then become 2.
constexpr std::string_view location_105[] = {
    " With every step you take, the fungus spreads further before your very  ",
    " eyes, as though it were reaching out to grasp the whole country for    ",
    " itself.                                                                ",
};
static_assert(std::size(location_105) == 3 && rows_are_well_formed(location_105));

// Here the evening begins that leads to the second sun. The daylight has to go first, because
// location_107, location_109 and location_110 all describe warmth and light that come although the
// sun has set.
constexpr std::string_view location_106[] = {
    " The sun sinks below the hills and the sky turns grey. You have nothing ",
    " to make a light with, so you decide to keep walking until it grows too ",
    " dark to see the path.                                                  ",
};
static_assert(std::size(location_106) == 3 && rows_are_well_formed(location_106));

constexpr std::string_view location_107[] = {
    " Strangely, the air does not grow colder as the dark deepens around you.",
    " If anything, it is getting warmer.                                     ",
};
static_assert(std::size(location_107) == 2 && rows_are_well_formed(location_107));

constexpr std::string_view location_108[] = {
    " You begin to suspect that the invaders are reshaping the very nature of",
    " our world to suit their own ends.                                      ",
};
static_assert(std::size(location_108) == 2 && rows_are_well_formed(location_108));

// The light still rises from the soil at this stage. It becomes a sun in the next scene, so this
// one avoids the word for anything but the real sun, which is gone.
constexpr std::string_view location_109[] = {
    " Although the sun is long gone it keeps getting hotter, and a glaring   ",
    " reddish light rises out of the soil, like a signal fire that the       ",
    " invaders have set up to mark our world as their own.                   ",
};
static_assert(std::size(location_109) == 3 && rows_are_well_formed(location_109));

// This is where the second sun comes into being. Later scenes, among them location_112,
// location_126 and location_127, refer to it as something known, so the term should stay the same
// across them.
constexpr std::string_view location_110[] = {
    " The light swells until it becomes a second sun, an alien sun that      ",
    " drives the night away as though it had never been. Its heat beats down ",
    " so fiercely that the whole world seems to have been cast into hellfire,",
    " and we with it, for whatever sins we have committed.                   ",
};
static_assert(std::size(location_110) == 4 && rows_are_well_formed(location_110));

constexpr std::string_view location_111[] = {
    " You resolve to press on to the capital in the hope that people still   ",
    " hold it, though a part of you fears that civilisation itself has       ",
    " already collapsed.                                                     ",
};
static_assert(std::size(location_111) == 3 && rows_are_well_formed(location_111));

constexpr std::string_view location_112[] = {
    " Plants and creatures alike wither under the new sun. It is as if the   ",
    " natural world were being undone, thread by thread.                     ",
};
static_assert(std::size(location_112) == 2 && rows_are_well_formed(location_112));

// Rows that two scenes print alike, held once so that both show the same text.
constexpr std::string_view road_like_hell_row =
    " the road looks less like the way into a city than the entrance to hell.";
// The row ends in a comma and a blank, in the middle of a sentence that quiet_city_row completes.
// The two are only meaningful together and in this order, after a row that ends its own sentence.
constexpr std::string_view crowded_streets_row =
    " The streets were crammed with people, with carts and cabs and hawkers, ";
// The row begins in lower case as the second half of the sentence in crowded_streets_row, then
// turns from the remembered city to the silent one. These shared rows must be declared above the
// scenes that name them.
constexpr std::string_view quiet_city_row = " and even the rats fought for room. Now the city lies completely quiet. ";

// The third element is a named row, not a literal. It begins in lower case, so the row before it
// has to lead into it, here with "Seen from here,". A change to the shared row changes
// location_115 as well.
constexpr std::string_view location_113[] = {
    " The road twists and turns its way down the hill into London, and below ",
    " you the capital lies spread out under a reddish haze. Seen from here,  ",
    road_like_hell_row,
};
// A named row counts as one element like any literal. Unlike two literals, a literal and a name
// are not joined when the comma between them is missing, so that slip is a syntax error before
// this check is reached.
static_assert(std::size(location_113) == 3 && rows_are_well_formed(location_113));

// From here the narration moves to the first person, and location_116 to location_120 keep it
// wherever they mention the narrator. location_121 goes back to "you". Text moved across those
// borders needs its pronouns changed.
constexpr std::string_view location_114[] = {
    " The streets are covered in shattered stone, and wrecked carriages lie  ",
    " wherever they overturned. I see no movement anywhere, and I have come  ",
    " to believe that there is no one else left alive.                       ",
};
static_assert(std::size(location_114) == 3 && rows_are_well_formed(location_114));

// Two rows of its own lead up to the shared ending. The second closes with the same "Seen from
// here," as in location_113, which the lower-case start of the shared row depends on.
constexpr std::string_view location_115[] = {
    " A red globe hangs low over the rooftops and glowers down on streets    ",
    " that were once busy from morning until late at night. Seen from here,  ",
    road_like_hell_row,
};
static_assert(std::size(location_115) == 3 && rows_are_well_formed(location_115));

// Only the first row is particular to this scene, and it differs from that of location_118 in its
// opening alone. It ends with a full stop because the shared row after it starts a new sentence.
constexpr std::string_view location_116[] = {
    " I walk on along the empty road and think of the capital as it once was.",
    crowded_streets_row,
    quiet_city_row,
};
// The layout check reads the shared rows through this array too, so an edit that broke one of them
// would be reported here and again at location_118.
static_assert(std::size(location_116) == 3 && rows_are_well_formed(location_116));

constexpr std::string_view location_117[] = {
    " Once more I am alone. How I long to come upon a group of survivors, a  ",
    " handful of people who have not yet been carried off. But the road ahead",
    " holds no life at all.                                                  ",
};
static_assert(std::size(location_117) == 3 && rows_are_well_formed(location_117));

// The pair of shared rows is repeated in the same order as in location_116. To let the two scenes
// differ in those rows, give one of them its own literals, since editing the shared rows changes
// both.
constexpr std::string_view location_118[] = {
    " I pass a row of ruined shops and think of the capital as it once was.  ",
    crowded_streets_row,
    quiet_city_row,
};
static_assert(std::size(location_118) == 3 && rows_are_well_formed(location_118));

constexpr std::string_view location_119[] = {
    " Dead horses and wrecked carriages lie strewn about the street, as if an",
    " explosion had torn through it. These outskirts remind me of a medieval ",
    " town struck down by pestilence, its people dead or fled.               ",
};
static_assert(std::size(location_119) == 3 && rows_are_well_formed(location_119));

constexpr std::string_view location_120[] = {
    " The ground is covered with the carcasses of birds and vermin, lying in ",
    " heaps like the fallen on a field of battle. The sight turns my stomach,",
    " and I have to look away.                                               ",
};
static_assert(std::size(location_120) == 3 && rows_are_well_formed(location_120));

// The warm air fits the heat that has been building since location_107, and with this scene the
// narration returns to "you".
constexpr std::string_view location_121[] = {
    " The reek of rotting bodies reaches you on the warm air, and you cover  ",
    " your mouth. You begin to hope that all this is only a nightmare, and   ",
    " that you will soon wake up.                                            ",
};
static_assert(std::size(location_121) == 3 && rows_are_well_formed(location_121));

constexpr std::string_view location_122[] = {
    " You hesitate in the road, unsure whether to press on into the city or  ",
    " to turn back the way you came.                                         ",
};
static_assert(std::size(location_122) == 2 && rows_are_well_formed(location_122));

constexpr std::string_view location_123[] = {
    " The earth here looks burnt, black and cracked, and yet nothing around  ",
    " it shows the slightest trace of fire.                                  ",
};
static_assert(std::size(location_123) == 2 && rows_are_well_formed(location_123));

constexpr std::string_view location_124[] = {
    " A ruined present can only lead to a world without God, you think. How  ",
    " long will it be before you too are wiped out?                          ",
};
static_assert(std::size(location_124) == 2 && rows_are_well_formed(location_124));

constexpr std::string_view location_125[] = {
    " Far off, another of the machines reels through the streets, lurching   ",
    " from side to side like a drunkard on his way home.                     ",
};
static_assert(std::size(location_125) == 2 && rows_are_well_formed(location_125));

constexpr std::string_view location_126[] = {
    " The second sun is scorching, and the red fungus seems to thrive on its ",
    " heat, growing thicker with every hour.                                 ",
};
static_assert(std::size(location_126) == 2 && rows_are_well_formed(location_126));

// This view gathers up two earlier threads, the second sun of location_110 and the fungus first
// seen in location_103. Its table index is 127 - 69 = 58.
constexpr std::string_view location_127[] = {
    " From this dead end you can look out over the countryside beneath the   ",
    " second sun. The red fungus has spread across it like a sheet thrown    ",
    " over a bed, smothering the hedges, the crops and the trees, yet it     ",
    " leaves every paved path untouched, as if it knew the difference.       ",
};
static_assert(std::size(location_127) == 4 && rows_are_well_formed(location_127));

constexpr std::string_view location_128[] = {
    " You stand at the entrance to the capital. The city is now only a hollow",
    " ruin of what it once was.                                              ",
};
static_assert(std::size(location_128) == 2 && rows_are_well_formed(location_128));

constexpr std::string_view location_129[] = {
    " The shop windows along this street are still whole. You could smash a  ",
    " window here and nobody would ever notice.                              ",
};
static_assert(std::size(location_129) == 2 && rows_are_well_formed(location_129));

// What makes the noise is never stated, and the comparison with a demon's horse is the listener's
// own. The neighbouring scenes do not explain it either, so nothing else has to change with it.
constexpr std::string_view location_130[] = {
    " The quiet is suddenly broken by a clatter on the cobbles, like the     ",
    " hoofbeats of some demon riding through the streets. You freeze where   ",
    " you stand and hope that it will pass you by.                           ",
};
static_assert(std::size(location_130) == 3 && rows_are_well_formed(location_130));

constexpr std::string_view location_131[] = {
    " Nothing can be said for certain about the fate of mankind. You cannot  ",
    " tell what waits outside the city, or what waits after death.           ",
};
static_assert(std::size(location_131) == 2 && rows_are_well_formed(location_131));

constexpr std::string_view location_132[] = {
    " Alone with thoughts that will not stop tormenting you, you feel your   ",
    " sanity slowly fading away.                                             ",
};
static_assert(std::size(location_132) == 2 && rows_are_well_formed(location_132));

// The double enters here and is taken up again in location_135, location_136 and location_140 as
// "your double", without a new description.
constexpr std::string_view location_133[] = {
    " A few paces away stands a man who is your very image. You are looking  ",
    " at yourself, at your own double.                                       ",
};
static_assert(std::size(location_133) == 2 && rows_are_well_formed(location_133));

constexpr std::string_view location_134[] = {
    " Is this a dream, or has loneliness driven you out of your mind? You    ",
    " cannot help yourself, and you laugh out loud.                          ",
};
static_assert(std::size(location_134) == 2 && rows_are_well_formed(location_134));

// The sentence takes 66 columns including the leading blank, and six blanks fill the row to 72. A
// longer wording has only those six columns before it needs a second row and a count of 2.
constexpr std::string_view location_135[] = {
    " You walk past your double, and he turns and starts to follow you.      ",
};
static_assert(std::size(location_135) == 1 && rows_are_well_formed(location_135));

constexpr std::string_view location_136[] = {
    " Your double reaches out towards you, as though he had come to help you ",
    " through this hard time.                                                ",
};
static_assert(std::size(location_136) == 2 && rows_are_well_formed(location_136));

// This cry is what "again" in location_139 and "the screams go on" in location_140 refer back to.
// It has no named source here, and location_139 then ascribes the cries to the machines.
constexpr std::string_view location_137[] = {
    " A scream rings out in the distance, so shrill that the glass of the    ",
    " windows shatters and falls into the street.                            ",
};
static_assert(std::size(location_137) == 2 && rows_are_well_formed(location_137));

constexpr std::string_view location_138[] = {
    " Only more deserted streets and empty houses lie around you.            ",
};
static_assert(std::size(location_138) == 1 && rows_are_well_formed(location_138));

constexpr std::string_view location_139[] = {
    " The machines cry out again, and others join in from every side of the  ",
    " city. You wonder whether they mean to flush out any survivors who have ",
    " not yet been collected.                                                ",
};
static_assert(std::size(location_139) == 3 && rows_are_well_formed(location_139));

// One row carries on two threads at once, the cries from location_139 and the double who reached
// out in location_136 and has now come close.
constexpr std::string_view location_140[] = {
    " The screams go on, and now your double is standing right beside you.   ",
};
static_assert(std::size(location_140) == 1 && rows_are_well_formed(location_140));

constexpr std::string_view location_141[] = {
    " Fury seizes you as you struggle to understand what has happened here.  ",
};
static_assert(std::size(location_141) == 1 && rows_are_well_formed(location_141));

// The creature is dying but still alive in this scene, and location_143 reports its death. The
// cause is left as a question, which location_153 raises once more for the halted machines.
constexpr std::string_view location_142[] = {
    " You stop without a sound. Ahead of you a Martian, badly wounded and    ",
    " dying itself, cries out loudly over a fallen one of its kind. What     ",
    " could have killed such a creature, you wonder?                         ",
};
static_assert(std::size(location_142) == 3 && rows_are_well_formed(location_142));

// "The wounded creature" is the one from location_142. "Another machine" keeps a threat in the
// streets, so its death does not read as the end of the danger.
constexpr std::string_view location_143[] = {
    " The wounded creature is dead now, but another machine prowls the       ",
    " streets not far from here.                                             ",
};
static_assert(std::size(location_143) == 2 && rows_are_well_formed(location_143));

constexpr std::string_view location_144[] = {
    " There is nothing here to find and no one to rescue. Since you came into",
    " the city, nobody at all has crossed your path.                         ",
};
static_assert(std::size(location_144) == 2 && rows_are_well_formed(location_144));

// A single machine standing still prepares for location_153, where a whole group has halted. The
// word "seems" leaves it uncertain whether the occupant is dead.
constexpr std::string_view location_145[] = {
    " One of the huge Martian machines stands motionless in the middle of    ",
    " the square. It has not stirred for a long while, and whatever sits     ",
    " inside it seems dead.                                                  ",
};
static_assert(std::size(location_145) == 3 && rows_are_well_formed(location_145));

constexpr std::string_view location_146[] = {
    " A little pond lies here beside the statue of a soldier, and for once   ",
    " you feel calm.                                                         ",
};
static_assert(std::size(location_146) == 2 && rows_are_well_formed(location_146));

constexpr std::string_view location_147[] = {
    " A row of houses stands boarded up against the invaders, and a poster   ",
    " has been stuck to the boards.                                          ",
};
static_assert(std::size(location_147) == 2 && rows_are_well_formed(location_147));

constexpr std::string_view location_148[] = {
    " Dead children lie in the street. You stop for a moment and stand       ",
    " quietly, lost in thought.                                              ",
};
static_assert(std::size(location_148) == 2 && rows_are_well_formed(location_148));

constexpr std::string_view location_149[] = {
    " Every building along the street has been nailed shut. Are people hiding",
    " inside, you wonder, waiting for the invasion to pass?                  ",
};
static_assert(std::size(location_149) == 2 && rows_are_well_formed(location_149));

constexpr std::string_view location_150[] = {
    " You come to a park full of flowers, yet even their fragrance cannot    ",
    " hide the reek of the dead.                                             ",
};
static_assert(std::size(location_150) == 2 && rows_are_well_formed(location_150));

// The first person returns for this one scene, while the scenes on either side address the player
// as "you" or mention no one. Its pronouns do not serve as a pattern for those neighbours.
constexpr std::string_view location_151[] = {
    " I am utterly alone in a city that once bustled with life, and I do not ",
    " dare to go into any of the buildings.                                  ",
};
static_assert(std::size(location_151) == 2 && rows_are_well_formed(location_151));

constexpr std::string_view location_152[] = {
    " Nothing breaks the silence but the groaning of the Martians.           ",
};
static_assert(std::size(location_152) == 1 && rows_are_well_formed(location_152));

// The machines are described as unharmed and halted, with one still walking, so this scene must
// not say that they are all dead. The closing question is left open.
constexpr std::string_view location_153[] = {
    " Worn out, you stand before what looks like a burial ground of the      ",
    " machines. They stand all around you, unharmed and yet halted where they",
    " were, and only one of them still walks about among the others. What can",
    " be holding them back?                                                  ",
};
static_assert(std::size(location_153) == 4 && rows_are_well_formed(location_153));

constexpr std::string_view location_154[] = {
    " The whole story of the invaders, I think, comes down to how they       ",
    " arrived and how they toppled over as easily as playthings.             ",
};
static_assert(std::size(location_154) == 2 && rows_are_well_formed(location_154));

constexpr std::string_view location_155[] = {
    " A weary priest sits alone at the roadside, weeping to himself.         ",
};
static_assert(std::size(location_155) == 1 && rows_are_well_formed(location_155));

// The sentence fills 50 columns, and the other 22 are blanks. A row this short is padded to the
// full width just like the rest, because the width belongs to the row and not to its wording.
constexpr std::string_view location_156[] = {
    " You wonder what this whole war has been good for.                      ",
};
static_assert(std::size(location_156) == 1 && rows_are_well_formed(location_156));

constexpr std::string_view location_157[] = {
    " Everything that died here seems to have died for nothing. Only the     ",
    " outward signs of civilisation are left standing.                       ",
};
static_assert(std::size(location_157) == 2 && rows_are_well_formed(location_157));

constexpr std::string_view location_158[] = {
    " You walk through an empty district of houses, and there is not a single",
    " person to be seen.                                                     ",
};
static_assert(std::size(location_158) == 2 && rows_are_well_formed(location_158));

constexpr std::string_view location_159[] = {
    " Far away, guns seem to be firing. You stand out in the middle of the   ",
    " roadway and listen.                                                    ",
};
static_assert(std::size(location_159) == 2 && rows_are_well_formed(location_159));

// The last scene, at index 160 - 69 = 91. What hangs from the window is not said, so the row ends
// on a suspense that text for a later location would have to resolve.
constexpr std::string_view location_160[] = {
    " Something hangs from an upstairs window of the school ahead, and you   ",
    " can hardly believe your eyes.                                          ",
};
// The table that follows has a fixed length of 92, from 160 - 69 + 1. One entry too many does not
// compile, but a missing one can pass unnoticed if LocationScene can be made from empty braces:
// the later scenes then move up by one and the last entry stays empty. Two swapped entries also
// compile. The checks on the arrays see none of this, so the order in the list has to be kept by
// hand.
static_assert(std::size(location_160) == 2 && rows_are_well_formed(location_160));

} // namespace

// clang-format off
const std::array<LocationScene, 92> scenes_069_160 = {{
    {location_069},
    {location_070},
    {location_071},
    {location_072},
    {location_073},
    {location_074},
    {location_075},
    {location_076},
    {location_077},
    {location_078},
    {location_079},
    {location_080},
    {location_081},
    {location_082},
    {location_083},
    {location_084},
    {location_085},
    {location_086},
    {location_087},
    {location_088},
    {location_089},
    {location_090},
    {location_091},
    {location_092},
    {location_093},
    {location_094},
    {location_095},
    {location_096},
    {location_097},
    {location_098},
    {location_099},
    {location_100},
    {location_101},
    {location_102},
    {location_103},
    {location_104},
    {location_105},
    {location_106},
    {location_107},
    {location_108},
    {location_109},
    {location_110},
    {location_111},
    {location_112},
    {location_113},
    {location_114},
    {location_115},
    {location_116},
    {location_117},
    {location_118},
    {location_119},
    {location_120},
    {location_121},
    {location_122},
    {location_123},
    {location_124},
    {location_125},
    {location_126},
    {location_127},
    {location_128},
    {location_129},
    {location_130},
    {location_131},
    {location_132},
    {location_133},
    {location_134},
    {location_135},
    {location_136},
    {location_137},
    {location_138},
    {location_139},
    {location_140},
    {location_141},
    {location_142},
    {location_143},
    {location_144},
    {location_145},
    {location_146},
    {location_147},
    {location_148},
    {location_149},
    {location_150},
    {location_151},
    {location_152},
    {location_153},
    {location_154},
    {location_155},
    {location_156},
    {location_157},
    {location_158},
    {location_159},
    {location_160},
}};
// clang-format on

} // namespace scenes
