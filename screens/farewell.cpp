// The farewell screen of cash out: banner, name, the new balance, the thanks.
#include "screens/farewell.h"

#include <string_view>

#include "platform/display/display.h"
#include "platform/services.h"
#include "screens/narration.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

// Draws the closing screen in two calls that belong in this order: the first clears the screen and
// writes the name and balance, the second adds the thanks, speaks and blocks until a key comes.
// Both calls read the balance from the shared game state, so it must not change between them, or
// the spoken figure would differ from the written one.
void ShowFarewellScreen() {
  ClearScreen();
  PutBanner();
  LocateText(layout::FarewellNameRow, layout::FarewellNameColumn);
  WriteText(std::string_view(players.currentPlayer.name.data(), players.currentPlayer.name.size()), true);
  LocateText(layout::FarewellBalanceRow, layout::FarewellBalanceColumn);
  WriteText("Your account has been updated to a new balance of ");
  WriteNumber(layout::BalancePicture, game.balance, true);
}

void ThankAndWaitForAKey() {
  LocateText(layout::FarewellThanksRow, layout::FarewellThanksColumn);
  WriteText("*** THANK YOU FOR PLAYING VASK KENO ***", true);
  LocateText(layout::FarewellPromptRow, layout::FarewellPromptColumn);
  WriteText("<Press any Key>", true);
  // Spoken before the wait, which blocks; the stored name is trimmed here so that no padding comes
  // before the comma.
  Say(TrimRight(players.currentPlayer.Name()) + ", your account has been updated to a new balance of " +
      narration::Dollars(game.balance) + ". Thank you for playing Vask Keno. Press any key.");
  WaitForKey(Awaited::AnyKey, screen_names::Farewell);
}

}  // namespace vk
