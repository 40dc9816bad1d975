// Expands the screen's colour numbers into 32-bit pixels through its palette.
#pragma once

#include <array>
#include <cstdint>

#include "platform/screen.h"

namespace vk {

// One opaque 0xAARRGGBB pixel per palette attribute, each 6-bit level widened by Level8.
using ArgbPalette = std::array<std::uint32_t, ColourCount>;

ArgbPalette ToArgb(const Palette& palette);

constexpr std::uint32_t ArgbPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return 0xFF000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
}

// A 640 x 480 picture of 0xAARRGGBB pixels whose rows lie `pitchPixels` apart, or a band
// of its rows from `top` up to (not including) `bottom`, which `pixels` then starts with.
// Whatever draws on a frame draws only on the rows it holds.
struct ArgbFrame {
  std::uint32_t* pixels = nullptr;
  int pitchPixels = ScreenWidth;
  int top = 0;
  int bottom = ScreenHeight;

  bool Holds(int y) const { return y >= top && y < bottom; }
  std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y - top) * pitchPixels; }
};

// For a whole-window present: fills the whole frame from the
// screen's pixels as its current palette colours them, so a palette change recolours
// everything already drawn.
void ConvertFrame(const Screen& screen, ArgbFrame frame);

// The same for one area of the screen only (cut to the screen); the rest of the frame
// keeps what it holds.
void ConvertArea(const Screen& screen, const PixelArea& area, ArgbFrame frame);

// The way ConvertArea takes on processors without a byte shuffle: two pixels per lookup.
void ConvertAreaByPairs(const Screen& screen, const PixelArea& area, ArgbFrame frame);

}  // namespace vk
