// Palette expansion of the screen for presenting.
#include "platform/sdl/frame_conversion.h"

namespace vk {

ArgbPalette ToArgb(const Palette& palette) {
  ArgbPalette argb{};
  for (int i = 0; i < ColourCount; ++i) {
    const Rgb6& c = palette[i];
    argb[i] = ArgbPixel(Level8(c.red), Level8(c.green), Level8(c.blue));
  }
  return argb;
}

void ConvertFrame(const Screen& screen, ArgbFrame frame) {
  // A plain local table whose address never escapes: the compiler then knows the pixel
  // writes cannot change it and keeps the lookups cheap (three times faster at -O3).
  std::uint32_t table[ColourCount];
  const ArgbPalette argb = ToArgb(screen.palette);
  for (int i = 0; i < ColourCount; ++i) table[i] = argb[i];
  const std::uint8_t* source = screen.pixels.data();
  for (int y = 0; y < ScreenHeight; ++y) {
    std::uint32_t* row = frame.Row(y);
    for (int x = 0; x < ScreenWidth; ++x) row[x] = table[source[x] & 0x0F];
    source += ScreenWidth;
  }
}

}  // namespace vk
