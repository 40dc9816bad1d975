// The switch panel right of the board: six switches and the keys that do the same.
#pragma once

#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

// The panel put at (480, 32): 160 x 356, down to the board's bottom edge at y 387.
// Each switch lies exactly over its click band (x 485 to 547, 40 rows from y 37 on,
// every 60 rows), top to bottom PAYOFF, STATS, CASH OUT, BET, ERASE and START, with
// its key on a keycap beside it in x 550 to 639.
std::vector<Word> DrawSwitchPanel();

}  // namespace vk::assets
