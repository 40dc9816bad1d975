// The game screen: built once, then redrawn piece by piece by the game.
#include "screens/game_screen.h"

#include <cstdlib>

#include "frame/program_state.h"
#include "frame/run_program.h"
#include "game/bet_account.h"
#include "input/mouse.h"
#include "platform/display.h"
#include "screens/asset_files.h"

namespace vk {

namespace {

struct DigitPlace {
  int x, y;
};

constexpr DigitPlace HitsTens{104, 400}, HitsUnits{122, 400};
constexpr DigitPlace PicksTens{104, 448}, PicksUnits{122, 448};
constexpr DigitPlace BetUnits{584, 400};
constexpr DigitPlace CreditsHundreds{584, 448}, CreditsTens{602, 448}, CreditsUnits{620, 448};

void PutDigit(int digit, DigitPlace place) {
  PutImage(place.x, place.y, pictures.digitImages, DigitImageElement(digit), PutAction::Replace);
}

// A bevelled piece of the board frame: an outline in colour 8 around a colour-7 fill.
void FramePiece(int x1, int y1, int x2, int y2) {
  DrawShape(x1, y1, x2, y2, 8, ShapeKind::Box);
  DrawShape(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 7, ShapeKind::FilledBox);
}

// Hits and picks show 1 and 0 at ten; below ten the tens place is blanked.
void ShowTwoPlaceCount(int count, DigitPlace tens, DigitPlace units) {
  if (count > 9) {
    PutDigit(1, tens);
    PutDigit(0, units);
  } else {
    DrawShape(tens.x, tens.y, tens.x + 15, tens.y + 31, 0, ShapeKind::FilledBox);
    PutDigit(count, units);
  }
}

// Credits without leading zeros, and a minus bar over the hundreds place below zero.
void ShowCredits() {
  DrawShape(584, 448, 635, 479, 0, ShapeKind::FilledBox);
  const int amount = std::abs(game.credits);
  if (amount > 99) PutDigit(amount / 100, CreditsHundreds);
  if (amount > 9) PutDigit(amount % 100 / 10, CreditsTens);
  PutDigit(amount % 10, CreditsUnits);
  if (game.credits < 0) DrawShape(588, 463, 595, 465, 15, ShapeKind::FilledBox);
}

void LoadGameData() {
  LoadAsset("KENOHITS.DTB", board.Words(), 0);
  LoadAsset("KENOMSG1.DTB", pictures.messageImage1, 0);
  LoadAsset("KENOMSG2.DTB", pictures.messageImage2, 0);
  LoadAsset("KENONUMB.DTB", pictures.digitImages, 0);
  LoadAsset("KENOPAY.DTB", payTable.Words(), 0);
  LoadAsset("KENOSTSW.DTB", pictures.statsSwitchImage, 0);
}

// The two panels pass through the cell store only to be drawn once; the cell images
// are loaded over them.
void DrawPanelsAndLoadCells() {
  LoadAsset("KENOSWCH.DTB", pictures.cellImageStore, 0);
  PutImage(480, 32, pictures.cellImageStore, 0, PutAction::Replace);
  LoadAsset("KENOBOTM.DTB", pictures.cellImageStore, 0);
  PutImage(0, 400, pictures.cellImageStore, 0, PutAction::Replace);
  LoadAsset("KENOMN.DTB", pictures.cellImageStore, 0);
}

void PutPlainNumbers() {
  for (int n = 1; n <= 80; ++n) {
    PutImage(board[n].x, board[n].y, pictures.cellImageStore, CellImageElement(n), PutAction::Replace);
  }
}

void WriteNameAndVersion() {
  SetTextColour(10);
  LocateText(1, 1);
  WriteText(std::string_view(players.currentPlayer.name.data(), players.currentPlayer.name.size()));
  LocateText(2, 1);
  WriteText("VER. ");
  WriteNumber("##", frame.versionNumber);
  SetTextColour(15);
}

}  // namespace

void SetUpGameScreen() {
  ClearScreen();
  LoadGameData();
  DrawPanelsAndLoadCells();
  DrawBoardFrame();
  PutPlainNumbers();
  ShowMessage(static_cast<std::int16_t>(MessageMode::NoWinMessage));
  // The label takes the colour the instructions screen left in force.
  LocateText(1, 61);
  WriteText("ACCT. BAL. ");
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

void DrawBoardFrame() {
  FramePiece(0, 32, 7, 39);
  FramePiece(0, 380, 7, 387);
  FramePiece(408, 32, 415, 39);
  FramePiece(408, 380, 415, 387);
  FramePiece(8, 32, 407, 39);
  FramePiece(8, 380, 407, 387);
  FramePiece(0, 40, 7, 380);
  FramePiece(408, 40, 415, 380);
  for (const int y : {80, 120, 160, 200, 220, 260, 300, 340}) DrawShape(7, y, 408, y, 7, ShapeKind::Line);
  for (int x = 48; x <= 368; x += 40) {
    DrawShape(x, 39, x, 200, 7, ShapeKind::Line);
    DrawShape(x, 220, x, 380, 7, ShapeKind::Line);
  }
  DrawShape(6, 200, 409, 220, 7, ShapeKind::FilledBox);
  DrawShape(6, 200, 408, 200, 8, ShapeKind::Line);
  DrawShape(6, 220, 408, 220, 8, ShapeKind::Line);
}

void ShowMessage(std::int16_t mode) {
  switch (static_cast<MessageMode>(mode)) {
    case MessageMode::ClearMessage:
      DrawShape(104, 0, 376, 31, 0, ShapeKind::FilledBox);
      break;
    case MessageMode::NoWinMessage:
      PutImage(104, 0, pictures.messageImage1, 0, PutAction::Replace);
      break;
    case MessageMode::WinMessage:
      PutImage(104, 0, pictures.messageImage2, 0, PutAction::Replace);
      break;
    default:
      break;
  }
}

void RefreshDisplays(int hitsFlag, int picksFlag, int betFlag, int creditsFlag) {
  if (hitsFlag == 1) ShowTwoPlaceCount(game.hits, HitsTens, HitsUnits);
  if (picksFlag == 1) ShowTwoPlaceCount(game.picks, PicksTens, PicksUnits);
  if (betFlag == 1) PutDigit(game.bet, BetUnits);
  if (creditsFlag == 1) ShowCredits();
}

}  // namespace vk
