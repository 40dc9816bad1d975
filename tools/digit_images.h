// The ten 16 x 32 digit images of the displays and the win amount.
#pragma once

#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

// Digits 0 to 9 as lit seven-segment figures on a dark face that fills the whole
// 16 x 32 place, so a digit put over another leaves nothing of the old one; ten
// 130-word image blocks back to back, digit 0 first.
std::vector<Word> DrawDigitImages();

}  // namespace vk::assets
