// The board's frame, grid and divider, drawn for the preview as the game draws them.
#include "tools/board_frame.h"

#include <initializer_list>

#include "tools/palette.h"
#include "tools/shape_kit.h"

namespace vk::assets {

namespace {

// Builds the board's border and lines in layers, each later stroke replacing what lies beneath:
// the bevelled pieces first, then the grey grid, then the divider band between the upper and lower
// four rows of cells.
void FramePiece(const Rect& piece) {
  Outline(piece, DarkGrey);
  Fill(piece.Inset(1), Grey);
}

void DrawFramePieces() {
  FramePiece({0, 32, 7, 39});
  FramePiece({0, 380, 7, 387});
  FramePiece({408, 32, 415, 39});
  FramePiece({408, 380, 415, 387});
  FramePiece({8, 32, 407, 39});
  FramePiece({8, 380, 407, 387});
  FramePiece({0, 40, 7, 380});
  FramePiece({408, 40, 415, 380});
}

void DrawGrid() {
  for (const int y : {80, 120, 160, 200, 220, 260, 300, 340}) Line(7, y, 408, y, Grey);
  for (int x = 48; x <= 368; x += 40) {
    Line(x, 39, x, 200, Grey);
    Line(x, 220, x, 380, Grey);
  }
}

}  // namespace

void DrawBoardFrame() {
  DrawFramePieces();
  DrawGrid();
  // Follows the grid because it takes in the grid's grey lines at y 200 and 220, whose rows then
  // turn dark.
  Fill({6, 200, 409, 220}, Grey);
  Line(6, 200, 408, 200, DarkGrey);
  Line(6, 220, 408, 220, DarkGrey);
}

}  // namespace vk::assets
