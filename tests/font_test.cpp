// The character set's promises to the text services and to the reading of text back from screen pixels.
#include "platform/display/font.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vk {
namespace {

constexpr int kFirstPrintable = 32;
constexpr int kLastPrintable = 126;

bool IsBlank(const Glyph& glyph) {
  for (std::uint8_t row : glyph) {
    if (row != 0) return false;
  }
  return true;
}

std::string Describe(int c) {
  std::string text = "byte " + std::to_string(c);
  if (c >= kFirstPrintable && c <= kLastPrintable) text += std::string(" '") + static_cast<char>(c) + "'";
  return text;
}

TEST(FontTest, SpaceIsBlank) {
  EXPECT_TRUE(IsBlank(GlyphFor(' ')));
}

TEST(FontTest, EveryOtherPrintableCharacterLightsAPixel) {
  for (int c = kFirstPrintable + 1; c <= kLastPrintable; ++c) {
    EXPECT_FALSE(IsBlank(GlyphFor(static_cast<unsigned char>(c)))) << Describe(c);
  }
}

// Text is read back by matching bitmaps, so two characters sharing one would be indistinguishable.
TEST(FontTest, PrintableGlyphsAndPlaceholderAreAllDifferent) {
  std::vector<std::pair<std::string, Glyph>> shapes;
  shapes.emplace_back("the placeholder", GlyphFor(0));
  for (int c = kFirstPrintable; c <= kLastPrintable; ++c) {
    shapes.emplace_back(Describe(c), GlyphFor(static_cast<unsigned char>(c)));
  }
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    for (std::size_t j = i + 1; j < shapes.size(); ++j) {
      EXPECT_NE(shapes[i].second, shapes[j].second) << shapes[i].first << " and " << shapes[j].first;
    }
  }
}

TEST(FontTest, EveryNonPrintableByteShowsThePlaceholder) {
  const Glyph& placeholder = GlyphFor(0);
  EXPECT_FALSE(IsBlank(placeholder)) << "a stray byte must stay visible";
  for (int c : {0, 31, 127, 200, 255}) {
    EXPECT_EQ(GlyphFor(static_cast<unsigned char>(c)), placeholder) << Describe(c);
  }
  for (int c = 0; c <= 255; ++c) {
    if (c >= kFirstPrintable && c <= kLastPrintable) continue;
    EXPECT_EQ(GlyphFor(static_cast<unsigned char>(c)), placeholder) << Describe(c);
  }
}

// Row 0 is the top and bit 7 the leftmost pixel: "L" has its stem on the left and its foot at the bottom.
TEST(FontTest, GlyphsAreUprightAndUnmirrored) {
  const Glyph& l = GlyphFor('L');
  int top = 0;
  while (top < GlyphHeight && l[top] == 0) ++top;
  int bottom = GlyphHeight - 1;
  while (bottom > top && l[bottom] == 0) --bottom;
  ASSERT_LT(top, bottom);
  EXPECT_NE(l[top] & 0x80, 0) << "the stem's top is at the left edge";
  EXPECT_EQ(l[top] & 0x0F, 0) << "nothing at the right of the stem's top";
  EXPECT_GT(std::popcount(l[bottom]), std::popcount(l[top])) << "the foot is the widest row";
}

// Characters set side by side or in lines 16 pixels apart must not run into each other: the rightmost
// column stays dark (the underline alone spans the cell so underlines join), as do the top two rows and
// the bottom row.
TEST(FontTest, GlyphsKeepClearOfTheirNeighbours) {
  for (int c = 0; c <= 255; ++c) {
    const Glyph& glyph = GlyphFor(static_cast<unsigned char>(c));
    EXPECT_EQ(glyph[0] | glyph[1] | glyph[GlyphHeight - 1], 0) << Describe(c);
    if (c == '_') continue;
    for (int y = 0; y < GlyphHeight; ++y) {
      EXPECT_EQ(glyph[y] & 0x01, 0) << Describe(c) << " row " << y;
    }
  }
}

}  // namespace
}  // namespace vk
