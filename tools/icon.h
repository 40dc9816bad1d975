// The desktop icon: a hit cell of the board, a yellow ball on the drawn number's face.
#pragma once

#include <string>

#include "tools/pictures.h"

namespace vk::assets {

// Draws the icon with the game's own cell images and writes it as a 48 x 48 PNG.
void WriteIcon(const Pictures& pictures, const std::string& path);

}  // namespace vk::assets
