// The board file that carries where the cell images of the 80 numbers go.
#pragma once

#include "state/layout.h"
#include "tools/asset_file.h"

namespace vk::assets {

constexpr int CellImageSize = layout::CellImageSide;  // every cell image is square

// The board file's data: for numbers 1 to 80 in turn, drawn 0, picked 0, and the x and y
// of the number's cell images (the layout's CellImageCorner, one pixel in from the
// cell's grid corner, so no put ever touches a grid line, the frame or the divider), as
// little-endian 16-bit integers.
Bytes BoardFileData();

}  // namespace vk::assets
