// The console's 8 by 16 font, compiled into the program from a PSF font file
// at build time (cmake/font.cmake).
#pragma once

#include <array>
#include <cstdint>

namespace console {

inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 16;

// The 16 pixel rows of the glyph of a character code (codes 0-255 taken as Latin-1), top row first, bit 7 the
// leftmost pixel. A code whose character the font has no glyph for (the control codes, for one) gets an all-blank
// glyph.
const std::array<std::uint8_t, 16>& glyph_rows(unsigned char code);

} // namespace console
