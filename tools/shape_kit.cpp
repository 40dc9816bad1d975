// Bevelled boxes and discs, built from the display services' lines and boxes.
#include "tools/shape_kit.h"

#include <cmath>

#include "platform/display/display.h"

namespace vk::assets {

void Fill(const Rect& rect, int colour) {
  DrawShape(rect.left, rect.top, rect.right, rect.bottom, colour, ShapeKind::FilledBox);
}

void Outline(const Rect& rect, int colour) {
  DrawShape(rect.left, rect.top, rect.right, rect.bottom, colour, ShapeKind::Box);
}

void Line(int x1, int y1, int x2, int y2, int colour) {
  DrawShape(x1, y1, x2, y2, colour, ShapeKind::Line);
}

void RaisedBox(const Rect& rect, const BevelColours& colours, int depth) {
  Fill(rect, colours.face);
  for (int ring = 0; ring < depth; ++ring) {
    const Rect edge = rect.Inset(ring);
    Line(edge.left, edge.top, edge.right, edge.top, colours.highlight);
    Line(edge.left, edge.top, edge.left, edge.bottom, colours.highlight);
    Line(edge.left + 1, edge.bottom, edge.right, edge.bottom, colours.shadow);
    Line(edge.right, edge.top + 1, edge.right, edge.bottom, colours.shadow);
  }
}

// Each row of the disc takes the pixels whose centres lie within the radius of the
// square's centre, so even and odd diameters are both symmetric.
void Disc(int left, int top, int diameter, int colour) {
  const double radius = diameter / 2.0;
  for (int row = 0; row < diameter; ++row) {
    const double dy = row + 0.5 - radius;
    const double half = std::sqrt(radius * radius - dy * dy);
    const int first = static_cast<int>(std::ceil(radius - half - 0.5));
    const int last = static_cast<int>(std::floor(radius + half - 0.5));
    if (first <= last) Line(left + first, top + row, left + last, top + row, colour);
  }
}

}  // namespace vk::assets
