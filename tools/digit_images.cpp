// Drawing the seven-segment digit images.
#include "tools/digit_images.h"

#include <array>

#include "state/picture_stores.h"
#include "tools/capture.h"
#include "tools/palette.h"

namespace vk::assets {

namespace {

constexpr Rect Place = RectAt(0, 0, 16, 32);
static_assert(ImageBlockWords(16, 32) == DigitImageWords, "one digit image fills one slot");
constexpr int FaceColour = DarkGrey;
constexpr int LitColour = LightRed;

// Segment centre lines: columns of the left and right bars, rows of the top, middle
// and bottom bars. Each segment is three pixels thick with bevelled ends, so
// neighbouring segments meet corner to corner with a dark gap between them.
constexpr int LeftColumn = 2, RightColumn = 13;
constexpr int TopRow = 2, MiddleRow = 15, BottomRow = 29;

void HorizontalSegment(int row) {
  Line(LeftColumn + 2, row - 1, RightColumn - 2, row - 1, LitColour);
  Line(LeftColumn + 2, row + 1, RightColumn - 2, row + 1, LitColour);
  Line(LeftColumn + 1, row, RightColumn - 1, row, LitColour);
}

void VerticalSegment(int column, int fromRow, int toRow) {
  Line(column - 1, fromRow + 2, column - 1, toRow - 2, LitColour);
  Line(column + 1, fromRow + 2, column + 1, toRow - 2, LitColour);
  Line(column, fromRow + 1, column, toRow - 1, LitColour);
}

// Segments a to g in the usual order: top, upper right, lower right, bottom, lower
// left, upper left, middle.
enum Segment { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };

// The lit segments of digits 0 to 9.
constexpr std::array<int, 10> Lit{
    A | B | C | D | E | F, B | C,         A | B | D | E | G,
    A | B | C | D | G,     B | C | F | G, A | C | D | F | G,
    A | C | D | E | F | G, A | B | C,     A | B | C | D | E | F | G,
    A | B | C | D | F | G,
};

void DrawDigit(int digit) {
  Fill(Place, FaceColour);
  const int segments = Lit[static_cast<std::size_t>(digit)];
  if (segments & A) HorizontalSegment(TopRow);
  if (segments & G) HorizontalSegment(MiddleRow);
  if (segments & D) HorizontalSegment(BottomRow);
  if (segments & F) VerticalSegment(LeftColumn, TopRow, MiddleRow);
  if (segments & E) VerticalSegment(LeftColumn, MiddleRow, BottomRow);
  if (segments & B) VerticalSegment(RightColumn, TopRow, MiddleRow);
  if (segments & C) VerticalSegment(RightColumn, MiddleRow, BottomRow);
}

}  // namespace

std::vector<Word> DrawDigitImages() {
  std::vector<Word> images;
  for (int digit = 0; digit <= 9; ++digit) {
    ClearScreen();
    DrawDigit(digit);
    const std::vector<Word> block = CaptureImage(Place);
    images.insert(images.end(), block.begin(), block.end());
  }
  return images;
}

}  // namespace vk::assets
