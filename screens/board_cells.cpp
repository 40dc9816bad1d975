// Putting the cell images of board numbers, under the keyboard's cursor where it stands.
#include "screens/board_cells.h"

#include "screens/board_cursor.h"
#include "state/program_state.h"

namespace vk {

void PutCellImage(int number, int image, PutAction action) {
  LiftCursorFrom(number);
  PutImage(board[number].x, board[number].y, pictures.cellImageStore, CellImageElement(image), action);
  LayCursorOn(number);
}

}  // namespace vk
