// The board's frame, grid and divider as the game screen draws them, for the preview.
#pragma once

namespace vk::assets {

// Draws the bevelled frame (x 0 to 415, y 32 to 387), the grid lines and the divider.
void DrawBoardFrame();

}  // namespace vk::assets
