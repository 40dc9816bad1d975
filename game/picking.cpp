// Picking numbers on the board and erasing the picks, and the way back to picking after a game.
#include "game/picking.h"

#include "game/draw.h"
#include "input/mouse.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "screens/board_cells.h"
#include "screens/game_screen.h"
#include "screens/narration.h"
#include "state/program_state.h"

namespace vk {

namespace {

void RefreshPicksDisplay() {
  RefreshDisplays(0, 1, 0, 0);
}

// The first board or erase command after a game: the last draw
// leaves the board and the pointer may reach the board again. The picks stay.
void ReopenPicking() {
  ClearLastDraw();
  game.pickMode = PickMode::Picking;
  SetPointerRange();
  narration::SayLastDrawCleared();
}

void Unpick(int number) {
  board[number].picked = 0;
  PutCellImage(number, number, PutAction::Replace);
  --game.picks;
}

void Pick(int number) {
  ++game.picks;
  board[number].picked = 1;
  PutCellImage(number, PickMarkImage, PutAction::Replace);
}

}  // namespace

// Commands 1 to 80 and 85 (erase). Changes the number's pick, the
// picks count and its display; an eleventh pick is refused with a beep. After a game it
// first reopens picking, and an erase command then does nothing more.
void TogglePick() {
  const int c = frame.command;
  if (game.pickMode == PickMode::ShowingResult) {
    ReopenPicking();
  } else if (c > 80) {
    EraseAllPicks();
    return;
  }
  if (c < 1 || c > 80) return;
  const int n = c;
  const bool wasPicked = board[n].picked == 1;
  HidePointerIfShown();
  if (wasPicked) {
    Unpick(n);
  } else if (game.picks == MaxPicks) {
    Beep();
    narration::SayTooManyPicks();
    return;
  } else {
    Pick(n);
  }
  RefreshPicksDisplay();
  narration::SayPickOf(n);
}

// The erase command while picking. Unmarks every picked number
// and shows 0 picks; with nothing picked it only beeps. Leaves the pointer as it is.
void EraseAllPicks() {
  if (game.picks == 0) {
    Beep();
    narration::SayNothingToErase();
    return;
  }
  for (int n = 1; n <= 80; ++n) {
    if (board[n].picked == 1) Unpick(n);
  }
  if (game.picks != 0) Stop(FailedCheck);
  RefreshPicksDisplay();
  narration::SayPicksErased();
}

}  // namespace vk
