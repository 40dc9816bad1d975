// The mouse protocol: presence, showing and hiding, polling with click detection, confinement.
#pragma once

#include "input/mouse_state.h"

namespace vk {

// Whether a pointing device is there.
bool MousePresent();

// Every call first clears `clicked`; then hides or shows the pointer, polls it, or
// applies the range in pointerX/rangeXMax and pointerY/rangeYMax.
void MouseControl(MouseMode mode);

// Confines the pointer to the board and switches while picking, to the switches otherwise.
void SetPointerRange();

}  // namespace vk
