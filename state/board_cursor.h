// The keyboard's cursor on the board: the number it stands on, what its frame covers, and
// the first digit of a number being typed.
#pragma once

#include <cstdint>

#include "platform/display/display.h"
#include "state/layout.h"

namespace vk {

struct BoardCursor {
  int number = 0;  // 1 to 80; 0 while no arrow key or number has been typed yet
  // The cell as it is under the frame, as an image block, to be put back when the
  // cursor moves on.
  ImageStore under = ImageStore(ImageBlockWords(layout::CellImageSide, layout::CellImageSide));
  int firstDigit = -1;        // a digit typed and waiting for a second, or -1
  float firstDigitAt = 0.0f;  // the clock reading when it was typed
};

}  // namespace vk
