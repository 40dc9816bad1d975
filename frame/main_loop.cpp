// The main loop: one pass polls the mouse, else reads a key, and dispatches what it gives.
#include <cstdint>
#include <optional>

#include "frame/run_program.h"
#include "game/game_screen_keys.h"
#include "game/settlement.h"
#include "input/command_mapping.h"
#include "input/mouse.h"
#include "platform/services.h"
#include "platform/time/wait.h"
#include "screens/narration.h"
#include "screens/screen_names.h"
#include "state/program_state.h"

namespace vk {

namespace {

// Keys typed while a key-started action ran are thrown away; after a click-started
// action keyString is empty and nothing is discarded.
void DiscardPendingKeys() {
  while (!frame.keyString.empty()) frame.keyString = ReadKey();
}

bool BlinkTickDue() {
  return game.blinkActive == 1 && SecondsPast(ClockSeconds(), game.nextBlinkTime) > 0;
}

// What one round of steps 2 to 8 ended with.
enum class Round { KeyRead, Clicked, NothingNew };

Round PollOnce() {
  if (BlinkTickDue()) BlinkHits();
  frame.command = NoCommand;
  MouseControl(MouseMode::Poll);
  if (mouse.clicked != 0) {
    PointerToCommand();
    if (frame.command != NoCommand) DispatchCommand();
    return Round::Clicked;
  }
  frame.keyString = ReadKey();
  if (frame.keyString.empty()) return Round::NothingNew;
  frame.keyString = ToUpper(frame.keyString);
  KeyToCommand(frame.keyString);
  TakeGameScreenKey(frame.keyString);
  if (frame.command != NoCommand) DispatchCommand();
  return Round::KeyRead;
}

// The earlier of two deadlines in hundredths, either of which may be none; both lie
// within half a day of now, so the one a little past midnight is the later.
std::optional<std::int64_t> Earlier(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
  if (!a || !b) return a ? a : b;
  return HundredthReached(*a, *b) ? b : a;
}

// Nothing came in this pass: the loop waits for a key or a click, or until the next blink
// tick falls due or a held press becomes too long for a click, whichever comes first.
void WaitForTheNextPass() {
  if (SummaryShown()) ShowSummary(narration::Summary());
  const std::optional<std::int64_t> blink =
      game.blinkActive == 1 ? std::optional(FirstHundredthPast(game.nextBlinkTime)) : std::nullopt;
  WaitFor({Awaited::Command, Earlier(blink, HoldDeadline()), screen_names::GameScreen});
}

}  // namespace

void MainLoop() {
  for (;;) {
    DiscardPendingKeys();
    // After a key the next pass first discards the keys typed behind it. After a click
    // it comes at once: its poll shows the pointer that the click's action may have hidden.
    for (Round round = PollOnce(); round != Round::KeyRead; round = PollOnce()) {
      if (round == Round::NothingNew) WaitForTheNextPass();
    }
  }
}

}  // namespace vk
