// Palette expansion of the screen for presenting, two pixels per table lookup.
#include "platform/sdl/frame_conversion.h"

#include <bit>
#include <cstring>

namespace vk {

namespace {

// Two neighbouring pixels at once: for each pair of colour numbers (left in the low
// four bits) the two 32-bit pixels as they lie in memory, left first.
struct PairTable {
  std::uint64_t pairs[ColourCount * ColourCount];

  explicit PairTable(const Palette& palette) {
    const ArgbPalette argb = ToArgb(palette);
    for (int right = 0; right < ColourCount; ++right)
      for (int left = 0; left < ColourCount; ++left) {
        const std::uint64_t first = argb[left], second = argb[right];
        pairs[right << 4 | left] =
            std::endian::native == std::endian::little ? first | second << 32 : first << 32 | second;
      }
  }
};

void ConvertRow(const PairTable& table, const std::uint8_t* source, std::uint32_t* target, int count) {
  int x = 0;
  for (; x + 2 <= count; x += 2) {
    const std::uint64_t pair = table.pairs[(source[x] & 0x0F) | (source[x + 1] & 0x0F) << 4];
    std::memcpy(target + x, &pair, sizeof pair);
  }
  if (x < count) {
    const std::uint64_t pair = table.pairs[source[x] & 0x0F];
    const std::uint32_t left =
        static_cast<std::uint32_t>(std::endian::native == std::endian::little ? pair : pair >> 32);
    target[x] = left;
  }
}

}  // namespace

ArgbPalette ToArgb(const Palette& palette) {
  ArgbPalette argb{};
  for (int i = 0; i < ColourCount; ++i) {
    const Rgb6& c = palette[i];
    argb[i] = ArgbPixel(Level8(c.red), Level8(c.green), Level8(c.blue));
  }
  return argb;
}

void ConvertArea(const Screen& screen, const PixelArea& area, ArgbFrame frame) {
  const PixelArea visible = area.OnScreen();
  if (visible.Empty()) return;
  const PairTable table(screen.palette);
  for (int y = visible.top; y < visible.bottom; ++y)
    ConvertRow(table, screen.pixels.data() + y * ScreenWidth + visible.left, frame.Row(y) + visible.left,
               visible.Width());
}

void ConvertFrame(const Screen& screen, ArgbFrame frame) {
  ConvertArea(screen, WholeScreen, frame);
}

}  // namespace vk
