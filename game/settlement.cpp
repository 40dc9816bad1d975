// Paying a finished game, showing the win in large digits, the tunes, and blinking the hits.
#include "game/settlement.h"

#include <cstdlib>
#include <string>

#include "game/bet_account.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "players/statistics.h"
#include "screens/board_cells.h"
#include "screens/game_screen.h"
#include "screens/narration.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

constexpr std::string_view NoWinTune = "MN o1 L16 F < o0 L6 F";
constexpr std::string_view WinTune = "MN o3 L16 C D E F G A B > L8 C";

// A win that would carry the credits past the limit goes to the account instead; a total
// of exactly the limit still goes to the credits.
void PayWin() {
  const int total = game.credits + game.winAmount;
  if (total > CreditLimit) {
    TransferAccount(TransferMode::BankWin);
  } else {
    game.credits = static_cast<std::int16_t>(total);
  }
}

void BuyCreditsWhenRunOut() {
  if (game.credits >= 1) return;
  TransferAccount(TransferMode::BuyCredits);
  RefreshDisplays(0, 0, 0, 1);
  narration::SayCredits();
}

void ArmBlinking() {
  game.blinkActive = 1;
  game.blinkPhase = 0;
  game.nextBlinkTime = ClockSeconds() + BlinkInterval;
}

}  // namespace

// After the twentieth ball: pays the pay table's entry times the bet
// into the credits or the account, buys credits when they have run out, counts the game,
// arms the blinking, shows the result and plays its tune.
void SettleGame() {
  game.winAmount = static_cast<std::int16_t>(WinFor(game.picks, game.hits, game.bet));
  narration::SayResult();
  const std::int16_t creditsBefore = game.credits;
  PayWin();
  if (game.credits != creditsBefore) narration::SayCredits();
  BuyCreditsWhenRunOut();
  UpdateStatistics(game.hits);
  ArmBlinking();
  if (game.winAmount == 0) {
    ShowMessage(MessageMode::NoWinMessage);
    PlayTune(NoWinTune);
    return;
  }
  ShowMessage(MessageMode::WinMessage);
  RefreshDisplays(0, 0, 0, 1);
  ShowWinAmount(game.winAmount);
  PlayTune(WinTune);
}

int WinFor(int picks, int hits, int bet) {
  return payTable.At(picks, hits) * bet;
}

// A blink tick, due every BlinkInterval while the blinking is armed. Lays the number or
// the pick mark over the drawn marker of every hit, in turn; a game without hits switches
// the blinking off at its first tick. Leaves the pointer as it is.
void BlinkHits() {
  if (game.hits == 0) {
    game.blinkActive = 0;
    game.blinkPhase = 0;
    return;
  }
  game.nextBlinkTime = ClockSeconds() + BlinkInterval;
  for (int i = 1; i <= game.hits; ++i) {
    const int n = game.hitNumbers[static_cast<std::size_t>(i)];
    PutCellImage(n, DrawnMarkerImage, PutAction::Replace);
    PutCellImage(n, game.blinkPhase == 0 ? n : PickMarkImage, PutAction::Or);
  }
  game.blinkPhase = game.blinkPhase == 0 ? 1 : 0;
}

}  // namespace vk
