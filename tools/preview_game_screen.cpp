// The preview's mock game screen, put together from the pictures as the game does it.
#include <algorithm>
#include <array>
#include <string>

#include "platform/display.h"
#include "screens/picture_stores.h"
#include "tools/board_frame.h"
#include "tools/board_layout.h"
#include "tools/cell_looks.h"
#include "tools/palette.h"
#include "tools/preview_screens.h"
#include "tools/shape_kit.h"

namespace vk::assets {

namespace {

constexpr std::array<int, 6> Picks{5, 12, 23, 47, 66, 78};
constexpr std::array<int, 20> Drawn{33, 12, 8,  61, 23, 70, 2,  47, 19, 55,
                                    40, 66, 29, 14, 74, 51, 80, 36, 44, 78};
constexpr std::array<int, 2> HitsShowingTheirNumber{47, 78};

bool Contains(const auto& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

CellLook LookOf(int number) {
  const bool picked = Contains(Picks, number), drawn = Contains(Drawn, number);
  if (picked && drawn)
    return Contains(HitsShowingTheirNumber, number) ? CellLook::BlinkNumber : CellLook::BlinkPick;
  if (drawn) return CellLook::Drawn;
  return picked ? CellLook::Picked : CellLook::Plain;
}

void PutDigits(const Pictures& pictures, const std::string& figures, int x, int y, int pitch) {
  for (const char c : figures) {
    PutImage(x, y, pictures.digits, DigitImageElement(c - '0'), PutAction::Replace);
    x += pitch;
  }
}

void DrawBoard(const Pictures& pictures) {
  DrawBoardFrame();
  for (int number = 1; number <= 80; ++number) {
    const CellPosition at = CellImagePosition(number);
    PutCell(pictures, number, LookOf(number), at.x, at.y);
  }
}

void DrawBallBar() {
  for (int ball = 1; ball <= 20; ++ball) {
    const int colour = Contains(Picks, Drawn[static_cast<std::size_t>(ball - 1)]) ? Red : LightGrey;
    Fill({141 + 16 * ball, 392, 155 + 16 * ball, 439}, colour);
  }
}

void DrawPanelsAndDisplays(const Pictures& pictures) {
  PutImage(480, 32, pictures.switchPanel, 0, PutAction::Replace);
  PutImage(0, 400, pictures.bottomPanel, 0, PutAction::Replace);
  PutDigits(pictures, "5", 122, 400, 18);
  PutDigits(pictures, "6", 122, 448, 18);
  PutDigits(pictures, "4", 584, 400, 18);
  PutDigits(pictures, "475", 584, 448, 18);
  PutImage(104, 0, pictures.winMessage, 0, PutAction::Replace);
  PutDigits(pictures, "280", 328, 0, 16);
}

void WriteStatusText() {
  SetTextColour(LightGreen);
  LocateText(1, 1);
  WriteText("PLAYER ONE");
  LocateText(2, 1);
  WriteText("VER. 10");
  SetTextColour(Yellow);
  LocateText(1, 61);
  WriteText("ACCT. BAL. ");
  SetTextColour(LightCyan);
  WriteText("  190.00");
}

}  // namespace

void DrawGameScreenPreview(const Pictures& pictures) {
  ClearScreen();
  DrawBoard(pictures);
  DrawPanelsAndDisplays(pictures);
  DrawBallBar();
  WriteStatusText();
}

}  // namespace vk::assets
