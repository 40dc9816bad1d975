// The 82 board cell images: the pick mark, the numbers 1 to 80 and the drawn marker.
#pragma once

#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

// Image 0 is the pick mark, image n (1 to 80) the plain number n, image 81 the drawn
// marker; all 39 x 39, each a 392-word image block, back to back in that order.
//
// The marker is laid over a number or the pick mark with an Or put, so the colours are
// chosen by their bits. A tile is a white face (colour 1) in a bevel of colours 15 and 8,
// its figures or ball in colour 6, their shadows in colour 8, the ball's glint in colour
// 15. The marker is colour 8 over the face and 0 over the bevel, so under it the face
// turns light blue (1 | 8 = 9), figures and ball turn yellow (6 | 8 = 14), and the
// glint, the shadows and the bevel stay as they are (15 | 8 = 15, 8 | 8 = 8).
std::vector<Word> DrawCellImages();

}  // namespace vk::assets
