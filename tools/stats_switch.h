// The reset switch of the statistics screen.
#pragma once

#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

// The switch put at (16, 416): a 64 x 44 picture (706 words) holding a red RESET
// button over x 17 to 64, y 418 to 455, centred on the reset area x 21 to 60, y 421 to 452.
std::vector<Word> DrawStatsSwitch();

}  // namespace vk::assets
