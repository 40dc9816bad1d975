// The cell positions of the 80 numbers and the board file's data.
#include "tools/board_layout.h"

#include <array>
#include <cstdint>

namespace vk::assets {

CellPosition CellImagePosition(int number) {
  const int column = (number - 1) % 10;
  const int row = (number - 1) / 10;
  const int upperBlockTop = 41, lowerBlockTop = 221;
  const int y = row < 4 ? upperBlockTop + 40 * row : lowerBlockTop + 40 * (row - 4);
  return {9 + 40 * column, y};
}

Bytes BoardFileData() {
  std::array<std::int16_t, 4 * 80> cells{};
  for (int number = 1; number <= 80; ++number) {
    const CellPosition at = CellImagePosition(number);
    const std::size_t record = 4 * static_cast<std::size_t>(number - 1);
    cells[record + 2] = static_cast<std::int16_t>(at.x);
    cells[record + 3] = static_cast<std::int16_t>(at.y);
  }
  return Int16Bytes(cells);
}

}  // namespace vk::assets
