// The desktop icons: a hit cell of the board, a yellow ball on the drawn number's face.
#pragma once

#include <string>

#include "tools/pictures.h"

namespace vk::assets {

// The sizes the desktop icons are installed at, in pixels.
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

// Draws the icons with the game's own cell images and writes them into `directory` as
// vask-keno-SIZE.png, one for each of IconSizes.
void WriteIcons(const Pictures& pictures, const std::string& directory);

}  // namespace vk::assets
