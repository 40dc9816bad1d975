// The 8 x 16 character set drawn by the text services and read back by the headless text dump.
#pragma once

#include <array>
#include <cstdint>

namespace vk {

constexpr int GlyphWidth = 8;
constexpr int GlyphHeight = 16;

// One glyph: 16 rows from the top, bit 7 of each row is the leftmost pixel.
using Glyph = std::array<std::uint8_t, GlyphHeight>;

// The glyph shown for byte c: its own shape for printable ASCII (32 to 126),
// one plain placeholder shape for every other byte.
const Glyph& GlyphFor(unsigned char c);

}  // namespace vk
