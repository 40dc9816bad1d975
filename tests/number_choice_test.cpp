// Tests of the choice of a game's twenty numbers from the generator state it begins with.
#include "game/number_choice.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace vk {
namespace {

std::vector<int> AsInts(const TwentyNumbers& numbers) {
  return {numbers.begin(), numbers.end()};
}

// The draws from the start-up state and from the state that seeding at 43200.00 s gives,
// worked out apart from the game: r = s / 2^24 after each step, n = floor(r x 80) + 1,
// the repeats skipped (the first takes 25 steps, the second 24).
TEST(NumberChoiceTest, TheDrawFromAStateIsFixed) {
  struct DrawCase {
    std::uint32_t state;
    std::vector<int> numbers;
    std::uint32_t stateAfter;
  };
  const DrawCase cases[] = {
      {0x50000, {57, 43, 47, 24, 25, 62, 2, 61, 66, 4, 34, 70, 64, 30, 77, 5, 76, 42, 48, 38}, 7863483},
      {0x58E500, {45, 42, 8, 32, 5, 22, 19, 1, 80, 13, 79, 56, 71, 68, 6, 78, 54, 52, 10, 24}, 4976728},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.state);
    std::uint32_t state = c.state;
    EXPECT_EQ(AsInts(ChooseTwentyNumbers(state)), c.numbers);
    EXPECT_EQ(state, c.stateAfter);
  }
}

// The choice takes the generator's steps on the caller's state, and only there: the same
// state gives the same draw, whatever was drawn before on another state.
TEST(NumberChoiceTest, TheDrawDependsOnTheGivenStateAlone) {
  std::uint32_t first = 123456;
  std::uint32_t other = 654321;
  const TwentyNumbers a = ChooseTwentyNumbers(first);
  ChooseTwentyNumbers(other);
  std::uint32_t again = 123456;
  EXPECT_EQ(ChooseTwentyNumbers(again), a);
  EXPECT_EQ(again, first);
}

// Spread over the whole cycle, every draw is twenty distinct numbers of the board.
TEST(NumberChoiceTest, EveryDrawIsTwentyDistinctNumbersOfTheBoard) {
  for (std::uint32_t start = 0; start < (1u << 24); start += 4099) {
    std::uint32_t state = start;
    const TwentyNumbers numbers = ChooseTwentyNumbers(state);
    const std::set<int> distinct(numbers.begin(), numbers.end());
    ASSERT_EQ(distinct.size(), 20u) << start;
    ASSERT_GE(*distinct.begin(), 1) << start;
    ASSERT_LE(*distinct.rbegin(), 80) << start;
  }
}

}  // namespace
}  // namespace vk
