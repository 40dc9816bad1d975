// Start-up: from seeding the generator to entering the main loop.
#include "frame/run_program.h"

#include "frame/program_state.h"
#include "frame/required_files.h"
#include "input/mouse.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/quit.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "players/sign_in.h"
#include "screens/game_screen.h"
#include "screens/instructions.h"

namespace vk {

namespace {

struct PaletteEntry {
  int attribute;
  int red, green, blue;
};

// Attributes 0 to 8 of the game's palette; 9 to 15 keep their standard colours.
constexpr PaletteEntry GamePalette[] = {
    {0, 0, 27, 63},  {1, 63, 63, 63}, {2, 63, 18, 18}, {3, 63, 63, 63}, {4, 63, 50, 15},
    {5, 56, 56, 56}, {6, 0, 27, 63},  {7, 48, 48, 48}, {8, 30, 30, 30},
};

void EndWithoutMouse() {
  ClearScreen();
  LocateText(1, 1);
  WriteText("MOUSE NOT PRESENT");
  EndProgram(EndReason::Exit);
}

// Every store is made zero, as a freshly allocated one is.
void AllocateStores() {
  players = PlayerData{};
  board = Board{};
  pictures = PictureStores{};
  payTable = PayTable{};
}

void SetGamePalette() {
  for (const PaletteEntry& entry : GamePalette) {
    SetPaletteColour(entry.attribute, entry.red + 256 * entry.green + 65536 * entry.blue);
  }
}

// The first purchase is taken here: a quit waits until the game screen stands, so that
// it finds the credits to give back.
void SetUpGameScreenBeforeAQuit() {
  const QuitDeferral firstPurchase;
  SetUpGameScreen();
  frame.stage = RunStage::Playing;
}

}  // namespace

void RunProgram() {
  SeedRandom(static_cast<double>(ClockSeconds()));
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
