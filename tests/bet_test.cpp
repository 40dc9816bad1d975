// Tests of changing the bet by key and by click: the steps, the wrap at both ends, the display.
#include <gtest/gtest.h>

#include <string>

#include "game/bet_account.h"
#include "game_fixture.h"

namespace vk {
namespace {

using test::GameTest;

class BetTest : public GameTest {};

TEST_F(BetTest, KeysAndButtonsStepTheBetAndWrapAtBothEnds) {
  struct BetCase {
    int bet;
    const char* key;
    int clicked;
    int expected;
  };
  const BetCase cases[] = {
      {4, "+", 0, 1}, {4, "", 1, 1}, {1, "-", 0, 4}, {1, "", 2, 4}, {2, "+", 0, 3},
      {3, "-", 0, 2}, {2, "", 1, 3}, {3, "", 2, 2},  {3, "", 3, 3},  // both buttons: no step
      {2, "", 0, 2},                                                 // neither a key nor a click
  };
  for (const BetCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bet " << c.bet << " key '" << c.key << "' clicked " << c.clicked);
    game.bet = static_cast<std::int16_t>(c.bet);
    frame.keyString = c.key;
    mouse.clicked = static_cast<std::int16_t>(c.clicked);
    DrawShape(584, 400, 599, 431, 13, ShapeKind::FilledBox);  // the display must be redrawn
    ChangeBet();
    EXPECT_EQ(game.bet, c.expected);
    EXPECT_EQ(DigitAt(test::seen::BetUnits), c.expected);
  }
}

// Only the bet display is redrawn.
TEST_F(BetTest, ChangingTheBetLeavesTheOtherDisplays) {
  game.credits = 321;
  game.picks = 7;
  mouse.clicked = 1;
  ChangeBet();
  EXPECT_EQ(DigitAt(test::seen::CreditsUnits), 0);  // still the 200 of the set-up
  EXPECT_EQ(DigitAt(test::seen::PicksUnits), 0);
  EXPECT_EQ(game.bet, 2);
}

}  // namespace
}  // namespace vk
