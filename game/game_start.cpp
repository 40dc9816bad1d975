// Opening the game: the game screen, the first credits, and picking.
#include "game/game_start.h"

#include "game/bet_account.h"
#include "input/mouse.h"
#include "screens/game_screen.h"
#include "state/program_state.h"

namespace vk {

void SetUpGameScreen() {
  DrawGameScreen();
  game.balance = players.currentPlayer.balance;
  TransferAccount(TransferMode::BuyCredits);
  game.bet = 1;
  RefreshDisplays(1, 1, 1, 1);
  WriteNameAndVersion();
  game.boardClean = 1;
  game.pickMode = PickMode::Picking;
  SetPointerRange();
  mouse.buttonMask = 3.0f;
}

}  // namespace vk
