// Every object and character command of the game, in the order they are
// walked: the carried items, the scenery, the people met on the way, and the
// commands that end the story.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "interactions/command_rule.hpp"
#include "interactions/rule_table.hpp"

namespace interactions {
namespace {

using enum game::ItemCell;
using enum ResponseStyle;
using enum RuleEnding;

// The carried items, examined.
constexpr std::string_view examine_beer_answer[] = {
    "The bottle's glass is so dark it is almost black. Inside, a honey lager swirls.",
    "The label bears the crest of Hartwell and Sons, brewers of Ipswich since 1821.",
};
// The apple's rule holds a span onto this array, not a copy of the text, so the number of rows
// shown follows from the array itself. That is also why the arrays are constants at namespace
// scope: they have to live as long as the table that points at them. The answer needs apple_held
// to be 1 and asks for no location.
constexpr std::string_view examine_apple_answer[] = {
    "A fresh apple straight off the tree. Wonder if its sour or sweet?",
};
// TAKE TOFFEE sets the cell this rule asks for and EAT TOFFEE clears it, so the text can no longer
// be reached once the bar is eaten.
constexpr std::string_view examine_toffee_answer[] = {
    "A plain bar of toffee, nothing out of the ordinary about it.",
    "Still, it takes me back to the treats I was given as a child.",
};
// No rule in the table puts bible_held back to 0, unlike the cells of the apple, the beer and the
// toffee. As far as these commands go, a bible once taken can be examined from then on, at any
// location.
constexpr std::string_view examine_bible_answer[] = {
    "An old dusty bible from what I can see. It's weathered quite nicely",
};
// EXAMINE NEWSPAPER and READ NEWSPAPER ask for the same cell value, newspaper_held at 1, but
// answer in different styles: this text takes a full page, the one for reading is given in place.
constexpr std::string_view examine_newspaper_answer[] = {
    "The headline reads -Strange Visitors Come To Earth!-",
};

// Scenery of the ruined places.
constexpr std::string_view examine_photos_answer[] = {
    "Photographs of children and families, smiling in happier days.",
    "I wonder whether any of them survived.",
};
// The rule depends on location 92 alone. It checks no item and changes none, so the command can be
// repeated with the same result, which holds for the other scenery rules too.
constexpr std::string_view examine_bodies_answer[] = {
    "I cannot bear to look at them, so many innocent dead.",
    "May they find the rest that was taken from them here.",
};
// The first row is wider than the screen; its column 80 is a blank, so the
// part that wraps onto the second row is a whole word.
constexpr std::string_view examine_rubble_answer[] = {
    "A heap of stone and timber, all that is left of what stood so proudly only days ago.",
    "It stands as a tombstone for everything that mankind ever achieved.",
};
// Two rules point at this one array, at locations 36 and 52. A change of wording shows in both
// places; to let the two differ, one of the rules needs an array of its own.
constexpr std::string_view examine_burnt_buildings_answer[] = {
    "Burnt ruins, blackened to the bone and still smoking in places.",
    "This is all that remains of the world we knew.",
};

// The Martians, seen from afar and dead.
constexpr std::string_view examine_martians_steel_answer[] = {
    "An armoured beast of steel, as if it had been cast whole in a steel mill.",
    "A strange sight, and not one I ever hoped to see.",
};
// EXAMINE MARTIANS is the text of six rules, and the walk runs every rule that matches, so only
// their different location guards keep it to one answer. At 98 this rule matches, while those for
// 20, 42, 145, 192 and 185 do not. A second rule with the same text and location would add its
// answer to this one.
constexpr std::string_view examine_martians_at_98_answer[] = {
    "Long jointed legs, and a body slung between them like a cage.",
    "Anyone with a fear of spiders would be terrified of these machines.",
};
// At 145 both looking and talking have a rule. Looking returns to the story, while TALK TO
// MARTIAN, in the singular, ends it with martian_death.
constexpr std::string_view examine_martians_at_145_answer[] = {
    "Beings like spiders inside bodies of steel, without a single bolt to be seen.",
    "What must they look like underneath, I wonder?",
};
// The first row is exactly 80 characters long and fills the screen from edge to edge. It passes
// because the width check refuses only longer rows; one more character here would stop the build.
constexpr std::string_view examine_martians_at_192_answer[] = {
    "The creatures have halted their advance, and just when they were so close to us.",
    "It is a blessing, surely, but why have they stopped?",
};

// The items taken and used.
constexpr std::string_view take_apple_answer[] = {
    "You have taken the only good apple in sight.",
};
// TAKE BEER and GET BEER are two texts of one rule, so both lead here at 32. The guard wants
// beer_held at 0 and the change sets it to 1, so asking again while the bottle is held no longer
// matches.
constexpr std::string_view take_beer_answer[] = {
    "You can taste the sweet flavor of this marvelous beer.",
};
// The toffee lies at 48, where the photographs and the rubble can be examined as well. Those
// commands have no item guard, so taking the toffee leaves them as they were.
constexpr std::string_view take_toffee_answer[] = {
    "This brings me back to my childhood.",
};
// The rule moves newspaper_held from 0 to 1 at location 62, and no rule in this table moves it
// back, so its own guard turns down a second attempt.
constexpr std::string_view take_newspaper_answer[] = {
    "You have taken the latest issue of the Daily Telegraph.",
};
// The bible is taken at 20, one of the locations where talking to a Martian ends the story, so a
// player has to take it before trying that.
constexpr std::string_view take_bible_answer[] = {
    "I pick up the worn bible. Its brown leather cover is cracked with age.",
    "On the front, in faded gold letters, the title reads -The Holy Bible-.",
};
// Guard and change work as a pair with TAKE APPLE. Taking at 10 moves apple_held from 0 to 1, and
// eating, at any location, moves it from 1 to 0. A second EAT APPLE then finds 0 and does not
// match, while the guard of TAKE APPLE holds again at 10.
constexpr std::string_view eat_apple_answer[] = {
    "That was refreshing. Almost as if I was in another place.",
};
// The guard on 1 together with the change to 0 is what keeps the same bottle from being drunk
// twice. Without the change, the command would match for as long as the game runs.
constexpr std::string_view drink_beer_answer[] = {
    "Wow...I feel as if I can take on the whole Martian army now.",
};
constexpr std::string_view eat_toffee_answer[] = {
    "A chewy reminder from my childhood. Something I am going to miss.",
};
// Reading uses nothing up: the rule has a guard but no cell change, so newspaper_held stays at 1
// and the command keeps working.
constexpr std::string_view read_newspaper_answer[] = {
    "Why would I want to read when I am a witness to history?",
};
// Four rows are the most an in-place answer may have, so this text can't take another one. The
// sentences are broken by hand, one string for each screen row, and a rewording has to keep each
// string within 80 characters.
constexpr std::string_view read_bible_answer[] = {
    "I open the book at a verse that has comforted me more than once before.",
    "Jeremiah, twenty-nine, eleven. The Lord says that He alone knows what He has",
    "in mind for His people, and that He means them well and not ill, so that they",
    "may have something to hope for and a life still waiting ahead of them.",
};

// The people met on the way.
constexpr std::string_view examine_curate_answer[] = {
    "An odd little man, twitching and muttering to himself.",
    "I can tell already that he will be nothing but trouble.",
    "Nobody would ever remember having met him.",
};
// The rule's text is EXAMINE CURATES BODY, written without an apostrophe. It applies at 87, while
// EXAMINE CURATE applies at 37, so the two answers are never open at the same location.
constexpr std::string_view examine_curates_body_answer[] = {
    "The fool is gone, and gone for good.",
    "I am ashamed of it, but what I feel is relief.",
};
// The number in the name is the location the rule asks for. The artilleryman has one pair of
// examine and talk rules at 59 and another at 68, and the names keep the texts of the two meetings
// apart.
constexpr std::string_view examine_artilleryman_at_59_answer[] = {
    "A fool, and the kind who climbs over better men to get ahead.",
    "He would sell his own mother for a stripe on his sleeve.",
    "Still, I must admit that he has his uses.",
};
constexpr std::string_view examine_artilleryman_at_68_answer[] = {
    "So his kind has survived after all. I would never have thought it.",
    "Good for him. The world will need men like that.",
};
constexpr std::string_view examine_mrs_elphinstone_answer[] = {
    "Her white dress is spotless, even now, even here.",
    "How my brother ever came to marry into her family I shall never understand.",
    "Her nerves look close to breaking, poor woman.",
};
// Both ladies are met at 96, so the location can't tell their rules apart and the command text has
// to: MISS ELPHINSTONE leads here, MRS ELPHINSTONE to the answer above.
constexpr std::string_view examine_miss_elphinstone_answer[] = {
    "She is calm, far calmer than I would have thought possible.",
    "The world is falling apart around her, and yet she holds herself together.",
    "It surprises me more than I can say.",
};
// Speech stands between hyphens instead of quotation marks. One speech may run over several rows,
// as here, where it opens in the first row and closes at the end of the third, so rows can't be
// reordered or dropped on their own.
constexpr std::string_view talk_to_curate_answer[] = {
    "The curate grips your arm. -They are no army, and they cannot be fought.",
    "They are ministers, sent down by God Himself to judge us.",
    "Who are we to stand against them?-",
};
constexpr std::string_view talk_to_artilleryman_at_59_answer[] = {
    "The artilleryman grins. -This war is the best thing that ever happened to me.",
    "I have gone up the ranks faster than I ever dreamed I would.",
    "Let them come, as many as they like. The more foes, the higher I climb.-",
};
constexpr std::string_view talk_to_artilleryman_at_68_answer[] = {
    "He laughs. -The army will never surrender, not while I draw breath.",
    "Mark my words, victory is near.-",
};
constexpr std::string_view talk_to_miss_elphinstone_answer[] = {
    "-Stronger armies have always conquered the weak. That is the way of the world,",
    "and it always has been.- She sighs. -It is only a pity when the weak army",
    "turns out to be your own.-",
};
constexpr std::string_view talk_to_mrs_elphinstone_answer[] = {
    "-What will become of us now? Will they put us to work in labour camps,",
    "or will they simply put us all to death?- She wrings her hands and weeps.",
    "-Where is God in all this? Tell me, where is He?-",
};

// Talking to a Martian, the last thing anyone does.
constexpr std::string_view talk_to_martian_at_20_answer[] = {
    "The creature turns slowly towards you.",
    "A low hum rises from somewhere within it, and it bodes no good.",
};
// The rules for talking to a Martian differ in location and text but share the ending
// martian_death. That ending stops the walk, so no later rule in the table is tried after this
// answer.
constexpr std::string_view talk_to_martian_at_42_answer[] = {
    "What did you expect would happen?",
};
constexpr std::string_view talk_to_martian_at_98_answer[] = {
    "A response in the English tongue? If you expected that then you are mad.",
};
constexpr std::string_view talk_to_martian_at_145_answer[] = {
    "It just looks upon you puzzled in a way.",
};
// This is the text of the last of the five deadly conversations. A sixth would also need the
// expected number of martian_death rules raised in the checks at the end of the file.
constexpr std::string_view talk_to_martian_at_192_answer[] = {
    "Confused? The Martian is too.",
};

// The road from the impact site through the forest.
constexpr std::string_view examine_pile_of_ash_answer[] = {
    "What remains of an unknown person. Whatever could have done this?",
};
constexpr std::string_view examine_bicycle_answer[] = {
    "It appears to be burnt to a crisp. It's not even worth taking.",
};
// TAKE ASH is a refusal, not a pick-up: ash has no item cell, and the rule neither guards nor
// changes one. It therefore answers on a full page like the scenery, where the takes that succeed
// answer in place.
constexpr std::string_view take_ash_answer[] = {
    "What would I do with ash? I'm not a ghoul, may I remind you!",
};
constexpr std::string_view take_bicycle_answer[] = {
    "Not even worth it.",
};
constexpr std::string_view eat_ash_answer[] = {
    "Pffft...that was not great in the least.",
};
// Calling out is a command of its own, valid at 19. TALK TO PRIEST has its rule at 155 and gives a
// quite different answer there.
constexpr std::string_view call_out_to_priest_answer[] = {
    "Stop! You shout but its useless. He just keeps walking towards it.",
};
// TALK TO OLD MAN has two rules with very different results, told apart by location alone. At 47
// it shows these two rows and the story goes on; at 201 it shows no rows and ends the game in
// victory.
constexpr std::string_view talk_to_old_man_at_47_answer[] = {
    "-There is no need to leave the forest. It keeps us safe, safe from death.",
    "Why not stay here with me, forever?-",
};
constexpr std::string_view examine_old_man_at_47_answer[] = {
    "He seems to belong to another era altogether.",
    "I would guess he has been alone out here for a very long time.",
};
constexpr std::string_view talk_to_child_answer[] = {
    "A child's voice answers you. -Are you lost? I can help you, if you like.-",
    "Then a cold breeze passes through you, and there is nobody there.",
};
constexpr std::string_view examine_child_answer[] = {
    "You see nothing...nothing at all.",
};
constexpr std::string_view examine_woman_answer[] = {
    "Nothing more then a voice...just a voice...",
};
constexpr std::string_view talk_to_woman_answer[] = {
    "WHat's the point? You recieve no answer.",
};
constexpr std::string_view examine_crater_answer[] = {
    "Amazing, a hole that must be at least a mile deep.",
};
// The photographs can be examined at 48 but not carried. Like the ash, they have no item cell, so
// the command can be repeated and changes nothing.
constexpr std::string_view take_photos_answer[] = {
    "Best not take them. You don't think they'll like that.",
};

// The pond, the garden of the two ladies and the fungus.
constexpr std::string_view read_sign_answer[] = {
    "The sign reads. -Walden's Pond-",
};
// The pond's commands belong to 81, but its sign is read at 80, one location before it.
constexpr std::string_view examine_pond_answer[] = {
    "A bright blue crystal pond, though void of life it looks relaxing.",
};
constexpr std::string_view take_a_dip_answer[] = {
    "You wish you could but that wouldn't be wise at this moment.",
};
constexpr std::string_view relax_answer[] = {
    "You lie down on the soft grass by the water and close your eyes.",
    "For a little while the whole world is forgotten.",
};
constexpr std::string_view take_a_seat_answer[] = {
    "You sit down and rest your aching legs for a while.",
    "Miss Elphinstone asks whether you would care for something to drink.",
};
// Sitting down leaves no trace in the state, and HAVE A DRINK asks only for location 96. The
// lemonade can therefore be had whether or not TAKE A SEAT came first.
constexpr std::string_view have_a_drink_answer[] = {
    "She hands you a glass of home-made lemonade.",
    "It is a little sour, but you enjoy every drop of it.",
};
constexpr std::string_view examine_fungus_answer[] = {
    "A red growth, as fine as thread.",
    "It creeps between the stems of the grass, weaving itself from blade to blade,",
    "like a web that has no end.",
};
// Five rows are the most a full page may show, so this text is at its limit and a sixth row would
// stop the build.
constexpr std::string_view examine_london_answer[] = {
    "London. Once it was the liveliest city in all the world.",
    "I always hoped to grow old here, among its crowds and its noise.",
    "Now its streets stand empty and silent,",
    "and above the rooftops the Martians tower,",
    "keeping watch over what is left.",
};
constexpr std::string_view take_fungus_answer[] = {
    "If I take it, it'll devour me for sure",
};
constexpr std::string_view eat_fungus_answer[] = {
    "Not for allo the tea in China, pal.",
};

// The empty capital.
constexpr std::string_view break_window_answer[] = {
    "You pick up a stone and hurl it at the upper window of a cobbler's shop.",
    "The glass shatters with a crash.",
    "The noise echoes up and down the empty street.",
    "You wait, but nobody comes,",
    "neither human nor creature.",
};
// Locations 133 to 136 each have their own TALK TO SELF rule, so the same command gives a new
// answer at each of the four.
constexpr std::string_view talk_to_self_at_133_answer[] = {
    "Your other self looks at you with pity. -You are all alone, you know that?",
    "Sooner or later those beings will track you down and eat you.-",
};
constexpr std::string_view talk_to_self_at_134_answer[] = {
    "-No one can save you now. Not even God.",
    "But time, perhaps. Time might help.-",
};
constexpr std::string_view talk_to_self_at_135_answer[] = {
    "-It will end soon, I promise you.",
    "And when it does, you will be free.-",
};
constexpr std::string_view talk_to_self_at_136_answer[] = {
    "-Why not give up now and share the priest's fate?-",
    "You might, if you did not fear so much what lies beyond.",
};
constexpr std::string_view listen_to_cries_answer[] = {
    "The cries of the dying creature stir a pity in me that I did not expect.",
    "Had it a family waiting for it somewhere?",
    "Or was it only following orders, like any soldier?",
};
constexpr std::string_view read_poster_answer[] = {
    "THe poster reads - Nothing of value remains, we are already dead!",
};
constexpr std::string_view examine_flowers_answer[] = {
    "The scent of roses drifts up to me.",
    "After all I have been through, it calms me more than I can say.",
};
constexpr std::string_view examine_priest_answer[] = {
    "A priest in rags, filthy from head to foot.",
    "He looks as if he has lived through Hell itself.",
};
// This text also uses all five rows of a full page. It can grow only within its rows, up to 80
// characters in each.
constexpr std::string_view talk_to_priest_answer[] = {
    "-Mankind failed God,- the priest says, his eyes wild.",
    "-We turned away from Him, and so He sent these creatures to punish us.",
    "I saw them take my friends, one after another.",
    "They devoured my flock while I hid and prayed.",
    "This is His judgement, and we have earned it.-",
};

// The battle turned, the road out and the ship.
constexpr std::string_view examine_voice_answer[] = {
    "The voice of a soldier calling out to whoever or whatever?",
};
// This rule is for 161 but stands in the table after one for 170. Table order is not location
// order; it matters only when several rules match the same command, which these two can't do.
constexpr std::string_view examine_school_master_answer[] = {
    "The school master's body sags limp across the sill, his face grey.",
    "I can only hope that none of his pupils ever saw him like this.",
};
constexpr std::string_view talk_to_soldier_at_170_answer[] = {
    "The soldier lowers his rifle. -You're a lucky man to have survived, sir.",
    "The creatures are in retreat now, every last one of them.",
    "We're driving them back, street by street.-",
};
constexpr std::string_view talk_to_soldier_at_179_answer[] = {
    "Hurry, hurry, we have to leave now people.",
};
constexpr std::string_view examine_roadway_answer[] = {
    "A makeshift path of dirt, sand and rocks.",
    "Rough as it is, it is a quick way out of here.",
};
// The rule for 185 stands far from the other EXAMINE MARTIANS rules in the table, which does no
// harm because its location differs from theirs. These Martians are dead, and there is no TALK TO
// MARTIAN rule for this location.
constexpr std::string_view examine_martians_at_185_answer[] = {
    "Several dead Martians lie sprawled along the verges of the road.",
    "Who could have killed beings so far advanced beyond us?",
};
// The old man is examined at 198, but the rule for talking to him that wins the game applies at
// 201, the highest location the game has.
constexpr std::string_view examine_old_man_at_198_answer[] = {
    "The old man is dressed in brown from his hat to his boots.",
    "His pipe is handmade, carved with great care,",
    "and the smoke curling from it smells sweet and fragrant.",
};
constexpr std::string_view examine_boat_answer[] = {
    "A handmade ship, built of the best English wood.",
    "Whoever made her knew their craft.",
};

// The victory ending draws its own screen.
constexpr std::span<const std::string_view> no_answer{};

} // namespace

// clang-format off
constexpr std::array<CommandRule, 86> object_command_rules = {{
    {{"EXAMINE BEER"},                    any_location, CellValue{beer_held, 1},      std::nullopt,
     examine_beer_answer, full_screen, continue_chain},
    {{"EXAMINE APPLE"},                   any_location, CellValue{apple_held, 1},     std::nullopt,
     examine_apple_answer, full_screen, continue_chain},
    {{"EXAMINE TOFFEE"},                  any_location, CellValue{toffee_held, 1},    std::nullopt,
     examine_toffee_answer, full_screen, continue_chain},
    {{"EXAMINE BIBLE"},                   any_location, CellValue{bible_held, 1},     std::nullopt,
     examine_bible_answer, full_screen, continue_chain},
    {{"EXAMINE NEWSPAPER"},               any_location, CellValue{newspaper_held, 1}, std::nullopt,
     examine_newspaper_answer, full_screen, continue_chain},
    {{"EXAMINE PHOTOS"},                  48,           std::nullopt,                 std::nullopt,
     examine_photos_answer, full_screen, continue_chain},
    {{"EXAMINE BODIES"},                  92,           std::nullopt,                 std::nullopt,
     examine_bodies_answer, full_screen, continue_chain},
    {{"EXAMINE RUBBLE"},                  48,           std::nullopt,                 std::nullopt,
     examine_rubble_answer, full_screen, continue_chain},
    {{"EXAMINE BURNT BUILDINGS"},         36,           std::nullopt,                 std::nullopt,
     examine_burnt_buildings_answer, full_screen, continue_chain},
    {{"EXAMINE RUBBLE"},                  72,           std::nullopt,                 std::nullopt,
     examine_rubble_answer, full_screen, continue_chain},
    {{"EXAMINE BURNT BUILDINGS"},         52,           std::nullopt,                 std::nullopt,
     examine_burnt_buildings_answer, full_screen, continue_chain},
    {{"EXAMINE RUBBLE"},                  190,          std::nullopt,                 std::nullopt,
     examine_rubble_answer, full_screen, continue_chain},
    {{"EXAMINE MARTIANS"},                20,           std::nullopt,                 std::nullopt,
     examine_martians_steel_answer, full_screen, continue_chain},
    {{"EXAMINE MARTIANS"},                42,           std::nullopt,                 std::nullopt,
     examine_martians_steel_answer, full_screen, continue_chain},
    {{"EXAMINE MARTIANS"},                98,           std::nullopt,                 std::nullopt,
     examine_martians_at_98_answer, full_screen, continue_chain},
    {{"EXAMINE MARTIANS"},                145,          std::nullopt,                 std::nullopt,
     examine_martians_at_145_answer, full_screen, continue_chain},
    {{"EXAMINE MARTIANS"},                192,          std::nullopt,                 std::nullopt,
     examine_martians_at_192_answer, full_screen, continue_chain},
    {{"TAKE APPLE"},                      10,           CellValue{apple_held, 0},     CellValue{apple_held, 1},
     take_apple_answer, in_place, continue_chain},
    {{"TAKE BEER", "GET BEER"},           32,           CellValue{beer_held, 0},      CellValue{beer_held, 1},
     take_beer_answer, in_place, continue_chain},
    {{"TAKE TOFFEE"},                     48,           CellValue{toffee_held, 0},    CellValue{toffee_held, 1},
     take_toffee_answer, in_place, continue_chain},
    {{"TAKE NEWSPAPER", "GET NEWSPAPER"}, 62,           CellValue{newspaper_held, 0}, CellValue{newspaper_held, 1},
     take_newspaper_answer, in_place, continue_chain},
    {{"TAKE BIBLE", "GET BIBLE"},         20,           CellValue{bible_held, 0},     CellValue{bible_held, 1},
     take_bible_answer, in_place, continue_chain},
    {{"EAT APPLE"},                       any_location, CellValue{apple_held, 1},     CellValue{apple_held, 0},
     eat_apple_answer, in_place, continue_chain},
    {{"DRINK BEER"},                      any_location, CellValue{beer_held, 1},      CellValue{beer_held, 0},
     drink_beer_answer, in_place, continue_chain},
    {{"EAT TOFFEE"},                      any_location, CellValue{toffee_held, 1},    CellValue{toffee_held, 0},
     eat_toffee_answer, in_place, continue_chain},
    {{"READ NEWSPAPER"},                  any_location, CellValue{newspaper_held, 1}, std::nullopt,
     read_newspaper_answer, in_place, continue_chain},
    {{"READ BIBLE"},                      any_location, CellValue{bible_held, 1},     std::nullopt,
     read_bible_answer, in_place, continue_chain},
    {{"EXAMINE CURATE"},                  37,           std::nullopt,                 std::nullopt,
     examine_curate_answer, full_screen, continue_chain},
    {{"EXAMINE CURATES BODY"},            87,           std::nullopt,                 std::nullopt,
     examine_curates_body_answer, full_screen, continue_chain},
    {{"EXAMINE ARTILLERYMAN"},            59,           std::nullopt,                 std::nullopt,
     examine_artilleryman_at_59_answer, full_screen, continue_chain},
    {{"EXAMINE ARTILLERYMAN"},            68,           std::nullopt,                 std::nullopt,
     examine_artilleryman_at_68_answer, full_screen, continue_chain},
    {{"EXAMINE MRS ELPHINSTONE"},         96,           std::nullopt,                 std::nullopt,
     examine_mrs_elphinstone_answer, full_screen, continue_chain},
    {{"EXAMINE MISS ELPHINSTONE"},        96,           std::nullopt,                 std::nullopt,
     examine_miss_elphinstone_answer, full_screen, continue_chain},
    {{"TALK TO CURATE"},                  37,           std::nullopt,                 std::nullopt,
     talk_to_curate_answer, full_screen, continue_chain},
    {{"TALK TO ARTILLERYMAN"},            59,           std::nullopt,                 std::nullopt,
     talk_to_artilleryman_at_59_answer, full_screen, continue_chain},
    {{"TALK TO ARTILLERYMAN"},            68,           std::nullopt,                 std::nullopt,
     talk_to_artilleryman_at_68_answer, full_screen, continue_chain},
    {{"TALK TO MISS ELPHINSTONE"},        96,           std::nullopt,                 std::nullopt,
     talk_to_miss_elphinstone_answer, full_screen, continue_chain},
    {{"TALK TO MRS ELPHINSTONE"},         96,           std::nullopt,                 std::nullopt,
     talk_to_mrs_elphinstone_answer, full_screen, continue_chain},
    {{"TALK TO MARTIAN"},                 20,           std::nullopt,                 std::nullopt,
     talk_to_martian_at_20_answer, in_place, martian_death},
    {{"TALK TO MARTIAN"},                 42,           std::nullopt,                 std::nullopt,
     talk_to_martian_at_42_answer, in_place, martian_death},
    {{"TALK TO MARTIAN"},                 98,           std::nullopt,                 std::nullopt,
     talk_to_martian_at_98_answer, in_place, martian_death},
    {{"TALK TO MARTIAN"},                 145,          std::nullopt,                 std::nullopt,
     talk_to_martian_at_145_answer, in_place, martian_death},
    {{"TALK TO MARTIAN"},                 192,          std::nullopt,                 std::nullopt,
     talk_to_martian_at_192_answer, in_place, martian_death},
    {{"EXAMINE PILE OF ASH"},             8,            std::nullopt,                 std::nullopt,
     examine_pile_of_ash_answer, full_screen, continue_chain},
    {{"EXAMINE BICYCLE"},                 8,            std::nullopt,                 std::nullopt,
     examine_bicycle_answer, full_screen, continue_chain},
    {{"TAKE ASH"},                        8,            std::nullopt,                 std::nullopt,
     take_ash_answer, full_screen, continue_chain},
    {{"TAKE BICYCLE"},                    8,            std::nullopt,                 std::nullopt,
     take_bicycle_answer, full_screen, continue_chain},
    {{"EAT ASH"},                         8,            std::nullopt,                 std::nullopt,
     eat_ash_answer, full_screen, continue_chain},
    {{"CALL OUT TO PRIEST"},              19,           std::nullopt,                 std::nullopt,
     call_out_to_priest_answer, full_screen, continue_chain},
    {{"TALK TO OLD MAN"},                 47,           std::nullopt,                 std::nullopt,
     talk_to_old_man_at_47_answer, full_screen, continue_chain},
    {{"EXAMINE OLD MAN"},                 47,           std::nullopt,                 std::nullopt,
     examine_old_man_at_47_answer, full_screen, continue_chain},
    {{"TALK TO CHILD"},                   43,           std::nullopt,                 std::nullopt,
     talk_to_child_answer, full_screen, continue_chain},
    {{"EXAMINE CHILD"},                   43,           std::nullopt,                 std::nullopt,
     examine_child_answer, full_screen, continue_chain},
    {{"EXAMINE WOMAN"},                   41,           std::nullopt,                 std::nullopt,
     examine_woman_answer, full_screen, continue_chain},
    {{"TALK TO WOMAN"},                   41,           std::nullopt,                 std::nullopt,
     talk_to_woman_answer, full_screen, continue_chain},
    {{"EXAMINE CRATER"},                  20,           std::nullopt,                 std::nullopt,
     examine_crater_answer, full_screen, continue_chain},
    {{"TAKE PHOTOS"},                     48,           std::nullopt,                 std::nullopt,
     take_photos_answer, full_screen, continue_chain},
    {{"READ SIGN"},                       80,           std::nullopt,                 std::nullopt,
     read_sign_answer, full_screen, continue_chain},
    {{"EXAMINE POND"},                    81,           std::nullopt,                 std::nullopt,
     examine_pond_answer, full_screen, continue_chain},
    {{"TAKE A DIP"},                      81,           std::nullopt,                 std::nullopt,
     take_a_dip_answer, full_screen, continue_chain},
    {{"RELAX"},                           81,           std::nullopt,                 std::nullopt,
     relax_answer, full_screen, continue_chain},
    {{"TAKE A SEAT"},                     96,           std::nullopt,                 std::nullopt,
     take_a_seat_answer, full_screen, continue_chain},
    {{"HAVE A DRINK"},                    96,           std::nullopt,                 std::nullopt,
     have_a_drink_answer, full_screen, continue_chain},
    {{"EXAMINE FUNGUS"},                  103,          std::nullopt,                 std::nullopt,
     examine_fungus_answer, full_screen, continue_chain},
    {{"EXAMINE LONDON"},                  113,          std::nullopt,                 std::nullopt,
     examine_london_answer, full_screen, continue_chain},
    {{"TAKE FUNGUS"},                     103,          std::nullopt,                 std::nullopt,
     take_fungus_answer, full_screen, continue_chain},
    {{"EAT FUNGUS"},                      103,          std::nullopt,                 std::nullopt,
     eat_fungus_answer, full_screen, continue_chain},
    {{"BREAK WINDOW"},                    129,          std::nullopt,                 std::nullopt,
     break_window_answer, full_screen, continue_chain},
    {{"TALK TO SELF"},                    133,          std::nullopt,                 std::nullopt,
     talk_to_self_at_133_answer, full_screen, continue_chain},
    {{"TALK TO SELF"},                    134,          std::nullopt,                 std::nullopt,
     talk_to_self_at_134_answer, full_screen, continue_chain},
    {{"TALK TO SELF"},                    135,          std::nullopt,                 std::nullopt,
     talk_to_self_at_135_answer, full_screen, continue_chain},
    {{"TALK TO SELF"},                    136,          std::nullopt,                 std::nullopt,
     talk_to_self_at_136_answer, full_screen, continue_chain},
    {{"LISTEN TO CRIES"},                 142,          std::nullopt,                 std::nullopt,
     listen_to_cries_answer, full_screen, continue_chain},
    {{"READ POSTER"},                     147,          std::nullopt,                 std::nullopt,
     read_poster_answer, full_screen, continue_chain},
    {{"EXAMINE FLOWERS"},                 150,          std::nullopt,                 std::nullopt,
     examine_flowers_answer, full_screen, continue_chain},
    {{"EXAMINE PRIEST"},                  155,          std::nullopt,                 std::nullopt,
     examine_priest_answer, full_screen, continue_chain},
    {{"TALK TO PRIEST"},                  155,          std::nullopt,                 std::nullopt,
     talk_to_priest_answer, full_screen, continue_chain},
    {{"EXAMINE VOICE"},                   170,          std::nullopt,                 std::nullopt,
     examine_voice_answer, full_screen, continue_chain},
    {{"EXAMINE SCHOOL MASTER"},           161,          std::nullopt,                 std::nullopt,
     examine_school_master_answer, full_screen, continue_chain},
    {{"TALK TO SOLDIER"},                 170,          std::nullopt,                 std::nullopt,
     talk_to_soldier_at_170_answer, full_screen, continue_chain},
    {{"TALK TO SOLDIER"},                 179,          std::nullopt,                 std::nullopt,
     talk_to_soldier_at_179_answer, full_screen, continue_chain},
    {{"EXAMINE ROADWAY"},                 184,          std::nullopt,                 std::nullopt,
     examine_roadway_answer, full_screen, continue_chain},
    {{"EXAMINE MARTIANS"},                185,          std::nullopt,                 std::nullopt,
     examine_martians_at_185_answer, full_screen, continue_chain},
    {{"EXAMINE OLD MAN"},                 198,          std::nullopt,                 std::nullopt,
     examine_old_man_at_198_answer, full_screen, continue_chain},
    {{"EXAMINE BOAT"},                    198,          std::nullopt,                 std::nullopt,
     examine_boat_answer, full_screen, continue_chain},
    {{"TALK TO OLD MAN"},                 201,          std::nullopt,                 std::nullopt,
     no_answer, in_place, victory},
}};
// clang-format on

namespace {

// Width of a screen row in characters. The check below compares with greater than, so a row of 80
// passes and one of 81 does not.
constexpr std::size_t screen_width = 80;

// Counts the rules of one style by adding 1 for a match and 0 otherwise. This and the functions
// below it come after the table because they are evaluated while compiling and need its finished
// contents. They serve only the assertions at the end, so a mistake in the table stops the build
// and costs nothing while the game runs.
constexpr std::size_t count_style(ResponseStyle style) {
  std::size_t count = 0;
  for (const CommandRule& rule : object_command_rules)
    count += rule.response_style == style ? 1 : 0;
  return count;
}

// Does for endings what count_style does for styles. Each rule has exactly one ending, so the
// counts for the three endings add up to the size of the table: 80, 5 and 1 make 86.
constexpr std::size_t count_ending(RuleEnding ending) {
  std::size_t count = 0;
  for (const CommandRule& rule : object_command_rules)
    count += rule.ending == ending ? 1 : 0;
  return count;
}

// A full page shows one to five rows, an in-place answer none to four.
constexpr bool row_counts_fit_their_style() {
  // Each rule is judged by its own style, and the first one out of range settles the result. The
  // failed assertion doesn't name the rule, so look first at the entry changed last.
  for (const CommandRule& rule : object_command_rules) {
    // The size of the span is the length of the array the rule points at, or 0 for no_answer.
    const std::size_t rows = rule.answer_rows.size();
    // The lower bound matters as much as the upper one, since it refuses a full page with nothing
    // on it. One row and five rows pass, none and six fail.
    if (rule.response_style == full_screen && (rows < 1 || rows > 5)) return false;
    // There is no lower bound here because the victory rule answers in place with no rows at all.
    // The longest in-place answer, the one for READ BIBLE, has four and just passes.
    if (rule.response_style == in_place && rows > 4) return false;
  }
  return true;
}

// Only the rubble's first row is allowed past the screen edge.
constexpr bool rows_fit_the_screen() {
  // The exception is made by address, not by wording: a row may be too wide only if it is the very
  // element examine_rubble_answer[0]. Both loops must therefore go by reference, because a copied
  // row would have another address and the rubble would fail. The three rubble rules share that
  // array, so the one exception covers all of them. An equally long row in another array is
  // refused. A rule without rows passes, as the inner loop has nothing to visit.
  for (const CommandRule& rule : object_command_rules)
    for (const std::string_view& row : rule.answer_rows)
      if (row.size() > screen_width && &row != &examine_rubble_answer[0]) return false;
  return true;
}

// A rule that ends the story must not use a full page. The demand goes one way only: an in-place
// rule may well let the story go on, as EAT APPLE does.
constexpr bool endings_answer_in_place() {
  // For a rule that continues the chain the first test is already false, so its style is not
  // looked at. Only the five deaths and the victory are held to in_place.
  for (const CommandRule& rule : object_command_rules)
    if (rule.ending != continue_chain && rule.response_style != in_place) return false;
  return true;
}

// The two numbers add up to the 86 entries of the table. A new rule needs the array size and one
// of these numbers raised, while moving a rule from one style to the other raises one number and
// lowers the other.
static_assert(count_style(full_screen) == 70 && count_style(in_place) == 16);
// Adding or removing an ordinary rule changes the first number. The other two guard the ways the
// story can end, so an ending set on the wrong rule is noticed at once.
static_assert(count_ending(continue_chain) == 80 && count_ending(martian_death) == 5 && count_ending(victory) == 1);
// This also catches a rule removed without lowering the array size. The slot left over at the end
// is filled with zero values, which read as full_screen with no rows, and a full page needs at
// least one. The style count alone could miss it: if the removed rule was a full_screen one, the
// empty slot keeps the total at 70.
static_assert(row_counts_fit_their_style());
// The length of the wide rubble row is fixed because its wrap depends on it: 80 columns fill the
// first row and the remaining 4 characters, the word "ago." with its full stop, go onto the next.
// Only the length is checked here, so whoever rewords the row has to keep the blank at column 80.
static_assert(rows_fit_the_screen() && examine_rubble_answer[0].size() == 84);
// Giving a Martian conversation or the victory rule the full_screen style stops the build here,
// even if the numbers in the style count are adjusted to match.
static_assert(endings_answer_in_place());

} // namespace

} // namespace interactions
