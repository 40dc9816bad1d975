// Drawing the board cell images: bevelled tiles with figures, the ball and the marker.
#include "tools/cell_images.h"

#include <string>

#include "state/picture_stores.h"
#include "tools/board_layout.h"
#include "tools/capture.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"

namespace vk::assets {

namespace {

constexpr Rect Tile = RectAt(0, 0, CellImageSize, CellImageSize);
constexpr int BevelDepth = 2;
static_assert(ImageBlockWords(CellImageSize, CellImageSize) == CellImageWords,
              "one cell image fills one slot");

Rect Face() {
  return Tile.Inset(BevelDepth);
}

void DrawTile() {
  RaisedBox(Tile, {BrightWhite, DarkGrey, White}, BevelDepth);
}

// The character set slashes its zero to tell it from O; board figures use the
// unslashed shape, as a printed keno ticket does.
std::string Figures(int number) {
  std::string text = std::to_string(number);
  for (char& c : text) {
    if (c == '0') c = 'O';
  }
  return text;
}

void DrawNumber(int number) {
  DrawTile();
  const TextStyle figures{.scaleX = 2, .scaleY = 2, .colour = BlueInk, .shadow = DarkGrey, .shadowOffset = 1};
  DrawTextCentred(Figures(number), Face(), figures);
}

// A ball in the middle of the face, its shadow down to the right, a glint up on the left.
void DrawPickMark() {
  DrawTile();
  constexpr int Diameter = 27;
  const int corner = Face().left + (Face().Width() - Diameter) / 2;
  Disc(corner + 2, corner + 2, Diameter, DarkGrey);
  Disc(corner, corner, Diameter, BlueInk);
  Disc(corner + 5, corner + 5, 7, BrightWhite);
}

void DrawDrawnMarker() {
  Fill(Tile, Blue);
  Fill(Face(), DarkGrey);
}

void DrawCellImage(int image) {
  ClearScreen();
  if (image == PickMarkImage) {
    DrawPickMark();
  } else if (image == DrawnMarkerImage) {
    DrawDrawnMarker();
  } else {
    DrawNumber(image);
  }
}

}  // namespace

std::vector<Word> DrawCellImages() {
  std::vector<Word> images;
  for (int image = 0; image < CellImageCount; ++image) {
    DrawCellImage(image);
    const std::vector<Word> block = CaptureImage(Tile);
    images.insert(images.end(), block.begin(), block.end());
  }
  return images;
}

}  // namespace vk::assets
