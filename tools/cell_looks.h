// The looks a board cell takes in the game, put from the cell images as the game puts them.
#pragma once

#include "tools/pictures.h"

namespace vk::assets {

enum class CellLook {
  Plain,        // image n
  Picked,       // image 0
  Drawn,        // image n, then the marker with Or
  Hit,          // image 0, then the marker with Or
  BlinkNumber,  // a blinking hit: the marker, then image n with Or
  BlinkPick,    // the other blink phase: the marker, then image 0 with Or
};

// Puts number n's cell in the given look with its top-left corner at (x, y).
void PutCell(const Pictures& pictures, int number, CellLook look, int x, int y);

}  // namespace vk::assets
