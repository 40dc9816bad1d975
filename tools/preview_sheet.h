// The preview sheet: a PNG of every picture, for looking at while drawing them.
#pragma once

#include <string>

#include "tools/pictures.h"

namespace vk::assets {

// Writes a PNG of the preview's screens one above the other: the game screen after a
// won game, then the catalogue of every picture (640 x 960 in all).
void WritePreviewSheet(const Pictures& pictures, const std::string& path);

}  // namespace vk::assets
