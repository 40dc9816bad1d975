// Picking numbers on the board and erasing the picks.
#pragma once

namespace vk {

// Toggles the pick of the board number in `command` (1 to 80), or erases all picks for
// the erase command; after a game, first clears the last draw and reopens picking.
void TogglePick();

// Unmarks every picked number; beeps when there is none.
void EraseAllPicks();

}  // namespace vk
