// The game screen and the pay-table screen, pixel for pixel, against their golden pictures.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "scenario.h"
#include "tests/support/golden.h"

namespace vk {
namespace {

using test::ClickNumber;
using test::MatchesGoldenScreen;
using test::ToTheGameScreen;

class GoldenScreensTest : public test::ScenarioTest {};

TEST_F(GoldenScreensTest, GameScreenAfterSetUp) {
  Run(ToTheGameScreen);
  EXPECT_TRUE(MatchesGoldenScreen(CurrentScreen(), "game_screen.png"));
}

// Picks in both blocks, at the board's corners and beside the divider; ten of them so
// that the picks display shows both its places.
TEST_F(GoldenScreensTest, GameScreenWithTenPicks) {
  std::string clicks;
  for (const int n : {1, 10, 31, 40, 41, 50, 71, 80, 35, 46}) clicks += ClickNumber(n);
  Run(ToTheGameScreen + clicks + "wait 0.1\n");
  EXPECT_TRUE(MatchesGoldenScreen(CurrentScreen(), "game_screen_ten_picks.png"));
}

TEST_F(GoldenScreensTest, PayTableScreen) {
  Run(ToTheGameScreen + "key Ins\nwait 0.5\n");
  EXPECT_TRUE(MatchesGoldenScreen(CurrentScreen(), "pay_table.png"));
}

}  // namespace
}  // namespace vk
