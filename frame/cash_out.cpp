// Cash out: credits back into the account, record 1 stored, the farewell screen, the end.
#include "frame/cash_out.h"

#include "input/mouse.h"
#include "platform/quit.h"
#include "platform/stop.h"
#include "players/player_file.h"
#include "screens/farewell.h"
#include "state/program_state.h"

namespace vk {

namespace {

// The new balance is worked out in double precision from the 16-bit credits, the
// single-precision rate and balance, and rounded to single precision only when stored.
void TurnCreditsIntoBalance() {
  game.balance =
      static_cast<float>(static_cast<double>(game.credits) * static_cast<double>(DollarsPerCredit) +
                         static_cast<double>(game.balance));
  players.currentPlayer.balance = game.balance;
}

void StoreRecordAndCloseFile() {
  WritePlayerRecord(1, players.currentPlayer);
  ClosePlayerFile();
  frame.stage = RunStage::CashedOut;
}

}  // namespace

void CashOut() {
  {
    // Nothing here waits for input, so no quit could come between taking the credits
    // and storing them; the deferral keeps it so.
    const QuitDeferral accountFirst;
    HidePointerIfShown();
    TurnCreditsIntoBalance();
    ShowFarewellScreen();
    StoreRecordAndCloseFile();
  }
  ThankAndWaitForAKey();
  EndProgram(EndReason::CashOut);
}

void SettleAccountOnQuit() {
  if (frame.stage != RunStage::Playing) return;
  TurnCreditsIntoBalance();
  StoreRecordAndCloseFile();
}

}  // namespace vk
