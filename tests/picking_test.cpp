// Tests of picking and erasing: the pick limit, unpicking, erasing, and the way back after a game.
#include "game/picking.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/backend.h"
#include "platform/display/display.h"
#include "platform/screen.h"
#include "state/layout.h"
#include "state/program_state.h"
#include "test_backend.h"
#include "tests/support/expect_stop.h"
#include "tests/support/installed_backend.h"

namespace vk {
namespace {

using Range = test::PointerRange;
using test::PickedNumbers;

// A machine that counts the beeps and keeps what was done to the pointer.
class PickingBackend : public test::PointerRecordingBackend {
 public:
  int beeps = 0;

  double SecondsSinceMidnight() override { return 43200.0; }
  void Beep() override { ++beeps; }
};

constexpr int PickMarkColour = 12;

// Each plain number image has its own colour among its neighbours, so that putting the
// image of the wrong number shows.
int PlainColour(int number) {
  return 1 + number % 8;
}

// The board as the game screen leaves it: every number at its cell, its plain image put,
// picking open. The cell images are solid 40 x 39 blocks made on the screen itself.
class PickingTest : public ::testing::Test {
 protected:
  void SetUp() override { StartAfresh(); }

  void StartAfresh() {
    test::ResetStores();
    backend = PickingBackend{};
    SetGraphicsMode();
    MakeCellImage(PickMarkImage, PickMarkColour);
    for (int n = 1; n <= 80; ++n) MakeCellImage(n, PlainColour(n));
    ClearScreen();
    for (int n = 1; n <= 80; ++n) {
      board[n].x = static_cast<std::int16_t>(layout::ClickCell(n).x1);
      board[n].y = static_cast<std::int16_t>(layout::ClickCell(n).y1);
      PutImage(board[n].x, board[n].y, pictures.cellImageStore, CellImageElement(n), PutAction::Replace);
    }
    game.pickMode = PickMode::Picking;
    game.boardClean = 1;
  }

  static void MakeCellImage(int image, int colour) {
    DrawShape(0, 0, 39, 38, colour, ShapeKind::FilledBox);
    GetImage(0, 0, 39, 38, pictures.cellImageStore, CellImageElement(image));
  }

  static void Command(int code) {
    frame.command = static_cast<std::int16_t>(code);
    TogglePick();
  }

  static void PickAll(std::initializer_list<int> numbers) {
    for (const int n : numbers) Command(n);
  }

  static int CellColour(int number) { return CurrentScreen().At(board[number].x + 20, board[number].y + 20); }

  // The board's pixels, x 8 to 407 and y 40 to 379.
  static std::vector<std::uint8_t> BoardPixels() {
    std::vector<std::uint8_t> pixels;
    for (int y = 40; y <= 379; ++y) {
      for (int x = 8; x <= 407; ++x) pixels.push_back(CurrentScreen().At(x, y));
    }
    return pixels;
  }

  PickingBackend backend;
  test::InstalledBackend installed{backend};
};

TEST_F(PickingTest, PickingMarksTheNumber) {
  Command(27);
  EXPECT_EQ(PickedNumbers(), std::vector<int>{27});
  EXPECT_EQ(game.picks, 1);
  EXPECT_EQ(CellColour(27), PickMarkColour);
  EXPECT_EQ(CellColour(28), PlainColour(28));
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(PickingTest, AnEleventhPickIsRefusedWithABeep) {
  PickAll({1, 2, 3, 4, 5, 41, 42, 43, 79, 80});
  ASSERT_EQ(game.picks, 10);
  ASSERT_EQ(backend.beeps, 0);
  const std::vector<std::uint8_t> before = BoardPixels();

  Command(50);
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_EQ(game.picks, 10);
  EXPECT_EQ(PickedNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 41, 42, 43, 79, 80}));
  EXPECT_EQ(BoardPixels(), before);
}

TEST_F(PickingTest, UnpickingFromTenLeavesNine) {
  PickAll({1, 2, 3, 4, 5, 41, 42, 43, 79, 80});
  Command(42);
  EXPECT_EQ(game.picks, 9);
  EXPECT_EQ(board[42].picked, 0);
  EXPECT_EQ(CellColour(42), PlainColour(42));
  EXPECT_EQ(backend.beeps, 0);

  Command(50);  // room again for a tenth
  EXPECT_EQ(game.picks, 10);
  EXPECT_EQ(board[50].picked, 1);
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(PickingTest, TheLastPickCanBeUnpicked) {
  Command(64);
  Command(64);
  EXPECT_EQ(game.picks, 0);
  EXPECT_TRUE(PickedNumbers().empty());
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(PickingTest, TogglingTwiceRestoresTheBoard) {
  PickAll({7, 19});
  const std::vector<std::uint8_t> before = BoardPixels();
  for (const int n : {19, 33}) {
    SCOPED_TRACE("number " + std::to_string(n));
    Command(n);
    Command(n);
    EXPECT_EQ(PickedNumbers(), (std::vector<int>{7, 19}));
    EXPECT_EQ(game.picks, 2);
    EXPECT_EQ(BoardPixels(), before);
  }
}

TEST_F(PickingTest, TogglingHidesAShownPointerOnly) {
  mouse.cursorVisible = 1;
  Command(5);
  EXPECT_EQ(mouse.cursorVisible, 0);
  Command(6);  // already hidden: no second hide
  EXPECT_EQ(backend.visibility, std::vector<bool>{false});
}

TEST_F(PickingTest, EraseUnmarksEveryPick) {
  PickAll({1, 40, 41, 80});
  mouse.cursorVisible = 1;
  Command(EraseCommand);
  EXPECT_EQ(game.picks, 0);
  EXPECT_TRUE(PickedNumbers().empty());
  for (const int n : {1, 40, 41, 80}) EXPECT_EQ(CellColour(n), PlainColour(n)) << "number " << n;
  EXPECT_EQ(backend.beeps, 0);
  EXPECT_EQ(mouse.cursorVisible, 1);  // erasing leaves the pointer shown
}

TEST_F(PickingTest, EraseWithoutPicksOnlyBeeps) {
  const std::vector<std::uint8_t> before = BoardPixels();
  Command(EraseCommand);
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_EQ(game.picks, 0);
  EXPECT_EQ(BoardPixels(), before);
}

TEST_F(PickingTest, EraseStopsWhenTheCountDisagreesWithTheBoard) {
  PickAll({10, 20});
  game.picks = 3;  // one more than the flags: a broken count must not pass unnoticed
  frame.command = EraseCommand;
  EXPECT_TRUE(test::StopsWith("STOP", [] { TogglePick(); }));
}

// A finished game as the draw leaves it: picks 3, 12, 25, 60 and 71; twenty numbers drawn,
// of which 3 and 60 are hits; the pointer confined to the switch column.
void FinishAGame() {
  const std::vector<int> drawn = {3,  8,  9,  14, 15, 16, 22, 30, 33, 37,
                                  44, 47, 51, 55, 60, 62, 66, 73, 77, 78};
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    board[drawn[i]].drawn = 1;
    game.drawnNumbers[i + 1] = static_cast<std::int16_t>(drawn[i]);
  }
  game.hits = 2;
  game.hitNumbers[1] = 3;
  game.hitNumbers[2] = 60;
  game.pickMode = PickMode::ShowingResult;
  game.boardClean = 0;
  game.blinkActive = 1;
}

// The pointer range of picking: the board and the switch column.
const Range PickingRange{8, 40, 548, 379};

TEST_F(PickingTest, AfterAGameEraseFirstOnlyReopensPicking) {
  PickAll({3, 12, 25, 60, 71});
  FinishAGame();
  Command(EraseCommand);
  EXPECT_EQ(game.pickMode, PickMode::Picking);
  EXPECT_EQ(backend.ranges, std::vector<Range>{PickingRange});
  EXPECT_EQ(PickedNumbers(), (std::vector<int>{3, 12, 25, 60, 71}));
  EXPECT_EQ(game.picks, 5);
  EXPECT_EQ(backend.beeps, 0);

  Command(EraseCommand);
  EXPECT_EQ(game.picks, 0);
  EXPECT_TRUE(PickedNumbers().empty());
}

struct AfterGameCase {
  std::string name;
  int number;
  std::vector<int> picked;
  int cellColour;
};

TEST_F(PickingTest, AfterAGameANumberReopensPickingAndToggles) {
  const std::vector<AfterGameCase> cases = {
      {"a number neither picked nor drawn", 40, {3, 12, 25, 40, 60, 71}, PickMarkColour},
      {"a drawn number", 33, {3, 12, 25, 33, 60, 71}, PickMarkColour},
      // Unpicking a hit before the draw's marks are cleared would spoil the hit count.
      {"a hit", 60, {3, 12, 25, 71}, PlainColour(60)},
      {"a pick that was not drawn", 12, {3, 25, 60, 71}, PlainColour(12)},
  };
  for (const AfterGameCase& afterGame : cases) {
    SCOPED_TRACE(afterGame.name);
    StartAfresh();
    PickAll({3, 12, 25, 60, 71});
    FinishAGame();
    Command(afterGame.number);
    EXPECT_EQ(game.pickMode, PickMode::Picking);
    EXPECT_EQ(backend.ranges, std::vector<Range>{PickingRange});
    EXPECT_EQ(PickedNumbers(), afterGame.picked);
    EXPECT_EQ(game.picks, static_cast<int>(afterGame.picked.size()));
    EXPECT_EQ(CellColour(afterGame.number), afterGame.cellColour);
    EXPECT_EQ(backend.beeps, 0);
  }
}

}  // namespace
}  // namespace vk
