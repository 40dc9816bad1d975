// Putting the cell images of Board numbers, as the draw, the settlement and the blinking do.
#pragma once

#include "platform/display.h"

namespace vk {

// Puts cell image `image` (the pick mark, a plain number or the drawn marker) at number
// n's cell position.
void PutCellImage(int number, int image, PutAction action);

// Hides the pointer when it is shown, before cells under it are redrawn: a pointer left
// over a cell would spoil the new image when it moves off. The next poll of the main loop
// shows it again.
void HidePointerIfShown();

}  // namespace vk
