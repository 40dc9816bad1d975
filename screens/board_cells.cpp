// Putting the cell images of board numbers.
#include "screens/board_cells.h"

#include "state/program_state.h"

namespace vk {

void PutCellImage(int number, int image, PutAction action) {
  PutImage(board[number].x, board[number].y, pictures.cellImageStore, CellImageElement(image), action);
}

}  // namespace vk
