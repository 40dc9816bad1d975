// The preview's catalogue screen: every picture on its own, each cell look labelled.
#include <array>
#include <string_view>

#include "platform/display/display.h"
#include "state/layout.h"
#include "state/picture_stores.h"
#include "tools/cell_looks.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"
#include "tools/preview_screens.h"
#include "tools/shape_kit.h"

namespace vk::assets {

namespace {

// Puts stored pictures on the current screen in bands from top to bottom: banner, messages, digits
// beside the cell looks, the cell images, then the statistics switch. DrawCataloguePreview clears
// the screen first and leaves the result on it. Positions are fixed numbers, so moving one band
// means checking its neighbours.
struct LabelledLook {
  CellLook look;
  std::string_view label;
};

constexpr std::array<LabelledLook, 6> Looks{{
    {CellLook::Plain, "PLAIN"},
    {CellLook::Picked, "PICKED"},
    {CellLook::Drawn, "DRAWN"},
    {CellLook::Hit, "HIT"},
    {CellLook::BlinkNumber, "BLINK 1"},
    {CellLook::BlinkPick, "BLINK 2"},
}};

// A cell put on a grey square, as the grid lines surround it on the board.
void PutOnGrid(const Pictures& pictures, int number, CellLook look, int x, int y) {
  Fill(RectAt(x - 1, y - 1, 41, 41), Grey);
  PutCell(pictures, number, look, x, y);
}

void DrawMessages(const Pictures& pictures) {
  PutImage(16, 64, pictures.pickMessage, 0, PutAction::Replace);
  PutImage(352, 64, pictures.winMessage, 0, PutAction::Replace);
  for (int place = 0; place < 5; ++place) {
    // The win picture's plain face starts at its column 192 and is 80 pixels wide, room for five
    // 16-pixel digits; here they read 12345.
    PutImage(352 + 192 + 16 * place, 64, pictures.digits, DigitImageElement(place + 1), PutAction::Replace);
  }
}

void DrawDigitRow(const Pictures& pictures) {
  for (int digit = 0; digit <= 9; ++digit) {
    PutImage(16 + 18 * digit, 108, pictures.digits, DigitImageElement(digit), PutAction::Replace);
  }
}

void DrawLooks(const Pictures& pictures) {
  for (std::size_t k = 0; k < Looks.size(); ++k) {
    const int x = 224 + 68 * static_cast<int>(k);
    PutOnGrid(pictures, 23, Looks[k].look, x, 104);
    const TextStyle label{.colour = BrightWhite};
    // A label may be wider than its 39-pixel cell: BLINK 1 is 55 wide, so it starts 8 pixels left
    // of the cell, and the 68-pixel step still keeps neighbours apart.
    DrawText(Looks[k].label, x + (39 - TextWidth(Looks[k].label, label)) / 2, 144, label);
  }
}

void DrawAllCellImages(const Pictures& pictures) {
  for (int image = 0; image < CellImageCount; ++image) {
    // Sixteen 40-pixel squares fill a row. Image 81 falls in column 1 of row 5, at (40, 368), so
    // the last row ends above the switch at y 432.
    const int x = 40 * (image % 16), y = 168 + 40 * (image / 16);
    Fill(RectAt(x, y, 40, 40), Grey);
    PutImage(x, y, pictures.cells, CellImageElement(image), PutAction::Replace);
  }
}

}  // namespace

void DrawCataloguePreview(const Pictures& pictures) {
  ClearScreen();
  PutImage(layout::BannerCorner.x, layout::BannerCorner.y, pictures.banner, 0, PutAction::Replace);
  DrawMessages(pictures);
  DrawDigitRow(pictures);
  DrawLooks(pictures);
  DrawAllCellImages(pictures);
  PutImage(16, 432, pictures.statsSwitch, 0, PutAction::Replace);
}

}  // namespace vk::assets
