// One game's draw of twenty balls at a fixed pace, and clearing its marks off the board.
#include "game/draw.h"

#include <cmath>
#include <cstdint>

#include "game/number_choice.h"
#include "game/settlement.h"
#include "input/mouse.h"
#include "platform/platform_state.h"
#include "platform/quit.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "platform/time/time_of_day.h"
#include "platform/time/wait.h"
#include "screens/board_cells.h"
#include "screens/game_screen.h"
#include "screens/narration.h"
#include "screens/screen_names.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

// The ball's pace is kept in the clock's whole hundredths. Near the end of the day a
// single-precision reading lies up to 0.004 s off its hundredth, so a deadline worked out
// in single precision would end a ball one step early at some times of day and one step
// late at others; whole hundredths keep every ball at exactly twelve steps of the clock.
// A deadline is taken modulo a day, and readings more than half a day before it are taken
// to lie after midnight, so a ball that began just before midnight still ends on time
// when the clock has fallen back to 0.
void WaitUntilTheClockReaches(std::int64_t deadline) {
  while (!HundredthReached(ClockHundredths(), deadline))
    WaitFor({Awaited::Time, deadline, screen_names::GameScreen});
}

// The draw begins at a step of the clock. A reading lies up to a hundredth behind the
// time, so a first ball begun between steps would otherwise last as little as 0.11 s;
// every later ball begins just after the step that ended the one before.
void WaitForTheClockToStep() {
  const std::int64_t reading = ClockHundredths();
  const std::int64_t next = (reading + 1) % HundredthsPerDay;
  while (ClockHundredths() == reading) WaitFor({Awaited::Time, next, screen_names::GameScreen});
}

void CountHit(int n) {
  Beep();
  ++game.hits;
  game.hitNumbers[static_cast<std::size_t>(game.hits)] = static_cast<std::int16_t>(n);
  RefreshDisplays(1, 0, 0, 0);
}

// One ball, showing number n: its deadline is read before its number is shown, so that
// marking counts towards its interval.
void DrawBall(int b, int n) {
  const std::int64_t deadline =
      (ClockHundredths() + std::lround(static_cast<double>(BallInterval) * 100.0)) % HundredthsPerDay;
  game.currentNumber = static_cast<std::int16_t>(n);
  board[n].drawn = 1;
  game.currentBall = static_cast<std::int16_t>(b);
  const bool hit = board[n].picked == 1;
  if (hit) CountHit(n);
  game.drawnNumbers[static_cast<std::size_t>(b)] = static_cast<std::int16_t>(n);
  ShowBallSlot(b, hit);
  PutCellImage(n, DrawnMarkerImage, PutAction::Or);
  narration::SayBall(b, n, hit);
  WaitUntilTheClockReaches(deadline);
}

}  // namespace

// The start command. With fewer than two picks it only
// beeps. Otherwise it confines the pointer to the switches, clears the last game off the
// board, takes the bet without a check, draws twenty balls and settles the game; no input
// is read until the settlement has ended.
void StartGame() {
  if (game.picks < MinPicksToStart) {
    Beep();
    narration::SayTooFewPicksToStart();
    return;
  }
  const QuitDeferral settledFirst;  // a quit waits for the draw and its settlement to end
  if (game.pickMode == PickMode::Picking) {
    game.pickMode = PickMode::ShowingResult;
    SetPointerRange();
  }
  if (game.boardClean == 0) ClearLastDraw();
  ShowMessage(MessageMode::ClearMessage);
  game.credits = static_cast<std::int16_t>(game.credits - game.bet);
  RefreshDisplays(0, 0, 0, 1);
  narration::SayCredits();
  WaitForTheClockToStep();
  const TwentyNumbers numbers = ChooseTwentyNumbers(Platform().randomState);
  for (int b = 1; b <= BallsPerGame; ++b) DrawBall(b, numbers[static_cast<std::size_t>(b - 1)]);
  game.boardClean = 0;
  SettleGame();
}

// Needs a draw on the board: it is cleared before the next game and when picking opens
// again after one. Every drawn number goes
// back to its resting image (the pick mark or its own), the ball bar and the hit count are
// cleared and the blinking ends; the picks and the pick mode stay.
void ClearLastDraw() {
  HidePointerIfShown();
  for (int i = 1; i <= BallsPerGame; ++i) {
    const int n = game.drawnNumbers[static_cast<std::size_t>(i)];
    // Only a draw on the board has twenty numbers; anything else must not index the board.
    if (n < 1 || n > 80) Stop(FailedCheck);
    if (board[n].picked == 1) {
      PutCellImage(n, PickMarkImage, PutAction::Replace);
      --game.hits;
    } else {
      PutCellImage(n, n, PutAction::Replace);
    }
    board[n].drawn = 0;
  }
  if (game.hits != 0) Stop(FailedCheck);
  game.drawnNumbers = {};
  game.hitNumbers = {};
  ClearBallBar();
  game.boardClean = 1;
  game.blinkActive = 0;
  RefreshDisplays(1, 0, 0, 0);
}

}  // namespace vk
