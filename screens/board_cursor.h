// The keyboard's cursor on the board: a frame over a number's cell that no other picture
// uses, put back correctly whatever is drawn in the cell under it.
#pragma once

namespace vk {

// Moves the cursor's frame to number n (1 to 80), showing it there first if it was not
// shown: the cell it leaves gets back its own picture.
void PutCursorOn(int number);

// Around every put of number n's cell (PutCellImage) the frame is lifted before the put
// and laid again after it, so that what is put goes onto the cell itself and the frame
// stays on top.
void LiftCursorFrom(int number);
void LayCursorOn(int number);

}  // namespace vk
