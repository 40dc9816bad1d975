// Putting a board cell in each of its looks.
#include "tools/cell_looks.h"

#include "state/picture_stores.h"

namespace vk::assets {

namespace {

// Composes a cell from at most two puts at the same corner: the first replaces whatever was there,
// the second merges its colour bits with Or. Starting with Or would let the cell's old picture
// show through.
void Put(const Pictures& pictures, int image, int x, int y, PutAction action) {
  PutImage(x, y, pictures.cells, CellImageElement(image), action);
}

}  // namespace

void PutCell(const Pictures& pictures, int number, CellLook look, int x, int y) {
  switch (look) {
    case CellLook::Plain:
      Put(pictures, number, x, y, PutAction::Replace);
      break;
    case CellLook::Picked:
      Put(pictures, PickMarkImage, x, y, PutAction::Replace);
      break;
    case CellLook::Drawn:
      Put(pictures, number, x, y, PutAction::Replace);
      Put(pictures, DrawnMarkerImage, x, y, PutAction::Or);
      break;
    case CellLook::Hit:
      Put(pictures, PickMarkImage, x, y, PutAction::Replace);
      Put(pictures, DrawnMarkerImage, x, y, PutAction::Or);
      break;
    // Or gives the same bits in either order, so this ends with the pixels of Drawn (face 8 | 1 =
    // 9); just the picture between the two puts differs.
    case CellLook::BlinkNumber:
      Put(pictures, DrawnMarkerImage, x, y, PutAction::Replace);
      Put(pictures, number, x, y, PutAction::Or);
      break;
    case CellLook::BlinkPick:
      Put(pictures, DrawnMarkerImage, x, y, PutAction::Replace);
      Put(pictures, PickMarkImage, x, y, PutAction::Or);
      break;
  }
}

}  // namespace vk::assets
