// Rectangles, bevelled boxes and discs drawn with the display services.
#pragma once

namespace vk::assets {

// A rectangle of screen pixels, both corners included.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  Rect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
  Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

// A rectangle of the given size with its top-left corner at (x, y).
constexpr Rect RectAt(int x, int y, int width, int height) {
  return {x, y, x + width - 1, y + height - 1};
}

void Fill(const Rect& rect, int colour);
void Outline(const Rect& rect, int colour);
void Line(int x1, int y1, int x2, int y2, int colour);

// The colours of a raised box: the rings of its edge lit on the top and left, shaded on
// the bottom and right, around the face.
struct BevelColours {
  int highlight;
  int shadow;
  int face;
};

// Fills `rect` as a raised box whose bevel is `depth` pixels wide.
void RaisedBox(const Rect& rect, const BevelColours& colours, int depth);

// Fills the disc that just fits the square of side `diameter` at (left, top).
void Disc(int left, int top, int diameter, int colour);

}  // namespace vk::assets
