// One game's draw of twenty balls, and clearing its marks off the board.
#pragma once

namespace vk {

// Takes the bet, draws twenty numbers at a fixed pace and settles the game.
void StartGame();

// Takes the last draw's marks off the board; needs a draw on the board.
void ClearLastDraw();

}  // namespace vk
