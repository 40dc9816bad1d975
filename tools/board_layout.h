// Where the cell images of the 80 numbers go, and the board file that carries it.
#pragma once

#include "tools/asset_file.h"

namespace vk::assets {

constexpr int CellImageSize = 39;  // every cell image is 39 x 39 pixels

struct CellPosition {
  int x, y;
};

// Top-left corner of number n's cell images (n 1 to 80). The board's cells are 40
// pixels apart with a grid line on their right and bottom edges; the image starts one
// pixel in from the cell's top-left corner and ends just before those lines, so no
// put ever touches a grid line, the frame or the divider.
CellPosition CellImagePosition(int number);

// The board file's data: for numbers 1 to 80 in turn, drawn 0, picked 0, x and y, as
// little-endian 16-bit integers.
Bytes BoardFileData();

}  // namespace vk::assets
