// The preview sheet: a PNG of every picture, for looking at while drawing them.
#pragma once

#include <string>

#include "tools/pictures.h"

namespace vk::assets {

// Writes a 640 x 960 PNG: the mock game screen above the catalogue screen.
void WritePreviewSheet(const Pictures& pictures, const std::string& path);

}  // namespace vk::assets
