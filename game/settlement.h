// Paying a finished game, showing the win and blinking the hits.
#pragma once

namespace vk {

void SettleGame();

// The credits a game with `picks` picks and `hits` hits pays for `bet`, the pay table's
// entry times the bet: one rule for the settlement and the fairness count alike.
int WinFor(int picks, int hits, int bet);

// One tick of the hit blinking.
void BlinkHits();

}  // namespace vk
