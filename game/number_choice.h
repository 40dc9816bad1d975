// The choice of a game's twenty numbers from the generator, apart from their presentation.
#pragma once

#include <array>
#include <cstdint>

#include "state/game_state.h"

namespace vk {

// A game's numbers, 1 to 80, in the order the balls show them.
using TwentyNumbers = std::array<int, BallsPerGame>;

// Called by StartGame with the program's generator state, and by the fairness count with
// every state in turn: the twenty numbers a game draws from `state`, which it leaves where
// the game's draw leaves it. Each ball takes r from the generator and the number
// floor(r x 80) + 1, again while that number is drawn already.
TwentyNumbers ChooseTwentyNumbers(std::uint32_t& state);

}  // namespace vk
