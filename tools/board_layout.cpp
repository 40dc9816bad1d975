// The board file's data: where the cell images of the 80 numbers go.
#include "tools/board_layout.h"

#include <array>
#include <cstdint>

#include "state/layout.h"

namespace vk::assets {

Bytes BoardFileData() {
  std::array<std::int16_t, 4 * 80> cells{};
  for (int number = 1; number <= 80; ++number) {
    const layout::Point at = layout::CellImageCorner(number);
    const std::size_t record = 4 * static_cast<std::size_t>(number - 1);
    cells[record + 2] = static_cast<std::int16_t>(at.x);
    cells[record + 3] = static_cast<std::int16_t>(at.y);
  }
  return Int16Bytes(cells);
}

}  // namespace vk::assets
