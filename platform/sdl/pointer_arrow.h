// The game's own mouse pointer: an arrow drawn over each presented frame.
#pragma once

#include <cstdint>

#include "platform/pointer/pointer_arrow_shape.h"
#include "platform/sdl/frame_conversion.h"

namespace vk {

constexpr std::uint32_t ArrowFillArgb = ArgbPixel(255, 255, 255);
constexpr std::uint32_t ArrowOutlineArgb = ArgbPixel(0, 0, 0);

// Over a frame once it is converted: draws the arrow with its tip on
// screen pixel (x, y), cut off at the screen's edges and to the rows the frame holds.
// Only the presented copy changes; the screen the program draws on never holds the
// pointer.
void DrawArrow(ArgbFrame frame, int x, int y);

// The screen pixels the arrow with its tip at (x, y) may cover.
constexpr PixelArea ArrowArea(int x, int y) {
  return {x, y, x + ArrowWidth, y + ArrowHeight};
}

}  // namespace vk
