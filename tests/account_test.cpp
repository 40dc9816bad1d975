// Account transfers: buying credits, banking a win, and the balance shown after each.
#include <gtest/gtest.h>

#include "frame/program_state.h"
#include "game/bet_account.h"
#include "platform/headless/text_readback.h"
#include "test_backend.h"

namespace vk {
namespace {

class AccountTest : public test::SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    LoadPlayerFile();  // every transfer writes record 1
    SetGraphicsMode();
  }
  static std::string BalanceText() {
    std::string text;
    for (int column = 72; column <= 79; ++column) text += CellCharacter(CurrentScreen(), 1, column);
    return text;
  }
};

TEST_F(AccountTest, BuyingCreditsTakesTenDollarsAndGivesTwoHundredCredits) {
  game.balance = 5.0f;
  game.credits = -2;
  TransferAccount(TransferMode::BuyCredits);
  EXPECT_EQ(game.credits, 198);
  EXPECT_FLOAT_EQ(game.balance, -5.0f);
  EXPECT_FLOAT_EQ(players.currentPlayer.balance, -5.0f);
  EXPECT_EQ(players.Entry(1), players.currentPlayer);
  EXPECT_EQ(BalanceText(), "   -5.00");
  EXPECT_EQ(CellColour(CurrentScreen(), 1, 76), 11);
  EXPECT_EQ(CurrentText().colour, 15);
}

TEST_F(AccountTest, BankingAWinAddsFiveCentsPerCreditAndLeavesTheCredits) {
  struct BankCase {
    int winAmount;
    float before;
    float after;
  };
  const BankCase cases[] = {{200, 0.0f, 10.0f}, {1, 0.0f, 0.05f}, {7400 * 4, -10.0f, 1470.0f}};
  for (const BankCase& c : cases) {
    game.balance = c.before;
    game.credits = 800;
    game.winAmount = static_cast<std::int16_t>(c.winAmount);
    TransferAccount(TransferMode::BankWin);
    EXPECT_FLOAT_EQ(game.balance, c.after) << c.winAmount;
    EXPECT_EQ(game.credits, 800);
  }
  EXPECT_EQ(BalanceText(), " 1470.00");
}

// Worked in double precision: 0.1 + 0.05 rounds once, to the float nearest 0.15.
TEST_F(AccountTest, TheBalanceIsRoundedToSinglePrecisionOnlyWhenStored) {
  game.balance = 0.1f;
  game.winAmount = 1;
  TransferAccount(TransferMode::BankWin);
  EXPECT_EQ(game.balance, static_cast<float>(static_cast<double>(0.05f) + static_cast<double>(0.1f)));
}

}  // namespace
}  // namespace vk
