// Drawing the desktop icon from the board's cell pictures.
#include "tools/icon.h"

#include "platform/display.h"
#include "platform/png/png_file.h"
#include "platform/screen.h"
#include "tools/cell_looks.h"

namespace vk::assets {

namespace {

constexpr int IconSize = 48;
constexpr int CellSize = 39;
constexpr int IconNumber = 7;

}  // namespace

// The cell stands on the board's background colour with an even margin around it.
void WriteIcon(const Pictures& pictures, const std::string& path) {
  ClearScreen();
  const int margin = (IconSize - CellSize) / 2;
  PutCell(pictures, IconNumber, CellLook::Hit, margin, margin);
  const IndexedImage screen = ScreenImage(CurrentScreen());
  IndexedImage icon;
  icon.width = IconSize;
  icon.height = IconSize;
  icon.palette = screen.palette;
  for (int y = 0; y < IconSize; ++y) {
    const auto row = screen.indices.begin() + static_cast<std::ptrdiff_t>(y) * screen.width;
    icon.indices.insert(icon.indices.end(), row, row + IconSize);
  }
  WriteIndexedPng(path, icon);
}

}  // namespace vk::assets
