// Putting the cell images of board numbers.
#include "game/board_cells.h"

#include "frame/program_state.h"

namespace vk {

void PutCellImage(int number, int image, PutAction action) {
  PutImage(board[number].x, board[number].y, pictures.cellImageStore, CellImageElement(image), action);
}

}  // namespace vk
