// Opening the game: the game screen, the first credits, and picking.
#pragma once

namespace vk {

// Called once after the instructions: draws the game screen, buys the first credits
// from the player's balance, shows the displays at a bet of 1 and opens picking.
void SetUpGameScreen();

}  // namespace vk
