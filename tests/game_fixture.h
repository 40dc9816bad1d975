// A game screen made of solid test pictures, as the game screen's set-up leaves it, for unit
// tests of the draw, the settlement and the bet.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/picking.h"
#include "platform/display/display.h"
#include "platform/display/text_readback.h"
#include "platform/screen.h"
#include "players/player_file.h"
#include "screens/game_screen.h"
#include "state/layout.h"
#include "state/program_state.h"
#include "test_backend.h"
#include "tests/support/installed_backend.h"
#include "tests/support/seen_places.h"

namespace vk::test {

// Colours of the test pictures. The plain numbers use 1 to 6 and the pick mark 7, all with
// bit 3 clear, and the drawn marker is 8: a cell's colour then tells which images were put
// and whether the marker went over them with Or (plain | 8 or 7 | 8 = 15) or replaced them.
constexpr int PickMarkColour = 7;
constexpr int DrawnMarkerColour = 8;
constexpr int Message1Colour = 11;  // above the digits' colours 1 to 10
constexpr int Message2Colour = 12;
constexpr int NoDigit = -1;

// Neighbours on the board, across and down, differ in colour.
constexpr int PlainColour(int number) {
  return 1 + number % 6;
}

// Makes the ten test digits: digit d is a 16 x 32 block of colour d + 1 (0 on the screen
// means no digit) with a colour-15 corner.
inline void MakeTestDigits() {
  for (int d = 0; d <= 9; ++d) {
    DrawShape(0, 0, 15, 31, d + 1, ShapeKind::FilledBox);
    DrawShape(0, 0, 0, 0, 15, ShapeKind::FilledBox);
    GetImage(0, 0, 15, 31, pictures.digitImages, DigitImageElement(d));
  }
}

constexpr int NotADigit = -2;

// The test digit that a digit place shows, judged by every pixel of the place's 16 x 32:
// d when they are all colour d + 1 but for the colour-15 corner at the top left, NoDigit
// when they are all colour 0, NotADigit for anything else (a digit put a pixel off, or
// half drawn).
inline int DigitAt(layout::Point place) {
  const Screen& screen = CurrentScreen();
  const int corner = screen.At(place.x, place.y), body = screen.At(place.x + 1, place.y);
  const bool blank = corner == 0 && body == 0;
  if (!blank && (corner != 15 || body < 1 || body > 10)) return NotADigit;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x)
      if ((x > 0 || y > 0 || blank) && screen.At(place.x + x, place.y + y) != body) return NotADigit;
  return blank ? NoDigit : body - 1;
}

// The numbers whose cells are picked, in order.
inline std::vector<int> PickedNumbers() {
  std::vector<int> picked;
  for (int n = 1; n <= 80; ++n) {
    if (board[n].picked == 1) picked.push_back(n);
  }
  return picked;
}

// The text of the balance's eight columns, 72 to 79 of row 1.
inline std::string BalanceText() {
  std::string text;
  for (int column = 72; column <= 79; ++column) text += CellCharacter(CurrentScreen(), 1, column);
  return text;
}

// In a scratch directory with the save file open, since every account transfer writes it.
class GameTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    LoadPlayerFile();
    SetGraphicsMode();
    MakeImage(0, 0, 39, 38, PickMarkColour, pictures.cellImageStore, CellImageElement(PickMarkImage));
    for (int n = 1; n <= 80; ++n)
      MakeImage(0, 0, 39, 38, PlainColour(n), pictures.cellImageStore, CellImageElement(n));
    MakeImage(0, 0, 39, 38, DrawnMarkerColour, pictures.cellImageStore, CellImageElement(DrawnMarkerImage));
    MakeTestDigits();
    MakeImage(0, 0, 271, 31, Message1Colour, pictures.messageImage1, 0);
    MakeImage(0, 0, 271, 31, Message2Colour, pictures.messageImage2, 0);
    ClearScreen();
    for (int n = 1; n <= 80; ++n) {
      const layout::Rect cell = layout::ClickCell(n);
      board[n].x = static_cast<std::int16_t>(cell.x1);
      board[n].y = static_cast<std::int16_t>(cell.y1);
      PutImage(board[n].x, board[n].y, pictures.cellImageStore, CellImageElement(n), PutAction::Replace);
    }
    game.credits = 200;
    game.bet = 1;
    game.boardClean = 1;
    game.pickMode = PickMode::Picking;
    RefreshDisplays(1, 1, 1, 1);
    backend.secondsPerPump = 0.001;
  }

  // Begins again from the game screen with a fresh backend, for one row of a table.
  void StartAfresh() {
    ClosePlayerFile();
    backend = TestBackend{};
    ResetStores();
    SetUp();
  }

  static void MakeImage(int x1, int y1, int x2, int y2, int colour, ImageStore& store, std::size_t element) {
    DrawShape(x1, y1, x2, y2, colour, ShapeKind::FilledBox);
    GetImage(x1, y1, x2, y2, store, element);
  }

  // Picks the numbers as the player would, through the board commands.
  static void Pick(std::initializer_list<int> numbers) {
    for (const int n : numbers) {
      frame.command = static_cast<std::int16_t>(n);
      TogglePick();
    }
  }

  static int CellColour(int number) { return CurrentScreen().At(board[number].x + 20, board[number].y + 20); }

  static int DigitAt(layout::Point place) { return test::DigitAt(place); }
  static int DigitAt(int x, int y) { return test::DigitAt(layout::Point{x, y}); }

  static int SlotColour(int ball) {
    const layout::Rect slot = layout::BallSlot(ball);
    return CurrentScreen().At(slot.x1 + 7, slot.y1 + 24);
  }

  // Every pixel of the rectangle has the colour.
  static bool AllColour(const layout::Rect& r, int colour) {
    for (int y = r.y1; y <= r.y2; ++y) {
      for (int x = r.x1; x <= r.x2; ++x) {
        if (CurrentScreen().At(x, y) != colour) return false;
      }
    }
    return true;
  }

  static std::vector<int> DrawnNumbers() { return {game.drawnNumbers.begin() + 1, game.drawnNumbers.end()}; }
};

}  // namespace vk::test
