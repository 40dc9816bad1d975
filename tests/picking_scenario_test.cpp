// Whole-program runs of picking: clicking numbers, the pick limit, unpicking, erasing, confinement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "scenario.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {
namespace {

using test::CellShows;
using test::ClickNumber;
using test::ClickNumbers;
using test::PickedNumbers;
using test::ScenarioResult;
using test::ScenarioTest;
using test::ShowsDigit;
using test::ToTheGameScreen;

// The middle of number n's click cell on the screen.
int CellMiddleX(int n) {
  return layout::ClickCell(n).x1 + layout::CellPitch / 2;
}
int CellMiddleY(int n) {
  return layout::ClickCell(n).y1 + layout::CellPitch / 2;
}

// The middle of the erase switch.
const std::string ClickErase =
    "click " + std::to_string((layout::SwitchColumnLow + layout::SwitchColumnHigh) / 2) + " " +
    std::to_string((layout::EraseBand.low + layout::EraseBand.high) / 2) + "\n";

const std::vector<int> TenNumbers = {1, 12, 23, 34, 45, 56, 67, 78, 9, 80};

bool PicksTensBlank() {
  const layout::Point tens = test::seen::PicksTens;
  for (int y = tens.y; y < tens.y + layout::DigitHeight; ++y) {
    for (int x = tens.x; x < tens.x + layout::DigitWidth; ++x) {
      if (CurrentScreen().At(x, y) != layout::BackgroundColour) return false;
    }
  }
  return true;
}

std::vector<std::uint8_t> ScreenPixels() {
  return {CurrentScreen().pixels.begin(), CurrentScreen().pixels.end()};
}

class PickingScenarioTest : public ScenarioTest {};

TEST_F(PickingScenarioTest, TenPicksShowTenAndAnEleventhOnlyBeeps) {
  const ScenarioResult ten = Run(ToTheGameScreen + ClickNumbers(TenNumbers));
  EXPECT_EQ(ten.Count("beep"), 0);
  EXPECT_EQ(game.picks, 10);
  for (const int n : TenNumbers) EXPECT_TRUE(CellShows(n, PickMarkImage)) << "number " << n;
  EXPECT_TRUE(ShowsDigit(test::seen::PicksTens, 1));
  EXPECT_TRUE(ShowsDigit(test::seen::PicksUnits, 0));
  const std::vector<std::uint8_t> tenScreen = ScreenPixels();

  const ScenarioResult eleven = Run(ToTheGameScreen + ClickNumbers(TenNumbers) + ClickNumber(50));
  EXPECT_EQ(eleven.Count("beep"), 1);
  EXPECT_EQ(game.picks, 10);
  EXPECT_EQ(board[50].picked, 0);
  EXPECT_EQ(ScreenPixels(), tenScreen);
}

TEST_F(PickingScenarioTest, UnpickingFromTenBlanksTheTensPlace) {
  const ScenarioResult result = Run(ToTheGameScreen + ClickNumbers(TenNumbers) + ClickNumber(34));
  EXPECT_EQ(result.Count("beep"), 0);
  EXPECT_EQ(game.picks, 9);
  EXPECT_EQ(board[34].picked, 0);
  EXPECT_TRUE(CellShows(34, 34));
  EXPECT_TRUE(PicksTensBlank());
  EXPECT_TRUE(ShowsDigit(test::seen::PicksUnits, 9));
}

TEST_F(PickingScenarioTest, TogglingANumberTwiceRestoresTheScreen) {
  Run(ToTheGameScreen + ClickNumbers({5, 6}));
  const std::vector<std::uint8_t> before = ScreenPixels();
  Run(ToTheGameScreen + ClickNumbers({5, 6, 77, 77}));
  EXPECT_EQ(ScreenPixels(), before);
  EXPECT_EQ(PickedNumbers(), (std::vector<int>{5, 6}));
}

// Which presses on a number pick it. The click value does not matter to the board, but a
// press that was never a click must not pick.
TEST_F(PickingScenarioTest, PressesThatPickANumber) {
  const std::string at = std::to_string(CellMiddleX(44)) + " " + std::to_string(CellMiddleY(44));
  const std::vector<std::pair<std::string, int>> cases = {
      {ClickNumber(44, "left"), 1},
      {ClickNumber(44, "right"), 1},
      {ClickNumber(44, "both"), 1},
      {ClickNumber(44, "middle"), 0},
      {"move " + at + "\ndown left\nwait 0.5\nup\n", 1},
      {"move " + at + "\ndown left\nwait 0.8\nup\n", 0},  // held past the limit
  };
  for (const auto& [press, picked] : cases) {
    SCOPED_TRACE(press);
    Run(ToTheGameScreen + press + "wait 0.1\n");
    EXPECT_EQ(board[44].picked, picked);
    EXPECT_EQ(game.picks, picked);
  }
}

TEST_F(PickingScenarioTest, EraseUnmarksEveryPick) {
  for (const std::string& erase : {ClickErase, std::string("key Del\n")}) {
    SCOPED_TRACE(erase);
    const ScenarioResult result = Run(ToTheGameScreen + ClickNumbers({3, 40, 41, 70}) + erase + "wait 0.1\n");
    EXPECT_EQ(result.Count("beep"), 0);
    EXPECT_TRUE(PickedNumbers().empty());
    EXPECT_EQ(game.picks, 0);
    for (const int n : {3, 40, 41, 70}) EXPECT_TRUE(CellShows(n, n)) << "number " << n;
    EXPECT_TRUE(PicksTensBlank());
    EXPECT_TRUE(ShowsDigit(test::seen::PicksUnits, 0));
  }
}

TEST_F(PickingScenarioTest, EraseWithoutPicksOnlyBeeps) {
  Run(ToTheGameScreen);
  const std::vector<std::uint8_t> before = ScreenPixels();
  const ScenarioResult result = Run(ToTheGameScreen + ClickErase);
  EXPECT_EQ(result.Count("beep"), 1);
  EXPECT_EQ(ScreenPixels(), before);
}

// While picking the pointer stays on the board and the switch column, x 8 to 548 and
// y 40 to 379, so a click far off to the upper left lands on number 1.
TEST_F(PickingScenarioTest, ThePointerStaysOnTheBoardAndSwitchesWhilePicking) {
  struct Case {
    std::string script;
    int x, y;
    std::vector<int> picked;
  };
  const std::vector<Case> cases = {
      {"move 0 0\n", 8, 40, {}},
      {"move 639 479\n", 548, 379, {}},
      {"move 600 10\n", 548, 40, {}},
      {"click 0 0\n", 8, 40, {1}},
      {"click 0 479\n", 8, 379, {71}},
      {"click 639 479\n", 548, 379, {}},  // x 548 is the range's edge, outside every switch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Run(ToTheGameScreen + c.script + "wait 0.1\n");
    EXPECT_EQ(mouse.pointerX, c.x);
    EXPECT_EQ(mouse.pointerY, c.y);
    EXPECT_EQ(PickedNumbers(), c.picked);
  }
}

}  // namespace
}  // namespace vk
