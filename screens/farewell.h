// The farewell screen of cash out.
#pragma once

namespace vk {

// Clears the screen and shows the banner, the player's name and the balance; the texts
// keep the colour last set.
void ShowFarewellScreen();

// Writes the thanks and the prompt below the balance, and waits for a key.
void ThankAndWaitForAKey();

}  // namespace vk
