// The game screen: built once, then redrawn piece by piece by the game.
#include "screens/game_screen.h"

#include <cstdlib>
#include <string>

#include "platform/display/display.h"
#include "platform/stop.h"
#include "screens/asset_files.h"
#include "screens/board_cells.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

// Builds the game screen once from the data files, then repaints single parts of it from the
// shared game state. DrawGameScreen must run first, because the later calls take their digits and
// messages from the picture stores it fills. Large digits all go through PutDigit, which
// overwrites only the digit's own place, so a place that should become empty has to be painted
// over with a background box.
void PutDigit(int digit, layout::Point place) {
  PutImage(place.x, place.y, pictures.digitImages, DigitImageElement(digit), PutAction::Replace);
}

// A bevelled piece of the board frame: an outline around a fill.
void FramePiece(const layout::Rect& piece) {
  DrawShape(piece.x1, piece.y1, piece.x2, piece.y2, layout::FrameOutlineColour, ShapeKind::Box);
  // Inset by one pixel on each side, so the outline stays visible: a piece from 10 to 20 is filled
  // from 11 to 19.
  DrawShape(piece.x1 + 1, piece.y1 + 1, piece.x2 - 1, piece.y2 - 1, layout::FrameFillColour,
            ShapeKind::FilledBox);
}

void DrawGridLines() {
  for (const int y : layout::HorizontalGridLines) {
    DrawShape(layout::HorizontalGridLeft, y, layout::HorizontalGridRight, y, layout::FrameFillColour,
              ShapeKind::Line);
  }
  // Each vertical line is drawn as two segments, one per block of the board, so that none crosses
  // the gap between the blocks.
  for (int x = layout::VerticalGridFirst; x <= layout::VerticalGridLast; x += layout::CellPitch) {
    DrawShape(x, layout::UpperGridTop, x, layout::UpperGridBottom, layout::FrameFillColour, ShapeKind::Line);
    DrawShape(x, layout::LowerGridTop, x, layout::LowerGridBottom, layout::FrameFillColour, ShapeKind::Line);
  }
}

void DrawDivider() {
  FillBox(layout::Divider, layout::FrameFillColour);
  // The edges lie on the first and last rows of the filled box, so they are drawn after it; the
  // fill would cover them otherwise.
  for (const int y : {layout::Divider.y1, layout::Divider.y2}) {
    DrawShape(layout::DividerEdgeLeft, y, layout::DividerEdgeRight, y, layout::FrameOutlineColour,
              ShapeKind::Line);
  }
}

// Hits and picks show 1 and 0 at ten; below ten the tens place is blanked.
void ShowTwoPlaceCount(int count, layout::Point tens, layout::Point units) {
  // Both digits are fixed, not computed, so this relies on counts never passing 10: a count of 12
  // would also show as 10.
  if (count > 9) {
    PutDigit(1, tens);
    PutDigit(0, units);
  } else {
    // Without this box the 1 of an earlier 10 would stay, and a count of 3 would read 13. The
    // box's corners are inclusive, hence the - 1.
    FillBox({tens.x, tens.y, tens.x + layout::DigitWidth - 1, tens.y + layout::DigitHeight - 1},
            layout::BackgroundColour);
    PutDigit(count, units);
  }
}

// Credits without leading zeros, and a minus bar over the hundreds place below zero.
void ShowCredits() {
  FillBox(layout::CreditsDisplay, layout::BackgroundColour);
  const int amount = std::abs(game.credits);
  // For 205 this puts 2, then 205 % 100 / 10 = 0, then 5: the inner zero is kept because the test
  // is on the amount, not on the digit. The hundreds digit has no remainder taken, so the display
  // holds at most 999.
  if (amount > 99) PutDigit(amount / 100, layout::CreditsHundreds);
  if (amount > 9) PutDigit(amount % 100 / 10, layout::CreditsTens);
  PutDigit(amount % 10, layout::CreditsUnits);
  // Drawn last, since a hundreds digit put afterwards would overwrite the bar.
  if (game.credits < 0) FillBox(layout::CreditsMinusBar, layout::TextColour);
}

// The board and the pay table are filled as raw words, so their layout in memory has to match
// their files. A missing or damaged file stops the program here.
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
  PutImage(layout::SwitchPanelCorner.x, layout::SwitchPanelCorner.y, pictures.cellImageStore, 0,
           PutAction::Replace);
  LoadAsset("KENOBOTM.DTB", pictures.cellImageStore, 0);
  PutImage(layout::BottomPanelCorner.x, layout::BottomPanelCorner.y, pictures.cellImageStore, 0,
           PutAction::Replace);
  // Must be the last load into this store: PutCellImage reads the cell images from it for as long
  // as the game runs.
  LoadAsset("KENOMN.DTB", pictures.cellImageStore, 0);
}

// Cell image n is the plain picture of number n. The positions come from the board file, so
// LoadGameData has to run before this.
void PutPlainNumbers() {
  for (int n = 1; n <= 80; ++n) {
    PutCellImage(n, n, PutAction::Replace);
  }
}

}  // namespace

void DrawGameScreen() {
  ClearScreen();
  LoadGameData();
  DrawPanelsAndLoadCells();
  DrawBoardFrame();
  PutPlainNumbers();
  ShowMessage(MessageMode::NoWinMessage);
  // The label takes the colour the instructions screen left in force.
  LocateText(layout::BalanceLabelRow, layout::BalanceLabelColumn);
  WriteText("ACCT. BAL. ");
}

void WriteNameAndVersion() {
  SetTextColour(layout::NameColour);
  LocateText(layout::NameRow, layout::NameColumn);
  WriteText(std::string_view(players.currentPlayer.name.data(), players.currentPlayer.name.size()));
  LocateText(layout::VersionRow, layout::VersionColumn);
  WriteText("VER. ");
  WriteNumber("##", frame.versionNumber);
  SetTextColour(layout::TextColour);
}

void ShowBalance() {
  SetTextColour(layout::BalanceColour);
  LocateText(layout::BalanceRow, layout::BalanceColumn);
  WriteNumberInField(layout::BalancePicture, game.balance);
  SetTextColour(layout::TextColour);
}

void ShowBallSlot(int ball, bool hit) {
  FillBox(layout::BallSlot(ball), hit ? layout::HitSlotColour : layout::MissSlotColour);
}

void ClearBallBar() {
  FillBox(layout::BallBar, layout::BackgroundColour);
}

void ShowWinAmount(int amount) {
  constexpr int MaxWinDigits = 5;
  const std::string digits = std::to_string(std::abs(amount));
  const int length = static_cast<int>(digits.size());
  // Zero still gives one digit, so only an amount above 99999 stops here.
  if (length < 1 || length > MaxWinDigits) Stop(FailedCheck);
  for (int i = 0; i < length; ++i) {
    // With 250 the length is 3 and i = 0 puts the digit 2 leftmost. Nothing is cleared first, so a
    // shorter amount drawn straight over a longer one would leave the longer one's left digits
    // standing.
    PutDigit(digits[static_cast<std::size_t>(i)] - '0', {layout::WinDigitX(length, i), layout::WinDigitsY});
  }
}

void DrawBoardFrame() {
  for (const layout::Rect& piece : layout::FramePieces) FramePiece(piece);
  DrawGridLines();
  DrawDivider();
}

void ShowMessage(MessageMode mode) {
  switch (mode) {
    case MessageMode::ClearMessage:
      FillBox(layout::MessageArea, layout::BackgroundColour);
      break;
    case MessageMode::NoWinMessage:
      PutImage(layout::MessageCorner.x, layout::MessageCorner.y, pictures.messageImage1, 0,
               PutAction::Replace);
      break;
    case MessageMode::WinMessage:
      PutImage(layout::MessageCorner.x, layout::MessageCorner.y, pictures.messageImage2, 0,
               PutAction::Replace);
      break;
    default:
      break;
  }
}

void RefreshDisplays(int hitsFlag, int picksFlag, int betFlag, int creditsFlag) {
  if (hitsFlag == 1) ShowTwoPlaceCount(game.hits, layout::HitsTens, layout::HitsUnits);
  if (picksFlag == 1) ShowTwoPlaceCount(game.picks, layout::PicksTens, layout::PicksUnits);
  // A single digit place with no blanking or splitting, so the bet has to stay within 0 to 9.
  if (betFlag == 1) PutDigit(game.bet, layout::BetUnits);
  if (creditsFlag == 1) ShowCredits();
}

}  // namespace vk
