// The screen of colour numbers, its standard palette and single-pixel access.
#include "platform/screen.h"

#include <algorithm>

#include "platform/platform_state.h"

namespace vk {

PixelArea Screen::TakeChangedArea(std::uint64_t shownVersion) const {
  // Copied before the reset, because the area is mutable and the next change must start a fresh
  // one.
  PixelArea taken = changedArea_;
  changedArea_ = PixelArea{};
  if (taken.Empty() && version != shownVersion) taken = WholeScreen;
  return taken;
}

Palette StandardPalette() {
  Palette palette{};
  for (int attribute = 0; attribute < ColourCount; ++attribute) {
    // Bit 3 lifts all three levels by 21. Attribute 12 (binary 1100) has only the red bit besides,
    // giving red 42 + 21 = 63 and green and blue 21.
    const int intensity = (attribute & 8) ? 21 : 0;
    auto level = [&](int bit) {
      return static_cast<std::uint8_t>(((attribute >> bit) & 1) * 42 + intensity);
    };
    palette[attribute] = Rgb6{level(2), level(1), level(0)};
  }
  palette[6].green = 21;  // brown rather than dark yellow
  return palette;
}

Screen& CurrentScreen() {
  return Platform().screen;
}

TextState& CurrentText() {
  return Platform().text;
}

void ScreenChanged() {
  Platform().screen.MarkAllChanged();
}

void ScreenChanged(const PixelArea& area) {
  Platform().screen.MarkChanged(area);
}

void PlotPixel(int x, int y, int colour) {
  if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
  // The mask keeps the number a valid palette index, so 17 is stored as 1. Neither version nor
  // changed area moves here; the caller marks the change with ScreenChanged.
  Platform().screen.pixels[y * ScreenWidth + x] = static_cast<std::uint8_t>(colour & 15);
}

}  // namespace vk
