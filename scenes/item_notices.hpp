// The five notices that stand below the scene box where an item lies.
#pragma once

#include "scenes/location_scene.hpp"

namespace scenes {

// While the item's cell is 0 its location shows the first text, and while it is 1 the second, as
// print_scene decides. Scenes keep a pointer to the notice, so it has to be an object with static
// lifetime, as it is here.
inline constexpr ItemNotice apple_notice{game::ItemCell::apple_held, "You find an apple resting on the ground.",
                                         "You take the apple and wonder if you should eat it now or later?"};
inline constexpr ItemNotice bible_notice{game::ItemCell::bible_held,
                                         "From the corner of your eye, you see what appears to be a bible.",
                                         "You decide its for the best that you take it with you."};
// The "!" would be refused in a scene row, and so would the missing leading blank; notices do not
// go through those checks.
inline constexpr ItemNotice beer_notice{game::ItemCell::beer_held,
                                        "You can't believe what you see! A finely crafted bottle of beer.",
                                        "Now this is going to make the trek more enjoyable."};
inline constexpr ItemNotice toffee_notice{game::ItemCell::toffee_held,
                                          "Resting on the table, a bar of finely crafted toffee.",
                                          "This is worth more then money in my opinion."};
inline constexpr ItemNotice newspaper_notice{game::ItemCell::newspaper_held,
                                             "A neatly folded newspaper, maybe read by one person at least.",
                                             "Something to pass the time with. Wouldn't hurt in the least."};

} // namespace scenes
