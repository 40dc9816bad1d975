// The digit displays and the message area, with test pictures of known colours.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/display/display.h"
#include "platform/screen.h"
#include "screens/game_screen.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace vk {
namespace {

using test::DigitAt;
using test::NoDigit;

// The test digits of the game fixture can be read back from a pixel of their place.
class DisplaysTest : public test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    test::MakeTestDigits();
    ClearScreen();
  }
  static std::vector<int> Credits() {
    return {DigitAt(test::seen::CreditsHundreds), DigitAt(test::seen::CreditsTens),
            DigitAt(test::seen::CreditsUnits)};
  }
};

TEST_F(DisplaysTest, HitsAndPicksShowTenAsOneZeroAndBlankTheirTensPlaceBelow) {
  DrawShape(104, 400, 137, 479, 9, ShapeKind::FilledBox);  // whatever stood there before
  game.hits = 10;
  game.picks = 9;
  RefreshDisplays(1, 1, 0, 0);
  EXPECT_EQ(DigitAt(test::seen::HitsTens), 1);
  EXPECT_EQ(DigitAt(test::seen::HitsUnits), 0);
  EXPECT_EQ(DigitAt(test::seen::PicksTens), NoDigit);
  EXPECT_EQ(DigitAt(test::seen::PicksUnits), 9);
}

TEST_F(DisplaysTest, OnlyTheFlaggedDisplaysAreRedrawn) {
  game.bet = 4;
  game.credits = 200;
  RefreshDisplays(0, 0, 1, 0);
  EXPECT_EQ(DigitAt(test::seen::BetUnits), 4);
  EXPECT_EQ(DigitAt(test::seen::HitsUnits), NoDigit);
  EXPECT_EQ(DigitAt(test::seen::CreditsUnits), NoDigit);
}

TEST_F(DisplaysTest, CreditsWithoutLeadingZerosAndAMinusBar) {
  struct CreditsCase {
    int credits;
    std::vector<int> digits;
  };
  const CreditsCase cases[] = {
      {200, {2, 0, 0}},           {100, {1, 0, 0}},           {99, {NoDigit, 9, 9}}, {42, {NoDigit, 4, 2}},
      {5, {NoDigit, NoDigit, 5}}, {0, {NoDigit, NoDigit, 0}}, {999, {9, 9, 9}},
  };
  for (const CreditsCase& c : cases) {
    game.credits = static_cast<std::int16_t>(c.credits);
    RefreshDisplays(0, 0, 0, 1);
    EXPECT_EQ(Credits(), c.digits) << c.credits;
  }
  game.credits = -3;
  RefreshDisplays(0, 0, 0, 1);
  EXPECT_EQ(DigitAt(test::seen::CreditsUnits), 3);
  EXPECT_EQ(CurrentScreen().At(584 + 8, 448 + 8), 0);  // the hundreds place is blank around the bar
  // The bar's pixels as literals, an independent check of where the layout puts it.
  for (int y = 448; y <= 479; ++y) {
    for (int x = 584; x <= 601; ++x) {
      const bool bar = x >= 588 && x <= 595 && y >= 463 && y <= 465;
      ASSERT_EQ(CurrentScreen().At(x, y), bar ? 15 : 0) << x << "," << y;
    }
  }
}

TEST_F(DisplaysTest, MessageAreaModes) {
  DrawShape(0, 0, 271, 31, 12, ShapeKind::FilledBox);
  GetImage(0, 0, 271, 31, pictures.messageImage1, 0);
  DrawShape(0, 0, 271, 31, 13, ShapeKind::FilledBox);
  GetImage(0, 0, 271, 31, pictures.messageImage2, 0);
  ClearScreen();
  ShowMessage(MessageMode::NoWinMessage);
  EXPECT_EQ(CurrentScreen().At(104, 0), 12);
  EXPECT_EQ(CurrentScreen().At(375, 31), 12);
  EXPECT_EQ(CurrentScreen().At(376, 31), 0);
  ShowMessage(MessageMode::WinMessage);
  EXPECT_EQ(CurrentScreen().At(200, 10), 13);
  ShowMessage(static_cast<MessageMode>(3));  // not a mode: nothing changes
  EXPECT_EQ(CurrentScreen().At(200, 10), 13);
  DrawShape(376, 0, 376, 31, 9, ShapeKind::Line);
  ShowMessage(MessageMode::ClearMessage);
  EXPECT_EQ(CurrentScreen().At(104, 0), 0);
  EXPECT_EQ(CurrentScreen().At(376, 31), 0);  // the cleared area reaches x 376
  EXPECT_EQ(CurrentScreen().At(103, 0), 0);
}

}  // namespace
}  // namespace vk
