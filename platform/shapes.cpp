// Lines, box outlines and filled boxes.
#include <algorithm>
#include <cstdlib>

#include "platform/display.h"
#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

namespace {

void DrawLine(int x1, int y1, int x2, int y2, int colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    PlotPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const int doubled = 2 * error;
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

void FillBox(int left, int top, int right, int bottom, int colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) PlotPixel(x, y, colour);
  }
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
      FillBox(left, top, right, bottom, colour);
      break;
    default:
      Stop(IllegalFunctionCall);
  }
  ScreenChanged();
}

}  // namespace vk
