// Cash out: credits back into the account, record 1 stored, the farewell screen, the end.
#include "frame/cash_out.h"

#include <string_view>

#include "frame/program_state.h"
#include "input/mouse.h"
#include "platform/display.h"
#include "platform/quit.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "players/player_file.h"
#include "screens/layout.h"
#include "screens/screen_steps.h"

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

// Banner, name and balance; the texts keep the colour last set.
void ShowFarewellScreen() {
  ClearScreen();
  PutBanner();
  LocateText(layout::FarewellNameRow, layout::FarewellNameColumn);
  WriteText(std::string_view(players.currentPlayer.name.data(), players.currentPlayer.name.size()), true);
  LocateText(layout::FarewellBalanceRow, layout::FarewellBalanceColumn);
  WriteText("Your account has been updated to a new balance of ");
  WriteNumber("#####.##", game.balance, true);
}

void ThankAndWaitForAKey() {
  LocateText(layout::FarewellThanksRow, layout::FarewellThanksColumn);
  WriteText("*** THANK YOU FOR PLAYING VASK KENO ***", true);
  LocateText(layout::FarewellPromptRow, layout::FarewellPromptColumn);
  WriteText("<Press any Key>", true);
  WaitForKey();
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
