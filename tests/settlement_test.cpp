// Tests of the settlement (paying, banking, buying, the win shown, the tunes) and the hit blinking.
#include "game/settlement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/display/text_readback.h"
#include "tests/support/tunes.h"

namespace vk {
namespace {

using test::BalanceText;
using test::GameTest;

const std::string NoWinTune(test::LoseTuneMusic);
const std::string WinTune(test::WinTuneMusic);

// A game of two picks with the given hits just drawn, paying `entry` per credit bet.
class SettlementTest : public GameTest {
 protected:
  void Finish(int hits, int entry, int bet = 1) {
    game.picks = 2;
    game.hits = static_cast<std::int16_t>(hits);
    game.bet = static_cast<std::int16_t>(bet);
    payTable.entries[static_cast<std::size_t>(11 * hits + 2)] = static_cast<std::int16_t>(entry);
  }
  // The digits shown in the five win places, x 296 to 375, left to right; NoDigit where
  // message image 2 shows.
  static std::vector<int> WinPlaces() {
    std::vector<int> digits;
    for (int x = 296; x <= 360; x += 16)
      digits.push_back(AllColour({x, 0, x + 15, 31}, test::Message2Colour) ? test::NoDigit : DigitAt(x, 0));
    return digits;
  }
};

// The credits after the bet and the win, where the win goes, and whether credits are bought.
TEST_F(SettlementTest, TheWinGoesToTheCreditsOrTheAccountAndRunOutCreditsAreBought) {
  struct PayCase {
    const char* name;
    int creditsAfterBet;
    int win;
    int credits;
    float balance;  // from 100.00
    bool redrawn;   // a win or a purchase redraws the credits display
    // The balance on the screen as each transfer's record is stored: the one before the
    // transfer, for a record is stored before its balance is shown.
    std::vector<std::string> shownAtEachStore;
  };
  const PayCase cases[] = {
      {"ReachesTheLimit", 800, 199, 999, 100.0f, true, {}},
      {"WouldPassTheLimit", 800, 200, 800, 110.0f, true, {"  100.00"}},
      {"ShortAndNoWin", -2, 0, 198, 90.0f, true, {"  100.00"}},
      {"NoneLeftAndABankedWin", 0, 1000, 200, 140.0f, true, {"  100.00", "  150.00"}},
      {"OneLeftIsEnough", 1, 0, 1, 100.0f, false, {}},
      {"ZeroPlusASmallWin", 0, 5, 5, 100.0f, true, {}},
  };
  for (const PayCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    Finish(1, c.win);
    game.credits = static_cast<std::int16_t>(c.creditsAfterBet);
    game.balance = 100.0f;
    LocateText(1, 72);
    WriteText("  100.00");
    std::vector<std::string> shownAtEachStore;
    backend.onRecordWritten = [&](int record) {
      EXPECT_EQ(record, 1);
      shownAtEachStore.push_back(BalanceText());
    };
    DrawShape(584, 448, 635, 479, 3, ShapeKind::FilledBox);  // the display must be redrawn
    SettleGame();
    EXPECT_EQ(shownAtEachStore, c.shownAtEachStore);
    EXPECT_EQ(game.winAmount, c.win);
    EXPECT_EQ(game.credits, c.credits);
    EXPECT_FLOAT_EQ(game.balance, c.balance);
    const int shown = 100 * DigitAt(test::seen::CreditsHundreds) + 10 * DigitAt(test::seen::CreditsTens) +
                      DigitAt(test::seen::CreditsUnits);
    if (!c.redrawn) continue;
    if (c.credits >= 100) {
      EXPECT_EQ(shown, c.credits);
    } else {
      EXPECT_EQ(DigitAt(test::seen::CreditsUnits), c.credits % 10);
      EXPECT_EQ(DigitAt(test::seen::CreditsHundreds), test::NoDigit);
    }
  }
}

// A banked win shows the new balance at once, and so does each purchase.
TEST_F(SettlementTest, BankingAndBuyingShowTheBalance) {
  Finish(1, 1000);
  game.credits = 0;
  game.balance = 2.5f;
  SettleGame();
  EXPECT_EQ(BalanceText(), "   42.50");  // 2.50 + 50.00 - 10.00
  EXPECT_FLOAT_EQ(players.currentPlayer.balance, 42.5f);
}

TEST_F(SettlementTest, TheWinAmountEndsAtTheRightOfTheMessageArea) {
  struct DigitsCase {
    int win;
    std::vector<int> places;
  };
  const int _ = test::NoDigit;
  const DigitsCase cases[] = {
      {7, {_, _, _, _, 7}},
      {42, {_, _, _, 4, 2}},
      {1000, {_, 1, 0, 0, 0}},
      {28765, {2, 8, 7, 6, 5}},
  };
  for (const DigitsCase& c : cases) {
    SCOPED_TRACE(c.win);
    StartAfresh();
    Finish(2, c.win);
    // The digits stand before the tune begins, and stay.
    std::vector<int> placesAtTheTune;
    backend.onTune = [&] { placesAtTheTune = WinPlaces(); };
    SettleGame();
    EXPECT_EQ(placesAtTheTune, c.places);
    EXPECT_EQ(WinPlaces(), c.places);
    EXPECT_EQ(CurrentScreen().At(200, 16), test::Message2Colour);
    EXPECT_EQ(backend.tunes, std::vector<std::string>{WinTune});
  }
}

TEST_F(SettlementTest, AGameWithoutAWinShowsMessageOneAndPlaysTheShortTune) {
  // One hit of ten picks pays nothing, yet the hit is blinked.
  game.picks = 10;
  game.hits = 1;
  game.hitNumbers[1] = 17;
  game.credits = 150;
  ShowMessage(MessageMode::ClearMessage);
  SettleGame();
  EXPECT_EQ(game.winAmount, 0);
  EXPECT_EQ(game.credits, 150);
  EXPECT_TRUE(AllColour({104, 0, 375, 31}, test::Message1Colour));
  EXPECT_EQ(backend.tunes, std::vector<std::string>{NoWinTune});
  EXPECT_EQ(game.blinkActive, 1);
}

// The bet multiplies the entry of the picks and hits of the game.
TEST_F(SettlementTest, TheWinIsTheEntryTimesTheBet) {
  game.picks = 5;
  game.hits = 3;
  game.bet = 3;
  payTable.entries[11 * 3 + 5] = 12;
  payTable.entries[11 * 5 + 3] = 99;  // the entry with picks and hits swapped
  game.credits = 100;
  SettleGame();
  EXPECT_EQ(game.winAmount, 36);
  EXPECT_EQ(game.credits, 136);
}

TEST_F(SettlementTest, SettlingArmsTheBlinkingFromPhaseZero) {
  Finish(1, 0);
  game.blinkPhase = 1;
  backend.clockSeconds = 50000.0;
  SettleGame();
  EXPECT_EQ(game.blinkActive, 1);
  EXPECT_EQ(game.blinkPhase, 0);
  EXPECT_NEAR(game.nextBlinkTime, 50000.2f, 0.01f);
}

// Two hits, 17 and 64, showing as the draw left them: the pick mark ORed with the marker.
class BlinkTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Pick({17, 64, 30});
    for (const int n : {17, 64}) {
      PutImage(board[n].x, board[n].y, pictures.cellImageStore, CellImageElement(DrawnMarkerImage),
               PutAction::Or);
    }
    game.hits = 2;
    game.hitNumbers[1] = 17;
    game.hitNumbers[2] = 64;
    game.blinkActive = 1;
    game.blinkPhase = 0;
    backend.clockSeconds = 40000.0;
  }
};

TEST_F(BlinkTest, TicksAlternateBetweenTheNumberAndThePickMarkOverTheMarker) {
  const int marker = test::DrawnMarkerColour;
  BlinkHits();
  EXPECT_EQ(CellColour(17), marker | test::PlainColour(17));
  EXPECT_EQ(CellColour(64), marker | test::PlainColour(64));
  EXPECT_EQ(CellColour(30), test::PickMarkColour);  // a pick that was not drawn stays
  EXPECT_EQ(game.blinkPhase, 1);
  EXPECT_NEAR(game.nextBlinkTime, 40000.2f, 0.01f);

  backend.clockSeconds = 40000.3;
  BlinkHits();
  EXPECT_EQ(CellColour(17), marker | test::PickMarkColour);
  EXPECT_EQ(CellColour(64), marker | test::PickMarkColour);
  EXPECT_EQ(game.blinkPhase, 0);
  EXPECT_NEAR(game.nextBlinkTime, 40000.5f, 0.01f);

  BlinkHits();  // the marker replaces what was there: no trace of the pick mark is left
  EXPECT_EQ(CellColour(17), marker | test::PlainColour(17));
  EXPECT_EQ(game.blinkActive, 1);
}

TEST_F(BlinkTest, WithoutHitsTheFirstTickSwitchesTheBlinkingOff) {
  game.hits = 0;
  game.blinkPhase = 1;
  game.nextBlinkTime = 123.0f;
  const Screen before = CurrentScreen();
  BlinkHits();
  EXPECT_EQ(game.blinkActive, 0);
  EXPECT_EQ(game.blinkPhase, 0);
  EXPECT_EQ(game.nextBlinkTime, 123.0f);
  EXPECT_EQ(CurrentScreen().pixels, before.pixels);
}

TEST_F(BlinkTest, BlinkingLeavesThePointerAsItIs) {
  mouse.cursorVisible = 1;
  BlinkHits();
  EXPECT_EQ(mouse.cursorVisible, 1);
  EXPECT_TRUE(backend.events.empty());
}

}  // namespace
}  // namespace vk
