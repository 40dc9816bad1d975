// The arrow's shape and its drawing onto a presented frame.
#include "platform/sdl/pointer_arrow.h"

#include <array>
#include <string_view>

#include "platform/screen.h"

namespace vk {

namespace {

// '#' fill, 'X' outline. The tip is the top-left pixel, the point the pointer reports.
constexpr std::array<std::string_view, ArrowHeight> ArrowRows = {
    "X..........",  //
    "XX.........",  //
    "X#X........",  //
    "X##X.......",  //
    "X###X......",  //
    "X####X.....",  //
    "X#####X....",  //
    "X######X...",  //
    "X#######X..",  //
    "X########X.",  //
    "X#####XXXXX",  //
    "X##X##X....",  //
    "X#X.X##X...",  //
    "XX..X##X...",  //
    "X....X##X..",  //
    ".....XXXX..",  //
};

}  // namespace

ArrowPart ArrowPartAt(int column, int row) {
  if (column < 0 || column >= ArrowWidth || row < 0 || row >= ArrowHeight) return ArrowPart::None;
  switch (ArrowRows[row][column]) {
    case '#':
      return ArrowPart::Fill;
    case 'X':
      return ArrowPart::Outline;
    default:
      return ArrowPart::None;
  }
}

void DrawArrow(ArgbFrame frame, int x, int y) {
  for (int row = 0; row < ArrowHeight; ++row) {
    const int screenY = y + row;
    if (screenY < 0 || screenY >= ScreenHeight) continue;
    std::uint32_t* line = frame.Row(screenY);
    for (int column = 0; column < ArrowWidth; ++column) {
      const int screenX = x + column;
      if (screenX < 0 || screenX >= ScreenWidth) continue;
      const ArrowPart part = ArrowPartAt(column, row);
      if (part != ArrowPart::None) line[screenX] = part == ArrowPart::Fill ? ArrowFillArgb : ArrowOutlineArgb;
    }
  }
}

}  // namespace vk
