// The choice of a game's twenty numbers from the generator, apart from their presentation.
#pragma once

#include <array>
#include <cstdint>

#include "state/game_state.h"

namespace vk {

// A game's numbers, 1 to 80, in the order the balls show them.
using TwentyNumbers = std::array<int, BallsPerGame>;

// The twenty numbers a game draws from the generator's `state`, which it leaves where the
// game's draw leaves it: the game draws from its own state with it, and the fairness
// count from every state in turn, so that the count is of the game's very draws. Each ball takes r from the
// generator and the number floor(r x 80) + 1, again while that number is drawn already.
TwentyNumbers ChooseTwentyNumbers(std::uint32_t& state);

}  // namespace vk
