// Paying a finished game, showing the win and blinking the hits.
#pragma once

namespace vk {

void SettleGame();

// One tick of the hit blinking.
void BlinkHits();

}  // namespace vk
