// Lines, box outlines and filled boxes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/display/display.h"
#include "platform/display/pixel_rows.h"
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

// Sixteen pixels of one colour, stored as one.
struct Sixteen {
  PixelOctet low, high;
};

// Each of `rows` rows of `width` pixels from `row` on as whole stores of `bytes`, the
// last of a row ending at its end (overlapping the one before it when the width is no
// multiple of its size): a row of up to twice its size takes two stores.
template <typename Bytes>
void FillRows(std::uint8_t* row, int width, int rows, const Bytes& bytes) {
  constexpr int Size = sizeof bytes;
  const int last = width - Size;
  for (int r = 0; r < rows; ++r, row += ScreenWidth) {
    for (int at = 0; at < last; at += Size) std::memcpy(row + at, &bytes, Size);
    std::memcpy(row + last, &bytes, Size);
  }
}

// Every row of the area in one colour. The boxes the game fills most are narrow (a
// ball's slot is 15 pixels wide, 48 high), where a fill by the library or by a string
// store spends longer setting up than storing: the rows are written with stores of 16
// pixels, or of 8, 4 or 1 for narrower ones, as a row copy is.
void FillArea(const PixelArea& area, int colour) {
  if (area.Empty()) return;
  std::uint8_t* row = Platform().screen.pixels.data() + area.top * ScreenWidth + area.left;
  const int width = area.Width(), rows = area.Height();
  const PixelOctet octet = SpreadBits[0xFF] * ColourByte(colour);
  if (width >= 16) {
    FillRows(row, width, rows, Sixteen{octet, octet});
  } else if (width >= 8) {
    FillRows(row, width, rows, octet);
  } else if (width >= 4) {
    FillRows(row, width, rows, static_cast<std::uint32_t>(octet));
  } else {
    FillRows(row, width, rows, static_cast<std::uint8_t>(octet));
  }
}

// Wide enough for twice the product of two differences of ints.
__extension__ using WideInt = __int128;

// A slanted line takes one step along its major axis per pixel, from 0 to `major` steps;
// after k steps its minor coordinate has moved floor((2 minor k + major) / (2 major)),
// exactly the pixels of the midpoint (Bresenham) walk between the corners. Worked out
// per step rather than walked, only the steps on the screen are visited: a line with
// corners near both ends of int costs no more than one across the screen, and nothing
// overflows.
void DrawSlantedLine(int x1, int y1, int x2, int y2, int colour) {
  const std::int64_t dx = std::abs(std::int64_t{x2} - x1), dy = std::abs(std::int64_t{y2} - y1);
  const bool alongX = dx >= dy;
  const std::int64_t major = alongX ? dx : dy, minor = alongX ? dy : dx;
  const std::int64_t majorStart = alongX ? x1 : y1, minorStart = alongX ? y1 : x1;
  const int majorStep = (alongX ? x1 < x2 : y1 < y2) ? 1 : -1;
  const int minorStep = (alongX ? y1 < y2 : x1 < x2) ? 1 : -1;
  const std::int64_t majorLast = (alongX ? ScreenWidth : ScreenHeight) - 1;
  // The steps whose major coordinate lies on the screen.
  const std::int64_t firstStep =
      std::max<std::int64_t>(0, majorStep > 0 ? -majorStart : majorStart - majorLast);
  const std::int64_t lastStep = std::min(major, majorStep > 0 ? majorLast - majorStart : majorStart);
  std::uint8_t* pixels = Platform().screen.pixels.data();
  for (std::int64_t step = firstStep; step <= lastStep; ++step) {
    const auto moved = static_cast<std::int64_t>((2 * WideInt{minor} * step + major) / (2 * WideInt{major}));
    const std::int64_t a = majorStart + majorStep * step, b = minorStart + minorStep * moved;
    const std::int64_t x = alongX ? a : b, y = alongX ? b : a;
    if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
      pixels[y * ScreenWidth + x] = ColourByte(colour);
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
