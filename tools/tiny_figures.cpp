// A 3 x 5 pixel set of figures.
#include "tools/tiny_figures.h"

#include <array>
#include <string>

#include "tools/shape_kit.h"

namespace vk::assets {

namespace {

// Draws whole numbers from a small bitmap, filling one pixel for each set bit and leaving the
// background between them untouched. DrawTinyNumber and TinyNumberWidth both count FigureWidth + 1
// pixels per figure, so a new gap must go into both. Numbers must not be negative, as a minus sign
// would index outside Figures.
constexpr int FigureWidth = 3;
constexpr int FigureHeight = 5;

// Each figure as five rows of three bits, bit 2 the leftmost pixel.
constexpr std::array<std::array<int, FigureHeight>, 10> Figures{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

void DrawFigure(int figure, int x, int y, int colour) {
  for (int row = 0; row < FigureHeight; ++row) {
    for (int column = 0; column < FigureWidth; ++column) {
      // The shift binds tighter than the &, so one bit is tested: a row value of 6, binary 110,
      // fills columns 0 and 1 and skips column 2.
      if (Figures[static_cast<std::size_t>(figure)][static_cast<std::size_t>(row)] >> (2 - column) & 1) {
        Fill(RectAt(x + column, y + row, 1, 1), colour);
      }
    }
  }
}

}  // namespace

void DrawTinyNumber(int number, int x, int y, int colour) {
  for (const char c : std::to_string(number)) {
    DrawFigure(c - '0', x, y, colour);
    x += FigureWidth + 1;
  }
}

int TinyNumberWidth(int number) {
  const int count = static_cast<int>(std::to_string(number).size());
  // The last figure has no gap after it: 80 takes 2 * 4 - 1 = 7 pixels.
  return count * (FigureWidth + 1) - 1;
}

}  // namespace vk::assets
