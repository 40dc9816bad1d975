// Putting the cell images of board numbers.
#include "game/board_cells.h"

#include "frame/program_state.h"
#include "input/mouse.h"

namespace vk {

void PutCellImage(int number, int image, PutAction action) {
  PutImage(board[number].x, board[number].y, pictures.cellImageStore, CellImageElement(image), action);
}

void HidePointerIfShown() {
  if (mouse.cursorVisible == 1) MouseControl(MouseMode::ToggleCursor);
}

}  // namespace vk
