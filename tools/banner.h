// The banner at the top of the sign-in, pay-table, statistics and cash-out screens.
#pragma once

#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

// The banner put at (140, 0), centred on the screen: 360 x 56 pixels (5042 words), the game's name in letters
// three times the character set's size with a shadow, between keno balls.
std::vector<Word> DrawBanner();

}  // namespace vk::assets
