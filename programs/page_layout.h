// Where the page finds the screen's size and the places on it that it answers a finger
// at, in the words of the game's own layout, so the page's script holds none of them.
#pragma once

#include <string>

namespace vk {

// A JSON object of screen pixels: the screen's size; the board's click cells (the
// whole board, the pitch, the upper block's last row of pixels, the lower block's first,
// and the y each block's rows are counted from); the switch panel a finger may press
// anywhere on, the switches' bands and the middle of their column.
std::string PageLayoutJson();

}  // namespace vk
