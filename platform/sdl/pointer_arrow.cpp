// The arrow drawn onto a presented frame.
#include "platform/sdl/pointer_arrow.h"

#include "platform/screen.h"

namespace vk {

void DrawArrow(ArgbFrame frame, int x, int y) {
  for (int row = 0; row < ArrowHeight; ++row) {
    const int screenY = y + row;
    // Holds is asked before Row, because a frame may carry only some of the screen's rows.
    if (screenY < 0 || screenY >= ScreenHeight || !frame.Holds(screenY)) continue;
    std::uint32_t* line = frame.Row(screenY);
    for (int column = 0; column < ArrowWidth; ++column) {
      const int screenX = x + column;
      if (screenX < 0 || screenX >= ScreenWidth) continue;
      const ArrowPart part = ArrowPartAt(column, row);
      // Pixels of the arrow's box that belong to no part keep the picture already in the frame.
      if (part != ArrowPart::None) line[screenX] = part == ArrowPart::Fill ? ArrowFillArgb : ArrowOutlineArgb;
    }
  }
}

}  // namespace vk
