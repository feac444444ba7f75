// The scenes of locations 1 to 68: from the impact site to the doorstep of
// home, then through the forest and out of it to the artilleryman.
#include <array>
#include <iterator>
#include <string_view>

#include "scenes/item_notices.hpp"
#include "scenes/location_scene.hpp"
#include "scenes/scene_table.hpp"

namespace scenes {
namespace {

// The table at the end of this file keeps spans over these arrays, not copies, so each array needs
// static lifetime, which namespace scope gives it. The text itself sits in the string literals
// that the views point at.
constexpr std::string_view location_001[] = {
    " The blast has only just passed, and you stand outside on the path with ",
    " your ears still ringing. All around you people scream as they are      ",
    " struck down, and the air is thick with the smell of burnt flesh and    ",
    " wood. A moment ago the ground shook so hard that every window and every",
    " wall seemed about to give way. Had I only known in time, I would have  ",
    " moved away into the forest. Now, at least, it seems to be over.        ",
};
// The two checks catch different slips. If the comma between two rows were dropped, the compiler
// would join the literals into one of 144 characters: the count would fall from 6 to 5, and the
// joined row would fail the width test too.
static_assert(std::size(location_001) == 6 && rows_are_well_formed(location_001));

// The first row fills all 72 columns, ending on the last letter of "beneath". No blank is needed
// after it, because the row below opens with its own blank in column 1.
constexpr std::string_view location_002[] = {
    " Columns of smoke climb into a dull grey sky above you, and from beneath",
    " the rubble you hear the faint cries of people trapped there.           ",
};
static_assert(std::size(location_002) == 2 && rows_are_well_formed(location_002));

// The last row shows how padding is measured: its full stop is character 68, so the backward scan
// stops with end at 68, and the four blanks behind it are not tested for doubling.
constexpr std::string_view location_003[] = {
    " The closer you come to the destruction, the stranger it looks. The     ",
    " ground has been torn wide open, as if a bomb had burst here, and the   ",
    " earth is thrown up in ridges all around. You have never seen anything  ",
    " like it. No, I tell myself, no factory of ours could make a thing that ",
    " does this. Whatever did it lies beyond anything people could build.    ",
};
static_assert(std::size(location_003) == 5 && rows_are_well_formed(location_003));

// Two table entries use this array, those of locations 4 and 16, so a change of wording here shows
// in both places.
constexpr std::string_view location_004[] = {
    " Along the path the cries of the crowd grow fainter with every step you ",
    " take, until there is not a sound to be heard anywhere.                 ",
    " No bird sings...no dog barks...not a single cloud hangs in the sky.    ",
    " And yet the air carries the smell of a storm that is on its way.       ",
};
static_assert(std::size(location_004) == 4 && rows_are_well_formed(location_004));

constexpr std::string_view location_005[] = {
    " The silence begins to wear on you. You have walked a long way now,     ",
    " past field after field, and there is not a sound to be heard anywhere. ",
    " Is the country at war, and if so, with whom? And what could have wiped ",
    " out every living thing for miles around you?                           ",
};
// A fifth row would need the 4 raised as well. The shape check alone would accept anything from
// one row to ten, so the count is what notices a row lost or added by accident.
static_assert(std::size(location_005) == 4 && rows_are_well_formed(location_005));

// The table entry gives no second member, so item_notice stays nullptr and print_scene stops after
// the lower rule.
constexpr std::string_view location_006[] = {
    " A soft breeze brushes past you, and it carries a smell that reminds you",
    " of long winter evenings spent by the fireside at home.                 ",
};
static_assert(std::size(location_006) == 2 && rows_are_well_formed(location_006));

constexpr std::string_view location_007[] = {
    " Dark grey smoke fills the sky above me. Somewhere close by I can hear a",
    " factory at work, its engines thumping away as on any other day, though ",
    " surely nobody is working today. Who would be?                          ",
};
static_assert(std::size(location_007) == 3 && rows_are_well_formed(location_007));

// The apostrophe in "child's" is one of the few marks that is_row_mark admits. It has to be the
// plain ASCII one, since the bytes of a curly quote match none of the accepted characters.
constexpr std::string_view location_008[] = {
    " At my feet lies a child's bicycle, stained all over with grey ash.     ",
    " Beside it is a small pile of ash, and as I watch, the wind lifts it a  ",
    " little at a time and blows it away across the path.                    ",
};
static_assert(std::size(location_008) == 3 && rows_are_well_formed(location_008));

// The second row ends with its full stop in column 72. Even one more letter would make it 73
// characters and stop the build, so a longer wording means rewrapping the rows below.
constexpr std::string_view location_009[] = {
    " As I near the smoke stacks I can hear them give off strange metallic   ",
    " noises now and then, like iron being struck somewhere deep underground.",
    " Far off I see a small crowd of people running as fast as they can,     ",
    " fleeing from something, though I can see nothing at all behind them.   ",
};
static_assert(std::size(location_009) == 4 && rows_are_well_formed(location_009));

// Table index 9 pairs these rows with apple_notice. The rows should not mention the apple
// themselves: they print whatever its cell holds, while the notice line below the box changes from
// found to carried.
constexpr std::string_view location_010[] = {
    " The stone path that leads to Winchester, worn smooth by the horses and ",
    " carriages that pass along it every day, and now and then by a wealthy  ",
    " cyclist on his fine machine, ringing his bell as he goes.              ",
};
static_assert(std::size(location_010) == 3 && rows_are_well_formed(location_010));

// Every row has to be 72 characters long so that the text is as wide as the rule of 72 underscores
// that print_scene draws above and below it.
constexpr std::string_view location_011[] = {
    " You are on this journey to learn what has become of the world you knew.",
    " Ideas race through your mind faster than you can follow them. It is a  ",
    " mind that evolution shaped over countless ages of trial and error, and ",
    " yet nothing in all those ages prepared it for a day like this one.     ",
};
static_assert(std::size(location_011) == 4 && rows_are_well_formed(location_011));

constexpr std::string_view location_012[] = {
    " Smells, voices and memories press in on you from every side...and with ",
    " them comes the uneasy sense that someone you cannot see is watching    ",
    " your every move from close by.                                         ",
};
static_assert(std::size(location_012) == 3 && rows_are_well_formed(location_012));

// The hill comes back in locations 15 and 17, which say "the hill" as if it were known, so
// renaming or removing it here means changing those rows as well.
constexpr std::string_view location_013[] = {
    " You stand at the foot of a small hill. You spent many summer days here ",
    " as a child, playing with your friends until the sun went down.         ",
};
static_assert(std::size(location_013) == 2 && rows_are_well_formed(location_013));

constexpr std::string_view location_014[] = {
    " In the distance you hear a faint voice, as if someone were holding a   ",
    " conversation all alone. What has happened here, I wonder? You strain   ",
    " your ears, but the words will not come clear.                          ",
};
static_assert(std::size(location_014) == 3 && rows_are_well_formed(location_014));

// These rows refer back to the voice in location 14. The checks look at shape and not at sense, so
// links between scenes have to be kept by hand.
constexpr std::string_view location_015[] = {
    " You reach the top of the hill, and now you know for certain that the   ",
    " voices you heard were no illusion after all.                           ",
};
static_assert(std::size(location_015) == 2 && rows_are_well_formed(location_015));

// There is no location_016: index 15 of the table holds location_004 again, and these rows follow
// at index 16. Giving 16 its own text means replacing that entry, since adding one would make 69
// initialisers for 68 elements, which does not compile.
constexpr std::string_view location_017[] = {
    " From the foot of the hill you see a clergyman far off in the distance. ",
    " He holds a bible to his chest and walks towards something......        ",
    " What it is, I cannot make out from here...but he seems to know.        ",
};
// The six dots after "something" pass, as blanks are the only character limited to one at a time.
static_assert(std::size(location_017) == 3 && rows_are_well_formed(location_017));

constexpr std::string_view location_018[] = {
    " A strange sound fills your ears, and with it you catch a smell of fresh",
    " earth and of a flour mill. Ahead of you the priest holds his bible out ",
    " before him and talks to himself, as if praying for strength.           ",
};
static_assert(std::size(location_018) == 3 && rows_are_well_formed(location_018));

constexpr std::string_view location_019[] = {
    " Closer now, you can see that the priest is walking alone towards an odd",
    " cylinder that juts out of the earth. It is surely not made by people,  ",
    " and yet he means to make contact with whatever it holds. I stand quite ",
    " still and hold my breath, waiting to see what happens next.            ",
};
static_assert(std::size(location_019) == 4 && rows_are_well_formed(location_019));

// Index 19 adds bible_notice. The rows are constant, so the priest's death reads the same each
// time the scene is printed, whether the bible is still to be found (cell 0) or already carried
// (cell 1).
constexpr std::string_view location_020[] = {
    " You watch the priest stop before the metal cylinder and raise his bible",
    " towards it. He shouts at it, then prays aloud in a trembling voice.    ",
    " Whatever is inside the cylinder takes notice. A bright red beam leaps  ",
    " out, and before your very eyes the priest is wiped from the earth.     ",
};
static_assert(std::size(location_020) == 4 && rows_are_well_formed(location_020));

// The hyphens inside "god-like" and "insect-like" are accepted, because only the last non-blank
// character of a row is tested for one.
constexpr std::string_view location_021[] = {
    " Far off you see an enormous being, nearly god-like, as tall as a church",
    " tower. It walks on long insect-like legs of steel, and it is heading   ",
    " towards a more populated area.                                         ",
};
static_assert(std::size(location_021) == 3 && rows_are_well_formed(location_021));

constexpr std::string_view location_022[] = {
    " The machine from another world strides off at an easy pace. Its body   ",
    " sways high up in the air, far above the tallest trees, and its legs are",
    " so long that it covers miles within minutes. The ground trembles under ",
    " each step, then falls still again once it has gone by.                 ",
};
static_assert(std::size(location_022) == 4 && rows_are_well_formed(location_022));

// The last row holds 21 characters of text and 51 blanks. A short closing row still has to be
// padded by hand, as print_scene passes each row on just as it is stored.
constexpr std::string_view location_023[] = {
    " Its footsteps echo away into silence. All that is left to show it was  ",
    " ever here are the deep dents that its great feet have pressed into the ",
    " soil all around you.                                                   ",
};
static_assert(std::size(location_023) == 3 && rows_are_well_formed(location_023));

// The cobblestone road taken here ends in location 30, whose rows treat it as already known.
constexpr std::string_view location_024[] = {
    " You head for the cobblestone road that leads to the city, hoping to    ",
    " find someone there who can tell you what is going on.                  ",
};
static_assert(std::size(location_024) == 2 && rows_are_well_formed(location_024));

// Rows break where the next word no longer fits. The first one reaches character 64 with "the",
// and a blank plus "screams," would need nine more, making 73, one over the width.
constexpr std::string_view location_025[] = {
    " You can hardly believe what you have just seen. The lights, the        ",
    " screams, a power that makes the living simply vanish. It is like       ",
    " stepping into a nightmare, and I keep waiting to wake up in my own bed.",
    " But the smell of smoke tells you that this is no dream.                ",
};
static_assert(std::size(location_025) == 4 && rows_are_well_formed(location_025));

constexpr std::string_view location_026[] = {
    " You wonder why this is happening here, of all places. What brought such",
    " beasts to this planet? Do they come from somewhere in our own universe,",
    " or could they be our own future selves, come back to claim the past?   ",
};
static_assert(std::size(location_026) == 3 && rows_are_well_formed(location_026));

// Locations 29 and 32 return to this tavern: 29 repeats "boarded-up" and 32 goes inside. A change
// to the building here has to suit both.
constexpr std::string_view location_027[] = {
    " You come upon a boarded-up tavern. On any other day it would be a      ",
    " welcome sight at the end of a long walk, but today its windows are     ",
    " nailed shut and not a light burns inside.                              ",
};
static_assert(std::size(location_027) == 3 && rows_are_well_formed(location_027));

constexpr std::string_view location_028[] = {
    " What will become of humanity after this day? You wonder whether this   ",
    " country is the last that these beings will visit, or only the first of ",
    " many to fall before them.                                              ",
};
static_assert(std::size(location_028) == 3 && rows_are_well_formed(location_028));

// The distance has to be spelled out as "twenty feet", since digits are not among the marks a row
// may hold and "20" would stop the build.
constexpr std::string_view location_029[] = {
    " Being alone with your thoughts feels like a punishment. Every question ",
    " leads only to another question...and none of them has an answer. You   ",
    " stand some twenty feet from the boarded-up tavern, looking at its dark ",
    " windows and wondering whether anyone is hiding inside.                 ",
};
static_assert(std::size(location_029) == 4 && rows_are_well_formed(location_029));

constexpr std::string_view location_030[] = {
    " The cobblestone road you have been following ends here and becomes a   ",
    " dirt trail. A gust of wind plays across the path, bending the long     ",
    " grass on either side of you, and for a moment it is a fine sight.      ",
};
static_assert(std::size(location_030) == 3 && rows_are_well_formed(location_030));

constexpr std::string_view location_031[] = {
    " A strange mist drifts low over the land, curling around your ankles as ",
    " you walk. For a moment you wonder whether it is poisonous, and you hold",
    " your breath until it thins.                                            ",
};
static_assert(std::size(location_031) == 3 && rows_are_well_formed(location_031));

// Index 31 attaches beer_notice, printed under the lower rule. The bottle itself appears only in
// that notice; the rows recall drinks in general, so they still hold once it has been taken.
constexpr std::string_view location_032[] = {
    " You step inside what used to be a charming little tavern. I remember   ",
    " the drinks I enjoyed here after a long day's work, and I would give    ",
    " anything for one of them right now.                                    ",
};
static_assert(std::size(location_032) == 3 && rows_are_well_formed(location_032));

// To set a gap between paragraphs, a row of 72 blanks could be added: the backward scan brings end
// down to 0 and accepts it. An empty string would not pass, as its size is 0.
constexpr std::string_view location_033[] = {
    " For the last time I stand on the doorstep of my home. Nothing holds me ",
    " here any more. I refuse to stay and end up as the last of my kind, put ",
    " on show like an animal in a cage for those things to stare at.         ",
};
static_assert(std::size(location_033) == 3 && rows_are_well_formed(location_033));

// The edge of the forest, the forest itself and the path beyond it.

constexpr std::string_view location_034[] = {
    " You stand at the edge of an unharmed forest. For as long as anyone can ",
    " remember, it has kept the village apart from the world beyond.         ",
};
// static_assert can read the rows because the array is constexpr. Declared merely const, an array
// of string_view would not be usable in a constant expression, and the check would not compile.
static_assert(std::size(location_034) == 2 && rows_are_well_formed(location_034));

constexpr std::string_view location_035[] = {
    " The old forest feels like a border between the world before the        ",
    " invasion and the one after it. To go on is to leave the past behind.   ",
};
static_assert(std::size(location_035) == 2 && rows_are_well_formed(location_035));

constexpr std::string_view location_036[] = {
    " Every tree here stands unbroken. Where did the walking machine go?     ",
    " Nearby stand a few burnt buildings, houses gutted down to the frame.   ",
};
static_assert(std::size(location_036) == 2 && rows_are_well_formed(location_036));

// These rows carry on from the question in location 36, and "the machine" needs that scene's
// wording to be understood.
constexpr std::string_view location_037[] = {
    " You begin to doubt that the machine ever came this way at all. Then you",
    " notice a strange man standing right in front of you, thin and pale. By ",
    " his black coat and collar you take him for a curate.                   ",
};
static_assert(std::size(location_037) == 3 && rows_are_well_formed(location_037));

// The whispering that begins here runs on as "the voices" in locations 39, 40 and 45, so dropping
// it would leave those rows without a source.
constexpr std::string_view location_038[] = {
    " Faint whispering drifts from somewhere far off. Could other survivors  ",
    " be hiding in this forest too, just as you are?                         ",
};
static_assert(std::size(location_038) == 2 && rows_are_well_formed(location_038));

constexpr std::string_view location_039[] = {
    " You push your way through thick undergrowth, the thorns catching at    ",
    " your clothes. The voices grow louder as you go, yet you still cannot   ",
    " make out a single word they say.                                       ",
};
static_assert(std::size(location_039) == 3 && rows_are_well_formed(location_039));

constexpr std::string_view location_040[] = {
    " You look all around you and find nobody at all, and yet the voices     ",
    " swell with every step you take.                                        ",
};
// A failure here stops the build without telling which row is at fault, because
// rows_are_well_formed returns a single false at the first bad one.
static_assert(std::size(location_040) == 2 && rows_are_well_formed(location_040));

constexpr std::string_view location_041[] = {
    " The laughter of a young woman sounds through the trees, light and      ",
    " musical, as though she had not a care in the world.                    ",
};
static_assert(std::size(location_041) == 2 && rows_are_well_formed(location_041));

// The Martian exists here as text alone: the entry at index 41 holds rows and no notice, so
// printing this scene reads no item cell.
constexpr std::string_view location_042[] = {
    " A growing unease takes hold of you. You know that you must get out of  ",
    " this forest before it is too late. Then, quite suddenly...a Martian    ",
    " stands stock-still among the trees not far from you, its metal body    ",
    " gleaming dully in the shade, and it takes no notice of you at all.     ",
};
static_assert(std::size(location_042) == 4 && rows_are_well_formed(location_042));

constexpr std::string_view location_043[] = {
    " Somewhere in the shade a dog barks, and a child calls out to it. I     ",
    " would like to speak up, but I doubt that anyone would listen to me.    ",
};
static_assert(std::size(location_043) == 2 && rows_are_well_formed(location_043));

constexpr std::string_view location_044[] = {
    " Sunlight struggles down through the dense canopy above, and only a few ",
    " thin rays ever reach the ground at your feet.                          ",
};
static_assert(std::size(location_044) == 2 && rows_are_well_formed(location_044));

constexpr std::string_view location_045[] = {
    " There is no one to be seen, and nothing you can find accounts for the  ",
    " voices you have heard so far. Then a voice close by your ear remarks   ",
    " that you do not look at all well.                                      ",
};
static_assert(std::size(location_045) == 3 && rows_are_well_formed(location_045));

// The position in the table, not the name, decides where an array is shown. These rows belong to
// location 46 because their entry is the 46th, at index 45; two swapped entries would compile and
// show the wrong scenes.
constexpr std::string_view location_046[] = {
    " You are bewildered. Everything around you seems to call up earlier     ",
    " times, as if the forest remembered days long gone.                     ",
};
static_assert(std::size(location_046) == 2 && rows_are_well_formed(location_046));

constexpr std::string_view location_047[] = {
    " Suddenly you find yourself standing at a plain white table in the      ",
    " middle of the forest. Whoever owns it is nowhere to be seen.           ",
};
static_assert(std::size(location_047) == 2 && rows_are_well_formed(location_047));

// Index 47 attaches toffee_notice, whose found text says "Resting on the table". The table in
// these rows has to stay for that line to make sense; location 47 shows a white table too but has
// no notice.
constexpr std::string_view location_048[] = {
    " Right beside the white table, a weary old man looks up and greets you  ",
    " with a slow nod. The table is covered with photographs of loved ones   ",
    " long dead, their faces faded by the sun. Behind him and the table lies ",
    " a heap of rubble, all that is left of a house that once stood here.    ",
};
static_assert(std::size(location_048) == 4 && rows_are_well_formed(location_048));

constexpr std::string_view location_049[] = {
    " A deathly smell hangs about this place, and the air turns a little     ",
    " colder around you as you walk.                                         ",
};
static_assert(std::size(location_049) == 2 && rows_are_well_formed(location_049));

constexpr std::string_view location_050[] = {
    " Everything has fallen uncannily quiet. The forest has turned into a    ",
    " bewildering labyrinth, where every path looks the same as the next.    ",
};
static_assert(std::size(location_050) == 2 && rows_are_well_formed(location_050));

// A single row is still stored as an array, because LocationScene takes a span of rows;
// print_scene then runs its loop once and treats this scene like the others.
constexpr std::string_view location_051[] = {
    " You feel watched...by eyes that you cannot see among the trees.        ",
};
static_assert(std::size(location_051) == 1 && rows_are_well_formed(location_051));

constexpr std::string_view location_052[] = {
    " Thin branches sway in the wind overhead...and in front of you stands a ",
    " burnt building, long since overgrown by the forest, with ivy climbing  ",
    " in through its empty windows.                                          ",
};
static_assert(std::size(location_052) == 3 && rows_are_well_formed(location_052));

// "machine-like" fills the first row up to column 72. Split after the hyphen, the row would end in
// "machine-" and be refused, so a compound word has to stay whole on one row.
constexpr std::string_view location_053[] = {
    " Far away, the creatures in their metal bodies let out long machine-like",
    " cries that echo between the trees.                                     ",
};
static_assert(std::size(location_053) == 2 && rows_are_well_formed(location_053));

constexpr std::string_view location_054[] = {
    " This forest may be the last refuge for anyone still hiding from the    ",
    " advancing machines. You are glad of its cover.                         ",
};
static_assert(std::size(location_054) == 2 && rows_are_well_formed(location_054));

constexpr std::string_view location_055[] = {
    " The sun is warm on your face, but the thought of what waits for you    ",
    " outside the forest makes you shiver all the same.                      ",
};
static_assert(std::size(location_055) == 2 && rows_are_well_formed(location_055));

constexpr std::string_view location_056[] = {
    " Anger seethes in you at those creatures...at all the senseless killing ",
    " that goes on beyond these trees.                                       ",
};
static_assert(std::size(location_056) == 2 && rows_are_well_formed(location_056));

constexpr std::string_view location_057[] = {
    " The trees and the traces of the past around you seem to want to keep   ",
    " you here forever. You resolve to leave at once.                        ",
};
static_assert(std::size(location_057) == 2 && rows_are_well_formed(location_057));

constexpr std::string_view location_058[] = {
    " Bells ring out...from somewhere that you cannot place.                 ",
};
static_assert(std::size(location_058) == 1 && rows_are_well_formed(location_058));

// The artilleryman is introduced here, and location 68 brings him back with "once more". If this
// scene lost him, that later line would have nothing to refer to.
constexpr std::string_view location_059[] = {
    " To your relief, a stone path leads you out of this ordeal. On it stands",
    " a lone soldier in uniform, separated from his comrades. By the cannon  ",
    " on his cap badge you know him for an artilleryman.                     ",
};
static_assert(std::size(location_059) == 3 && rows_are_well_formed(location_059));

constexpr std::string_view location_060[] = {
    " A gust of wind brings you the smell of a wood fire, a sure sign that   ",
    " there are people somewhere near.                                       ",
};
static_assert(std::size(location_060) == 2 && rows_are_well_formed(location_060));

constexpr std::string_view location_061[] = {
    " You reflect that a civilisation built on weak foundations was bound to ",
    " meet a stronger foe. Perhaps it would be wise for me to stay put.      ",
};
static_assert(std::size(location_061) == 2 && rows_are_well_formed(location_061));

// Index 61 attaches newspaper_notice, the fifth and last notice in this table. The rows do not
// mention the paper, so nothing in them goes out of date when its cell changes from 0 to 1.
constexpr std::string_view location_062[] = {
    " You wonder what lies past the edge of the forest, and whether anything ",
    " there is still the way you left it.                                    ",
};
static_assert(std::size(location_062) == 2 && rows_are_well_formed(location_062));

constexpr std::string_view location_063[] = {
    " Strange calls carry across the land from miles away, like a parent     ",
    " summoning its young back home.                                         ",
};
static_assert(std::size(location_063) == 2 && rows_are_well_formed(location_063));

constexpr std::string_view location_064[] = {
    " Your thoughts turn to war, and to the ruin it leaves behind.           ",
};
static_assert(std::size(location_064) == 1 && rows_are_well_formed(location_064));

// Hyphens enclose the song's title, since a double quote is not an accepted mark. The closing one
// passes because the row goes on to "tune."; a row that ended on that hyphen would be refused.
constexpr std::string_view location_065[] = {
    " Loud chanting rises in the distance. As it nears you can tell it is    ",
    " singing, the old song -The British Grenadiers-, out of tune.           ",
};
static_assert(std::size(location_065) == 2 && rows_are_well_formed(location_065));

// "The singers" are those heard in location 65, so the two scenes have to be edited together.
constexpr std::string_view location_066[] = {
    " You creep towards the singers, unsure of what to expect, and hoping    ",
    " that if they shoot, they are poor shots.                               ",
};
static_assert(std::size(location_066) == 2 && rows_are_well_formed(location_066));

constexpr std::string_view location_067[] = {
    " You duck low and edge forward, ready to meet whatever comes.           ",
};
static_assert(std::size(location_067) == 1 && rows_are_well_formed(location_067));

// This is index 67, the end of the table; location 69 starts the next one. If an entry were left
// out, those after it would each move up one location, and the last element would get an empty
// span and a null notice without an error, since fewer initialisers than elements are legal.
constexpr std::string_view location_068[] = {
    " The artilleryman stands before you once more, a rifle in his hands and ",
    " a newly lit cigarette between his lips. After so many hours among the  ",
    " trees, you are out of the forest at last.                              ",
};
static_assert(std::size(location_068) == 3 && rows_are_well_formed(location_068));

} // namespace

// clang-format off
const std::array<LocationScene, 68> scenes_001_068 = {{
    {location_001},
    {location_002},
    {location_003},
    {location_004},
    {location_005},
    {location_006},
    {location_007},
    {location_008},
    {location_009},
    {location_010, &apple_notice},
    {location_011},
    {location_012},
    {location_013},
    {location_014},
    {location_015},
    {location_004}, // 16: the same silence falls as on the path at 4
    {location_017},
    {location_018},
    {location_019},
    {location_020, &bible_notice},
    {location_021},
    {location_022},
    {location_023},
    {location_024},
    {location_025},
    {location_026},
    {location_027},
    {location_028},
    {location_029},
    {location_030},
    {location_031},
    {location_032, &beer_notice},
    {location_033},
    {location_034},
    {location_035},
    {location_036},
    {location_037},
    {location_038},
    {location_039},
    {location_040},
    {location_041},
    {location_042},
    {location_043},
    {location_044},
    {location_045},
    {location_046},
    {location_047},
    {location_048, &toffee_notice},
    {location_049},
    {location_050},
    {location_051},
    {location_052},
    {location_053},
    {location_054},
    {location_055},
    {location_056},
    {location_057},
    {location_058},
    {location_059},
    {location_060},
    {location_061},
    {location_062, &newspaper_notice},
    {location_063},
    {location_064},
    {location_065},
    {location_066},
    {location_067},
    {location_068},
}};
// clang-format on

} // namespace scenes
