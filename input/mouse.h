// The mouse protocol: presence, showing and hiding, polling with click detection, confinement.
#pragma once

#include <cstdint>
#include <optional>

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

// While a press has a deadline and has not yet been found held too long for a click, the
// clock reading (in hundredths) at which a poll finds it held too long: a wait for input
// must end then, so that the press is marked before its release is seen.
std::optional<std::int64_t> HoldDeadline();

// Confines the pointer to the board and switches while picking, to the switches otherwise.
void SetPointerRange();

}  // namespace vk
