// The bottom panel: the labels of the four digit displays and the ball bar's tray.
#pragma once

#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

// The panel put at (0, 400), 640 x 80. HITS and PICKS stand left of their displays at
// x 104, BET and CREDITS left of theirs at x 584; the ball bar (x 140 to 476, y 400 to
// 439) is left colour 0, with the numbers 1 to 20 of the balls under their slots.
std::vector<Word> DrawBottomPanel();

}  // namespace vk::assets
