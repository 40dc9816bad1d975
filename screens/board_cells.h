// Putting the cell images of board numbers, as picking, the draw, the settlement and the blinking do.
#pragma once

#include "platform/display/display.h"

namespace vk {

// Puts cell image `image` (the pick mark, a plain number or the drawn marker) at number
// n's cell position.
void PutCellImage(int number, int image, PutAction action);

}  // namespace vk
