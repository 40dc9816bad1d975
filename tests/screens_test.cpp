// The game screen after set-up, the instructions screen, and the pay-table screen over the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/png/png_file.h"
#include "scenario.h"
#include "state/program_state.h"
#include "tests/support/asset_reader.h"
#include "tests/support/screen_compare.h"

namespace vk {
namespace {

using test::Capture;
using test::ReadFile;
using test::ScenarioTest;
using test::StoredBlock;
using test::ToTheGameScreen;

// Both corners are inclusive. ASSERT_EQ returns from this helper alone, so a wrong area reports
// its first bad pixel and the calling test goes on to its next check.
void ExpectArea(int x1, int y1, int x2, int y2, int colour, const char* what) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      ASSERT_EQ(CurrentScreen().At(x, y), colour) << what << " at " << x << "," << y;
    }
  }
}

// Rows and columns count from 1, and `last` is included. The text is read back from the current
// screen's pixels, so it shows what is left there after all later drawing.
std::string Cells(int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) text += CellCharacter(CurrentScreen(), row, column);
  return text;
}

// Cells for which CellColour gives a negative number are passed over, so a stretch made up only of
// those passes. Check the text with Cells as well where its presence matters.
void ExpectColour(int row, int first, int last, int colour) {
  for (int column = first; column <= last; ++column) {
    const int found = CellColour(CurrentScreen(), row, column);
    if (found >= 0) {
      EXPECT_EQ(found, colour) << "row " << row << " column " << column;
    }
  }
}

// The tests look at the screen and the game's globals after Run has returned, since both keep the
// state in which the run ended.
class GameScreenTest : public ScenarioTest {};

TEST_F(GameScreenTest, FrameGridAndDividerAreWholeAfterTheCellsAreLaid) {
  Run(ToTheGameScreen);
  ExpectArea(0, 32, 7, 32, 8, "upper-left corner outline");
  ExpectArea(1, 33, 6, 38, 7, "upper-left corner fill");
  ExpectArea(9, 33, 406, 38, 7, "top bar fill");
  ExpectArea(409, 381, 414, 386, 7, "lower-right corner fill");
  ExpectArea(0, 387, 415, 387, 8, "bottom edge");
  ExpectArea(0, 41, 0, 379, 8, "left edge");
  ExpectArea(415, 41, 415, 379, 8, "right edge");
  for (const int y : {80, 120, 160, 260, 300, 340}) ExpectArea(7, y, 408, y, 7, "horizontal grid line");
  // Nine lines, 40 pixels apart, part the ten columns of cells. Each is checked in two pieces
  // because the divider takes rows 200 to 220 between them.
  for (int x = 48; x <= 368; x += 40) {
    ExpectArea(x, 39, x, 199, 7, "upper vertical grid line");
    ExpectArea(x, 221, x, 380, 7, "lower vertical grid line");
  }
  ExpectArea(6, 200, 408, 200, 8, "divider top edge");
  ExpectArea(6, 220, 408, 220, 8, "divider bottom edge");
  ExpectArea(6, 201, 409, 219, 7, "divider band");
}

TEST_F(GameScreenTest, CellsMessageAndDigitsStandAtTheirPlaces) {
  Run(ToTheGameScreen);
  // The board is indexed from 1. A stored block begins with its width and height, which give
  // Capture its size, and Capture's result carries the same header, so one comparison covers size
  // and pixels.
  for (int n = 1; n <= 80; ++n) {
    const BoardCell& cell = board[n];
    const std::vector<Word> expected = StoredBlock(pictures.cellImageStore, CellImageElement(n));
    ASSERT_EQ(Capture(cell.x, cell.y, expected[0], expected[1]), expected) << "number " << n;
  }
  EXPECT_EQ(Capture(104, 0, 272, 32), StoredBlock(pictures.messageImage1, 0));
  const auto digit = [](int d) { return StoredBlock(pictures.digitImages, DigitImageElement(d)); };
  EXPECT_EQ(Capture(122, 400, 16, 32), digit(0)) << "hits";
  EXPECT_EQ(Capture(122, 448, 16, 32), digit(0)) << "picks";
  // The 200 credits of the first purchase appear as 2, 0, 0 in places 18 pixels apart.
  EXPECT_EQ(Capture(584, 400, 16, 32), digit(1)) << "bet";
  EXPECT_EQ(Capture(584, 448, 16, 32), digit(2)) << "credits hundreds";
  EXPECT_EQ(Capture(602, 448, 16, 32), digit(0)) << "credits tens";
  EXPECT_EQ(Capture(620, 448, 16, 32), digit(0)) << "credits units";
  // A leading zero is left blank: the tens place, 18 pixels left of the units at 122, must hold no
  // digit.
  ExpectArea(104, 400, 119, 431, 0, "blank tens place of hits");
  ExpectArea(104, 448, 119, 479, 0, "blank tens place of picks");
}

// A balance too wide for its eight columns with its cents (the stored -9,995.00 becomes
// -10,005.00 at the first purchase) is shown inside them all the same, as whole dollars
// behind the overflow mark "%": nothing runs past column 80 onto the version of row 2.
TEST_F(GameScreenTest, ABalanceTooWideForItsFieldStaysInsideIt) {
  struct Case {
    float stored;
    const char* statusRow;  // columns 61 to 80 of row 1
  };
  const Case cases[] = {
      {-9995.0f, "ACCT. BAL.  %-10005 "},
      {-99999.0f, "ACCT. BAL. %-100009 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each pass writes the save file anew, so the second case starts from its own balance and not
    // from what the first run left.
    test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("ANN", c.stored)});
    // A stored balance other than 0 brings the reset offer, and the n declines it. A y would lose
    // the balance under test, and SignInAs has no answer for the offer.
    Run("type ann\nkey Enter\nkey n\nkey Enter\nkey Enter\nwait 0.5\n");
    // With cents, -10005.00 needs nine characters for the eight columns 72 to 79. As %-10005 it
    // takes seven, and %-100009 fills all eight; column 80 stays blank in both.
    EXPECT_EQ(Cells(1, 61, 80), c.statusRow);
    EXPECT_EQ(Cells(2, 1, 7), "VER. 10");
    ExpectColour(1, 72, 79, 11);
  }
}

TEST_F(GameScreenTest, StatusRowsAndTheStateAfterSetUp) {
  Run(ToTheGameScreen);
  // A new player starts at 0.00, and the credit purchase takes 10.00 off.
  EXPECT_EQ(Cells(1, 61, 79), "ACCT. BAL.   -10.00");
  ExpectColour(1, 61, 71, 14);
  ExpectColour(1, 72, 79, 11);
  ExpectColour(1, 1, 10, 10);
  EXPECT_EQ(Cells(2, 1, 7), "VER. 10");
  ExpectColour(2, 1, 7, 10);
  EXPECT_EQ(game.credits, 200);
  EXPECT_EQ(game.bet, 1);
  EXPECT_EQ(game.picks, 0);
  EXPECT_EQ(game.hits, 0);
  EXPECT_EQ(game.pickMode, PickMode::Picking);
  EXPECT_EQ(game.boardClean, 1);
  EXPECT_FLOAT_EQ(mouse.buttonMask, 3.0f);
  EXPECT_EQ(CurrentText().colour, 15);
}

TEST_F(GameScreenTest, NoRegionMeansColourZero) {
  Run(ToTheGameScreen);
  // These areas border on what is drawn: the board's frame ends at column 415 and row 387, so the
  // checks start at 416 and 388 and catch drawing that spills over by one pixel.
  ExpectArea(416, 32, 479, 399, 0, "beside the board");
  ExpectArea(0, 388, 479, 391, 0, "under the board");
  ExpectArea(140, 392, 476, 439, 0, "ball bar");
  ExpectArea(377, 0, 479, 31, 0, "between message area and balance");
  ExpectArea(80, 0, 103, 15, 0, "between name and message area");
}

class TextScreensTest : public ScenarioTest {};

TEST_F(TextScreensTest, InstructionsScreenRowByRow) {
  // The script stops short of the key that would leave the instructions, so the text is taken
  // while they are still up.
  Run(test::SignInAs("PLAYER") + "wait 0.5\ntext instructions.txt\n");
  EXPECT_EQ(ReadFile(PathOf("instructions.txt")),
            ReadFile(std::string(VK_SOURCE_DIR) + "/tests/golden/instructions.txt"));
  ExpectColour(5, 25, 53, 15);
  ExpectColour(7, 5, 19, 14);
  ExpectColour(22, 5, 13, 14);
  ExpectColour(7, 20, 70, 15);
  ExpectColour(27, 5, 70, 15);
  ExpectColour(29, 25, 51, 14);
}

TEST_F(TextScreensTest, InstructionsIgnoreClicksAndLeaveColourFourteenForTheLabel) {
  // The text file is written after both clicks but before Del, so it shows whether the clicks left
  // the screen standing.
  const test::ScenarioResult result =
      Run(test::SignInAs("PLAYER") +
          "click 300 300\nclick 500 50 right\nwait 0.5\ntext still.txt\nkey Del\nwait 0.5\n");
  EXPECT_NE(ReadFile(PathOf("still.txt")).find("<Press any key to continue>"), std::string::npos);
  ExpectColour(1, 61, 71, 14);  // the extended key Del ended the screen like any other key
}

// `value` right-aligned in `width` characters, worked out here rather than by the number
// formatting the screen itself uses.
std::string RightAligned(int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  // The min keeps the unsigned subtraction from wrapping: 7 in width 2 gives one blank and the
  // digit, while a number wider than `width` comes back whole with no blanks.
  return std::string(width - std::min(width, digits.size()), ' ') + digits;
}

// The pay values read straight from the data file, as the screen must show them.
std::vector<std::pair<std::pair<int, int>, std::string>> ExpectedPayCells(
    const std::filesystem::path& payFile) {
  std::vector<std::pair<std::pair<int, int>, std::string>> cells;
  const std::vector<Word> entries = test::AssetWords(payFile);
  // The table is 11 rows of 11 words, and the last one read is 11 * 10 + 10 = 120, so 121 words
  // are needed.
  if (entries.size() < 121) return cells;
  for (int hits = 2; hits <= 10; ++hits) {
    for (int picks = 2; picks <= 10; ++picks) {
      // Hits choose the row and picks the column: 3 hits of 5 picks is entry 38. The cast turns
      // words with the top bit set into negative values.
      const int value = static_cast<std::int16_t>(entries[static_cast<std::size_t>(11 * hits + picks)]);
      // A zero entry is expected as five blanks, so the test also notices a pay value shown where
      // there should be none.
      const std::string shown = value == 0 ? std::string(5, ' ') : RightAligned(value, 5);
      // Screen row and first column, both from 1: 3 hits of 5 picks stands at row 12, columns 33
      // to 37.
      cells.push_back({{10 + 2 * (hits - 2), 15 + 6 * (picks - 2)}, shown});
    }
  }
  return cells;
}

TEST_F(TextScreensTest, PayTableShowsExactlyTheNonZeroEntriesAndGivesTheGameBack) {
  Run(ToTheGameScreen +
      "snap before.png\nkey Ins\nwait 0.5\ntext pay.txt\nsnap pay.png\nkey x\nwait 0.5\nsnap after.png\n");
  const std::string pay = ReadFile(PathOf("pay.txt"));
  // Each row of the text file takes 81 characters, 80 columns and a line end. Offsets into the
  // result count from 0, one less than the screen column.
  const auto row = [&](int r) { return pay.substr(static_cast<std::size_t>(r - 1) * 81, 80); };
  EXPECT_EQ(row(6).substr(31, 15), "NUMBERS  PICKED");
  for (int picks = 2; picks <= 10; ++picks) {
    EXPECT_EQ(row(8).substr(static_cast<std::size_t>(16 + 6 * (picks - 2)), 2), RightAligned(picks, 2));
  }
  for (const auto& [place, shown] : ExpectedPayCells(PathOf("KENOPAY.DTB"))) {
    EXPECT_EQ(row(place.first).substr(static_cast<std::size_t>(place.second - 1), 5), shown)
        << "row " << place.first << " column " << place.second;
  }
  for (int hits = 2; hits <= 10; ++hits)
    EXPECT_EQ(row(10 + 2 * (hits - 2)).substr(11, 2), RightAligned(hits, 2));
  EXPECT_EQ(row(15)[9], 'H');
  EXPECT_EQ(row(21)[9], 'S');
  EXPECT_EQ(row(29).substr(27, 27), "<Press any key to continue>");
  const auto before = ReadIndexedPng(PathOf("before.png").string());
  const auto shown = ReadIndexedPng(PathOf("pay.png").string());
  const auto after = ReadIndexedPng(PathOf("after.png").string());
  // Stops the test before a picture that could not be read is dereferenced below.
  ASSERT_TRUE(before && shown && after);
  // Pixels are stored row by row, so the index is y * 640 + x; this one is at x 300, y 134.
  EXPECT_EQ(shown->indices[134 * 640 + 300], 5);  // a grid line
  EXPECT_EQ(shown->indices[110 * 640 + 108], 5);
  EXPECT_EQ(shown->indices[110 * 640 + 310], 0);  // no line along the top
  EXPECT_TRUE(test::SameScreen(*after, *before));
}

TEST_F(TextScreensTest, AClickOfEitherButtonEndsThePayTable) {
  for (const char* button : {"left", "right"}) {
    SCOPED_TRACE(button);
    // The picture from before the pay table is taken in the same run as the one after it, so the
    // second pass, with a returning player, is compared only with itself.
    Run(ToTheGameScreen + "snap before.png\nkey Ins\nwait 0.5\nclick 500 300 " + button +
        "\nwait 0.5\nsnap after.png\n");
    const auto before = ReadIndexedPng(PathOf("before.png").string());
    const auto after = ReadIndexedPng(PathOf("after.png").string());
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(test::SameScreen(*after, *before));
    // The click lands at x 500, to the right of the board, and the game must still be taking picks
    // afterwards.
    EXPECT_EQ(game.pickMode, PickMode::Picking);
  }
}

}  // namespace
}  // namespace vk
