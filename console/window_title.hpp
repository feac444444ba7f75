// The title of the game's window: the window adapter gives it, and the tools
// that read the window back find the window by it.
#pragma once

namespace console {

inline constexpr char window_title[] = "Untitled";

} // namespace console
