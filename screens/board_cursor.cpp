// The cursor's frame: the cell under it kept as an image block while the frame covers it.
#include "screens/board_cursor.h"

#include "input/mouse.h"
#include "platform/display/display.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

// Where number n's cell images are put, as the board file places them.
layout::Rect CellImage(int number) {
  const int x = board[number].x;
  const int y = board[number].y;
  const int last = layout::CellImageSide - 1;
  return {x, y, x + last, y + last};
}

void DrawFrame(int number) {
  const layout::Rect cell = CellImage(number);
  for (int inset = 0; inset < layout::CursorFrameWidth; ++inset) {
    DrawShape(cell.x1 + inset, cell.y1 + inset, cell.x2 - inset, cell.y2 - inset, layout::CursorColour,
              ShapeKind::Box);
  }
}

}  // namespace

void LiftCursorFrom(int number) {
  if (cursor.number != number) return;
  const layout::Rect cell = CellImage(number);
  PutImage(cell.x1, cell.y1, cursor.under, 0, PutAction::Replace);
}

void LayCursorOn(int number) {
  if (cursor.number != number) return;
  const layout::Rect cell = CellImage(number);
  GetImage(cell.x1, cell.y1, cell.x2, cell.y2, cursor.under, 0);
  DrawFrame(number);
}

// The pointer may stand over either cell, so it is hidden first; the next poll shows it.
void PutCursorOn(int number) {
  HidePointerIfShown();
  if (cursor.number != 0) LiftCursorFrom(cursor.number);
  cursor.number = number;
  LayCursorOn(number);
}

}  // namespace vk
