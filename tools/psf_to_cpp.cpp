// Build-time tool: turns an 8 by 16 PSF console font (version 1 or 2, with its
// unicode table) into the C++ source of console::glyph_rows, one glyph for each
// of the codes 0 to 255 taken as Latin-1.
//
// Usage: psf_to_cpp FONT.psf OUTPUT.cpp
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int wanted_width = 8;
constexpr int wanted_height = 16;
constexpr int code_count = 256;

using Glyph = std::array<std::uint8_t, wanted_height>;

struct Font {
  std::vector<Glyph> glyphs;
  // For each glyph, the single code points the unicode table gives it.
  std::vector<std::vector<std::uint32_t>> code_points;
};

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

std::uint32_t read_le32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
         static_cast<std::uint32_t>(data[at + 2]) << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24;
}

void read_glyphs(const std::vector<std::uint8_t>& data, std::size_t offset, std::size_t count, Font& font) {
  if (data.size() < offset + count * wanted_height) fail("the glyph data is cut short");
  font.glyphs.resize(count);
  for (std::size_t g = 0; g < count; ++g)
    for (std::size_t row = 0; row < wanted_height; ++row)
      font.glyphs[g][row] = data[offset + g * wanted_height + row];
}

// Version 1: 16-bit little-endian entries; 0xFFFE starts the glyph's sequences, 0xFFFF ends its entry.
Font parse_psf1(const std::vector<std::uint8_t>& data) {
  if (data.size() < 4) fail("the header is cut short");
  const std::uint8_t mode = data[2];
  const std::uint8_t height = data[3];
  if (height != wanted_height) fail("glyphs are " + std::to_string(height) + " rows high, not 16");
  const std::size_t count = (mode & 0x01) ? 512 : 256;
  if ((mode & 0x06) == 0) fail("the font has no unicode table, so its glyphs cannot be matched to character codes");
  Font font;
  read_glyphs(data, 4, count, font);
  font.code_points.resize(count);
  std::size_t at = 4 + count * wanted_height;
  for (std::size_t g = 0; g < count; ++g) {
    bool in_sequences = false;
    for (;;) {
      if (at + 2 > data.size()) fail("the unicode table is cut short");
      const std::uint32_t value = data[at] | static_cast<std::uint32_t>(data[at + 1]) << 8;
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE)
        in_sequences = true;
      else if (!in_sequences)
        font.code_points[g].push_back(value);
    }
  }
  return font;
}

// Version 2: UTF-8 entries; the byte 0xFE starts the glyph's sequences, 0xFF ends its entry.
Font parse_psf2(const std::vector<std::uint8_t>& data) {
  if (data.size() < 32) fail("the header is cut short");
  const std::uint32_t header_size = read_le32(data, 8);
  const std::uint32_t flags = read_le32(data, 12);
  const std::uint32_t count = read_le32(data, 16);
  const std::uint32_t glyph_size = read_le32(data, 20);
  const std::uint32_t height = read_le32(data, 24);
  const std::uint32_t width = read_le32(data, 28);
  if (width != wanted_width || height != wanted_height)
    fail("glyphs are " + std::to_string(width) + " by " + std::to_string(height) + " pixels, not 8 by 16");
  if (glyph_size != wanted_height) fail("glyphs take " + std::to_string(glyph_size) + " bytes, not 16");
  if ((flags & 1) == 0) fail("the font has no unicode table, so its glyphs cannot be matched to character codes");
  if (count == 0 || count > 65536) fail("implausible glyph count " + std::to_string(count));
  Font font;
  read_glyphs(data, header_size, count, font);
  font.code_points.resize(count);
  std::size_t at = header_size + static_cast<std::size_t>(count) * wanted_height;
  for (std::size_t g = 0; g < count; ++g) {
    bool in_sequences = false;
    for (;;) {
      if (at >= data.size()) fail("the unicode table is cut short");
      const std::uint8_t lead = data[at];
      if (lead == 0xFF) {
        ++at;
        break;
      }
      if (lead == 0xFE) {
        in_sequences = true;
        ++at;
        continue;
      }
      const int extra = lead < 0x80             ? 0
                        : (lead & 0xE0) == 0xC0 ? 1
                        : (lead & 0xF0) == 0xE0 ? 2
                        : (lead & 0xF8) == 0xF0 ? 3
                                                : -1;
      if (extra < 0 || at + 1 + static_cast<std::size_t>(extra) > data.size()) fail("bad UTF-8 in the unicode table");
      std::uint32_t value = extra == 0 ? lead : lead & (0x3F >> extra);
      for (int i = 1; i <= extra; ++i) {
        const std::uint8_t next = data[at + static_cast<std::size_t>(i)];
        if ((next & 0xC0) != 0x80) fail("bad UTF-8 in the unicode table");
        value = value << 6 | (next & 0x3F);
      }
      at += 1 + static_cast<std::size_t>(extra);
      if (!in_sequences) font.code_points[g].push_back(value);
    }
  }
  return font;
}

Font parse_psf(const std::vector<std::uint8_t>& data) {
  if (data.size() >= 2 && data[0] == 0x36 && data[1] == 0x04) return parse_psf1(data);
  if (data.size() >= 4 && data[0] == 0x72 && data[1] == 0xB5 && data[2] == 0x4A && data[3] == 0x86)
    return parse_psf2(data);
  fail("not a PSF font (no PSF1 or PSF2 magic number)");
}

// A code point the table lists for two glyphs keeps the first.
std::array<std::optional<std::size_t>, code_count> glyph_of_code(const Font& font) {
  std::array<std::optional<std::size_t>, code_count> glyph_of{};
  for (std::size_t g = 0; g < font.code_points.size(); ++g)
    for (const std::uint32_t cp : font.code_points[g])
      if (cp < code_count && !glyph_of[cp]) glyph_of[cp] = g;
  return glyph_of;
}

std::string hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// The game prints only the codes 32 to 126, and screen_grab tells them apart by their pixels alone.
void check_printable(const Font& font, const std::array<std::optional<std::size_t>, code_count>& glyph_of) {
  for (int code = 32; code <= 126; ++code) {
    if (!glyph_of[code]) fail("the font has no glyph for '" + std::string(1, static_cast<char>(code)) + "'");
    for (int other = 32; other < code; ++other)
      if (font.glyphs[*glyph_of[other]] == font.glyphs[*glyph_of[code]])
        fail("'" + std::string(1, static_cast<char>(other)) + "' and '" + std::string(1, static_cast<char>(code)) +
             "' look the same");
  }
}

std::string generate(const Font& font, const std::string& source_name) {
  const auto glyph_of = glyph_of_code(font);
  check_printable(font, glyph_of);
  std::ostringstream out;
  out << "// Generated by psf_to_cpp from " << source_name << "; do not edit.\n"
      << "#include \"console/font.hpp\"\n\n"
      << "namespace console {\nnamespace {\n\n"
      << "constexpr std::array<std::array<std::uint8_t, " << wanted_height << ">, " << code_count << "> glyphs = {{\n";
  for (int code = 0; code < code_count; ++code) {
    const Glyph blank{};
    const Glyph& glyph = glyph_of[code] ? font.glyphs[*glyph_of[code]] : blank;
    out << "    {{";
    for (std::size_t row = 0; row < glyph.size(); ++row)
      out << (row ? ", " : "") << hex(glyph[row], 2);
    out << "}}, // " << hex(static_cast<unsigned>(code), 2);
    if (!glyph_of[code])
      out << " (no glyph)";
    else if (code >= 0x20 && code < 0x7F)
      out << " '" << static_cast<char>(code) << "'";
    out << "\n";
  }
  out << "}};\n\n} // namespace\n\n"
      << "const std::array<std::uint8_t, " << wanted_height
      << ">& glyph_rows(unsigned char code) { return glyphs[code]; }\n\n"
      << "} // namespace console\n";
  return out.str();
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: psf_to_cpp FONT.psf OUTPUT.cpp\n");
    return 2;
  }
  const std::string input_path = argv[1];
  const std::string output_path = argv[2];
  try {
    std::ifstream input(input_path, std::ios::binary);
    if (!input) fail("cannot open it");
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    const std::string source = generate(parse_psf(data), input_path.substr(input_path.find_last_of('/') + 1));
    std::ofstream output(output_path, std::ios::binary | std::ios::trunc);
    output << source;
    output.close();
    if (!output) {
      std::remove(output_path.c_str());
      std::fprintf(stderr, "psf_to_cpp: %s: cannot write it\n", output_path.c_str());
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "psf_to_cpp: %s: %s\n", input_path.c_str(), error.what());
    return 1;
  }
  return 0;
}
