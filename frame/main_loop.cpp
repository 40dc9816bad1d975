// The main loop: one pass polls the mouse, else reads a key, and dispatches what it gives.
#include "frame/run_program.h"
#include "game/settlement.h"
#include "input/command_mapping.h"
#include "input/mouse.h"
#include "platform/services.h"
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

// One round of steps 2 to 8; returns true when a key was read (and so the next pass
// begins by discarding keys), false when the round ended after a click or no input.
bool PollOnce() {
  if (BlinkTickDue()) BlinkHits();
  frame.command = NoCommand;
  MouseControl(MouseMode::Poll);
  if (mouse.clicked != 0) {
    PointerToCommand();
    if (frame.command != NoCommand) DispatchCommand();
    return false;
  }
  frame.keyString = ReadKey();
  if (frame.keyString.empty()) return false;
  frame.keyString = ToUpper(frame.keyString);
  KeyToCommand(frame.keyString);
  if (frame.command != NoCommand) DispatchCommand();
  return true;
}

}  // namespace

void MainLoop() {
  for (;;) {
    DiscardPendingKeys();
    while (!PollOnce()) {
    }
  }
}

}  // namespace vk
