// The browser version's icons: the desktop icon's art, a hit cell of the board, at the
// sizes a page, a phone's home screen and an installed web app ask for.
#pragma once

#include <string>

#include "tools/pictures.h"

namespace vk::assets {

// Writes favicon.png (48 px), apple-touch-icon.png (180 px), icon-192.png, icon-512.png
// and icon-maskable-512.png (the cell inside the circle a launcher may cut out) into
// `directory`.
void WriteWebIcons(const Pictures& pictures, const std::string& directory);

}  // namespace vk::assets
