// Start-up: from seeding the generator to entering the main loop.
#include "frame/run_program.h"

#include "frame/required_files.h"
#include "game/game_start.h"
#include "input/mouse.h"
#include "platform/display/display.h"
#include "platform/files/files.h"
#include "platform/quit.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "screens/instructions.h"
#include "screens/narration.h"
#include "screens/sign_in.h"
#include "screens/start_up_messages.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

void EndWithoutMouse() {
  ShowNoMouse();
  frame.mouseMissing = true;
  EndProgram(EndReason::Exit);
}

// Every store is made zero, as a freshly allocated one is.
void AllocateStores() {
  players = PlayerData{};
  board = Board{};
  pictures = PictureStores{};
  payTable = PayTable{};
}

// Attributes 0 to 8 get the game's colours; 9 to 15 keep their standard ones.
void SetGamePalette() {
  for (const layout::PaletteEntry& entry : layout::GamePalette) {
    SetPaletteColour(entry.attribute, layout::PaletteValue(entry));
  }
}

// The first purchase is taken here: a quit waits until the game screen stands, so that
// it finds the credits to give back.
void SetUpGameScreenBeforeAQuit() {
  const QuitDeferral firstPurchase;
  SetUpGameScreen();
  frame.stage = RunStage::Playing;
  narration::SayGameScreen();
}

}  // namespace

void SeedFromTheClock() {
  SeedRandom(static_cast<double>(ClockSeconds()));
}

void RunProgram() {
  SeedFromTheClock();
  ClearScreen();
  if (!MousePresent()) EndWithoutMouse();
  AllocateStores();
  frame.versionNumber = VersionNumber;
  frame.pathPrefix = DirectoryPrefix(CurrentDirectory());
  CheckRequiredFiles();
  SetGraphicsMode();
  SetGamePalette();
  SignIn();
  ShowInstructions();
  SetUpGameScreenBeforeAQuit();
  MainLoop();
}

}  // namespace vk
