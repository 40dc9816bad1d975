// The screens of the preview sheet: the pictures at work, and all of them on show.
#pragma once

#include <span>
#include <vector>

#include "tools/pictures.h"

namespace vk::assets {

// Puts a picture into one of the game's stores as loading its data file would.
void Store(const ImageStore& picture, ImageStore& store);

// A game screen just after a won game, drawn with the game's DrawBoardFrame,
// RefreshDisplays and ShowMessage: picks, misses and hits on the board (some hits in
// each blink phase), the ball bar, the displays and message image 2 with its win.
// Resets the program's state and fills its picture stores.
void DrawGameScreenPreview(const Pictures& built);

// The statistics screen, drawn by the game's own code, of a player with a few hundred
// games counted: figures in every column, crosses in the rows never hit.
// Resets the program's state and fills the banner and switch stores.
void DrawStatisticsPreview(const Pictures& built);

// Every picture on its own: banner, both messages, the digits, each look of a cell
// side by side, all 82 cell images and the statistics switch.
void DrawCataloguePreview(const Pictures& pictures);

}  // namespace vk::assets
