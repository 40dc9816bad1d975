// The instructions screen: once at start-up, and again on the game screen when asked for.
#pragma once

namespace vk {

void ShowInstructions();

// Called on the game screen when the player asks for help: the instructions over the game
// screen until a key or a click, which give the game screen back exactly as it was.
void ShowInstructionsAgain();

}  // namespace vk
