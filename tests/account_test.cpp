// Account transfers: buying credits, banking a win, and the balance shown after each.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <string>

#include "game/bet_account.h"
#include "game_fixture.h"
#include "platform/display/text_readback.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace vk {
namespace {

using test::BalanceText;

class AccountTest : public test::SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    LoadPlayerFile();  // every transfer writes record 1
    SetGraphicsMode();
  }
  // The balance in record 1 of the save file: four little-endian bytes after the name.
  float StoredBalance() const {
    std::ifstream file(PathOf("KENOPLYR.DTR"), std::ios::binary);
    std::array<unsigned char, 14> start{};
    file.read(reinterpret_cast<char*>(start.data()), start.size());
    const std::uint32_t bits =
        start[10] | start[11] << 8 | start[12] << 16 | static_cast<std::uint32_t>(start[13]) << 24;
    return std::bit_cast<float>(bits);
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

// Worked in double precision and rounded once when stored: 7 x 0.05 + 0.1 gives
// 0.4500000179, where single-precision arithmetic, rounding after each step, would give
// 0.4499999881. Both values are written out, so that neither side restates the code.
TEST_F(AccountTest, TheBalanceIsRoundedToSinglePrecisionOnlyWhenStored) {
  game.balance = 0.1f;
  game.winAmount = 7;
  TransferAccount(TransferMode::BankWin);
  EXPECT_EQ(game.balance, 0.4500000179f);
  EXPECT_NE(game.balance, 0.4499999881f);
  EXPECT_EQ(players.currentPlayer.balance, 0.4500000179f);
  EXPECT_EQ(StoredBalance(), 0.4500000179f);
}

// Every transfer, of either mode, writes the balance over whatever stood in its eight
// columns, in colour 11, and leaves colour 15 in force; the player's entry follows it.
TEST_F(AccountTest, EveryTransferShowsTheNewBalance) {
  struct ShowCase {
    TransferMode mode;
    float before;
    int winAmount;
    const char* shown;
  };
  const ShowCase cases[] = {
      {TransferMode::BuyCredits, 10.0f, 0, "    0.00"},
      {TransferMode::BuyCredits, -1234.5f, 0, "-1244.50"},
      {TransferMode::BankWin, 3.0f, 17, "    3.85"},
      {TransferMode::BankWin, -20.0f, 2, "  -19.90"},
      // Too wide for the field with its cents: the overflow picture, "%" in front of the
      // whole dollars, stays inside the eight columns rather than run off the row's end
      // and onto the next row.
      {TransferMode::BuyCredits, -9995.0f, 0, " %-10005"},
      {TransferMode::BuyCredits, -99999.0f, 0, "%-100009"},
      {TransferMode::BankWin, 99999.0f, 20, " %100000"},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.shown);
    LocateText(1, 72);
    SetTextColour(4);
    WriteText("XXXXXXXX");
    WriteText(" ");
    LocateText(2, 1);
    WriteText("VER. 10");
    game.balance = c.before;
    game.winAmount = static_cast<std::int16_t>(c.winAmount);
    players.currentPlayer.name = {'A', 'N', 'N', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    TransferAccount(c.mode);
    EXPECT_EQ(BalanceText(), c.shown);
    EXPECT_EQ(CellCharacter(CurrentScreen(), 1, 80), ' ');
    EXPECT_EQ(ReadTextGrid(CurrentScreen()).substr(81, 7), "VER. 10");
    for (int column = 72; column <= 79; ++column) {
      if (CellCharacter(CurrentScreen(), 1, column) != ' ') {
        EXPECT_EQ(CellColour(CurrentScreen(), 1, column), 11) << column;
      }
    }
    EXPECT_EQ(CurrentText().colour, 15);
    EXPECT_EQ(players.currentPlayer.balance, game.balance);
    EXPECT_EQ(players.Entry(1), players.currentPlayer);
    EXPECT_EQ(StoredBalance(), game.balance);
  }
}

}  // namespace
}  // namespace vk
