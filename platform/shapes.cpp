// Lines, box outlines and filled boxes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/display.h"
#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

namespace {

std::uint8_t ColourByte(int colour) {
  return static_cast<std::uint8_t>(colour & 15);
}

// The part of the box from (left, top) to (right, bottom), all included, that lies on
// the screen; cut before the edges are made exclusive, so that no edge near the top of
// int overflows.
PixelArea BoxOnScreen(int left, int top, int right, int bottom) {
  const int x0 = std::max(left, 0), y0 = std::max(top, 0);
  const int x1 = std::min(right, ScreenWidth - 1), y1 = std::min(bottom, ScreenHeight - 1);
  if (x0 > x1 || y0 > y1) return {};
  return {x0, y0, x1 + 1, y1 + 1};
}

// Every row of the area in one colour.
void FillArea(const PixelArea& area, int colour) {
  if (area.Empty()) return;
  std::uint8_t* row = Platform().screen.pixels.data() + area.top * ScreenWidth + area.left;
  for (int y = area.top; y < area.bottom; ++y, row += ScreenWidth)
    std::memset(row, ColourByte(colour), static_cast<std::size_t>(area.Width()));
}

// Any slope, one pixel per step, in 64 bits: the differences and the doubled error of
// corners near both ends of int do not fit in int.
void DrawSlantedLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int colour) {
  const std::int64_t dx = std::abs(x2 - x1);
  const std::int64_t dy = -std::abs(y2 - y1);
  const std::int64_t stepX = x1 < x2 ? 1 : -1;
  const std::int64_t stepY = y1 < y2 ? 1 : -1;
  std::int64_t error = dx + dy;
  std::uint8_t* pixels = Platform().screen.pixels.data();
  for (;;) {
    if (x1 >= 0 && x1 < ScreenWidth && y1 >= 0 && y1 < ScreenHeight)
      pixels[y1 * ScreenWidth + x1] = ColourByte(colour);
    if (x1 == x2 && y1 == y2) return;
    const std::int64_t doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

void DrawLine(int x1, int y1, int x2, int y2, int colour) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const PixelArea visible = BoxOnScreen(left, top, right, bottom);
  if (visible.Empty()) return;  // no pixel of it can be on the screen
  // A row or a column is its whole box.
  if (y1 == y2 || x1 == x2) {
    FillArea(visible, colour);
    return;
  }
  DrawSlantedLine(x1, y1, x2, y2, colour);
}

}  // namespace

void DrawShape(int x1, int y1, int x2, int y2, int colour, ShapeKind kind) {
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  switch (kind) {
    case ShapeKind::Line:
      DrawLine(x1, y1, x2, y2, colour);
      break;
    case ShapeKind::Box:
      DrawLine(left, top, right, top, colour);
      DrawLine(left, bottom, right, bottom, colour);
      DrawLine(left, top, left, bottom, colour);
      DrawLine(right, top, right, bottom, colour);
      break;
    case ShapeKind::FilledBox:
      FillArea(BoxOnScreen(left, top, right, bottom), colour);
      break;
    default:
      Stop(IllegalFunctionCall);
  }
  ScreenChanged(BoxOnScreen(left, top, right, bottom));
}

}  // namespace vk
