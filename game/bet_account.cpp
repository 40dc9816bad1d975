// The bet, and the transfers between the dollar account and the credits.
#include "game/bet_account.h"

#include "platform/display/display.h"
#include "players/player_file.h"
#include "screens/game_screen.h"
#include "screens/narration.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

// +1 for the "+" key or a left click, -1 for the "-" key or a right click, 0 otherwise
// (a click with both buttons among them). A click decides over the key, though a command
// never comes from both.
int BetStep() {
  int step = 0;
  if (frame.keyString == "+") step = 1;
  if (frame.keyString == "-") step = -1;
  if (mouse.clicked == 1) step = 1;
  if (mouse.clicked == 2) step = -1;
  return step;
}

}  // namespace

// The change-bet command: steps the bet of 1 to 4 up or down, wrapping at both ends, and
// redraws the bet display even when it did not change.
void ChangeBet() {
  int bet = game.bet + BetStep();
  if (bet > MaxBet) bet = 1;
  if (bet < 1) bet = MaxBet;
  game.bet = static_cast<std::int16_t>(bet);
  RefreshDisplays(0, 0, 1, 0);
  narration::SayBet();
}

// Buys 200 credits for 10.00 dollars or banks the win at 0.05 dollars a credit, stores
// the signed-in player's record and shows the balance: every change of the account is
// stored before the game goes on. The credits display is the caller's to redraw.
// The new balance is worked out in double precision from the single-precision values
// and rounded to single precision only when stored.
void TransferAccount(TransferMode mode) {
  if (mode == TransferMode::BuyCredits) {
    game.balance = static_cast<float>(static_cast<double>(game.balance) - static_cast<double>(PurchasePrice));
    game.credits = static_cast<std::int16_t>(game.credits + CreditsPerPurchase);
  } else {
    game.balance = static_cast<float>(game.winAmount * static_cast<double>(DollarsPerCredit) + game.balance);
  }
  players.currentPlayer.balance = game.balance;
  players.Entry(1) = players.currentPlayer;
  WritePlayerRecord(1, players.currentPlayer);
  ShowBalance();
  // The game screen's first showing says the balance with the rest.
  if (frame.stage == RunStage::Playing) narration::SayBalance();
}

}  // namespace vk
