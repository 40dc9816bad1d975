// Taking a drawn picture off the screen as an image block.
#pragma once

#include <vector>

#include "platform/display/display.h"
#include "tools/shape_kit.h"

namespace vk::assets {

// Reads `rect` of the screen with GetImage into a store just large enough for it.
std::vector<Word> CaptureImage(const Rect& rect);

}  // namespace vk::assets
