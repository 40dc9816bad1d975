// The arrow's shape, row by row.
#include "platform/pointer/pointer_arrow_shape.h"

#include <array>
#include <string_view>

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

}  // namespace vk
