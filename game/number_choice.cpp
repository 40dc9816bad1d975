// The twenty numbers of a game, chosen from the generator state it begins with.
#include "game/number_choice.h"

#include <cmath>

#include "platform/services.h"

namespace vk {

namespace {

// A number from r uniform in [0, 1). The product is formed in double precision: in single
// precision it rounds up to the next whole number for a few values of r (0.2624999881 x 80
// would give number 22 instead of 21).
int NumberOf(float r) {
  return static_cast<int>(std::floor(static_cast<double>(r) * 80.0)) + 1;
}

}  // namespace

TwentyNumbers ChooseTwentyNumbers(std::uint32_t& state) {
  TwentyNumbers numbers{};
  std::array<bool, 81> drawn{};
  for (int& number : numbers) {
    number = NumberOf(RandomFraction(state));
    while (drawn[static_cast<std::size_t>(number)]) number = NumberOf(RandomFraction(state));
    drawn[static_cast<std::size_t>(number)] = true;
  }
  return numbers;
}

}  // namespace vk
