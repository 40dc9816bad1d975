// Drawing the browser version's icons from the board's cell pictures.
#include "tools/web_icons.h"

#include <array>

#include "platform/display/display.h"
#include "platform/png/png_file.h"
#include "platform/screen.h"
#include "state/layout.h"
#include "tools/cell_looks.h"

namespace vk::assets {

namespace {

constexpr int CellSize = 39;
constexpr int IconNumber = 7;

struct WebIcon {
  const char* name;
  int size;
  int cellScale;  // screen pixels of the cell per icon pixel, a whole number: crisp
};

// The maskable icon keeps the cell inside the middle 80 % circle that a launcher may cut
// any shape from: a 39 x 7 = 273 px square has its corners 193 px from the middle.
constexpr std::array<WebIcon, 5> WebIcons{{
    {"favicon.png", 48, 1},
    {"apple-touch-icon.png", 180, 4},
    {"icon-192.png", 192, 4},
    {"icon-512.png", 512, 12},
    {"icon-maskable-512.png", 512, 7},
}};

// The cell on the board's background colour, scaled up and centred.
IndexedImage ScaledCell(const IndexedImage& screen, const WebIcon& icon) {
  IndexedImage image;
  image.width = icon.size;
  image.height = icon.size;
  image.palette = screen.palette;
  image.indices.assign(static_cast<std::size_t>(icon.size) * icon.size,
                       static_cast<std::uint8_t>(layout::BackgroundColour));
  const int side = CellSize * icon.cellScale;
  const int margin = (icon.size - side) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const std::size_t from = static_cast<std::size_t>(y / icon.cellScale) * screen.width +
                               static_cast<std::size_t>(x / icon.cellScale);
      image.indices[static_cast<std::size_t>(margin + y) * icon.size + static_cast<std::size_t>(margin + x)] =
          screen.indices[from];
    }
  }
  return image;
}

}  // namespace

void WriteWebIcons(const Pictures& pictures, const std::string& directory) {
  ClearScreen();
  PutCell(pictures, IconNumber, CellLook::Hit, 0, 0);
  const IndexedImage screen = ScreenImage(CurrentScreen());
  for (const WebIcon& icon : WebIcons) WriteIndexedPng(directory + "/" + icon.name, ScaledCell(screen, icon));
}

}  // namespace vk::assets
