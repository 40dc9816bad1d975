// The mouse protocol: presence, showing and hiding, polling with click detection, confinement.
#pragma once

#include "state/mouse_state.h"

namespace vk {

// Whether a pointing device is there.
bool MousePresent();

// Every call first clears `clicked`; then hides or shows the pointer, polls it, or
// applies the range in pointerX/rangeXMax and pointerY/rangeYMax.
void MouseControl(MouseMode mode);

// Called before drawing where the pointer may be: hides the pointer when it is shown, so
// that a pointer left over the new pixels cannot spoil them when it moves off, and never
// shows it again itself; the next poll shows it.
void HidePointerIfShown();

// Confines the pointer to the board and switches while picking, to the switches otherwise.
void SetPointerRange();

}  // namespace vk
