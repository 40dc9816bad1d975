// Paying a finished game, showing the win and blinking the hits.
#pragma once

namespace vk {

void SettleGame();

// Called by SettleGame, and by the fairness count: the credits a game with `picks` picks
// and `hits` hits pays for `bet`, the pay table's entry times the bet.
int WinFor(int picks, int hits, int bet);

// One tick of the hit blinking.
void BlinkHits();

}  // namespace vk
