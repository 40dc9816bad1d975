// The bet, and the transfers between the dollar account and the credits.
#include "game/bet_account.h"

#include "frame/program_state.h"
#include "platform/display.h"
#include "players/player_file.h"

namespace vk {

namespace {

// Shown after every transfer, behind the "ACCT. BAL. " label of the game screen.
void ShowBalance() {
  SetTextColour(11);
  LocateText(1, 72);
  WriteNumber("#####.##", game.balance);
  SetTextColour(15);
}

}  // namespace

// Changing the bet is not built yet: the command does nothing.
void ChangeBet() {}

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
}

}  // namespace vk
