// Drawing the desktop icons from the board's cell pictures.
#include "tools/icon.h"

#include "platform/display/display.h"
#include "platform/png/png_file.h"
#include "platform/screen.h"
#include "tools/cell_looks.h"

namespace vk::assets {

namespace {

constexpr int CellSize = 39;
constexpr int IconNumber = 7;

// The cell on the board's background colour, with an even margin, on a square of `size`.
IndexedImage DrawnIcon(const Pictures& pictures, int size) {
  ClearScreen();
  const int margin = (size - CellSize) / 2;
  PutCell(pictures, IconNumber, CellLook::Hit, margin, margin);
  const IndexedImage screen = ScreenImage(CurrentScreen());
  IndexedImage icon;
  icon.width = size;
  icon.height = size;
  icon.palette = screen.palette;
  for (int y = 0; y < size; ++y) {
    const auto row = screen.indices.begin() + static_cast<std::ptrdiff_t>(y) * screen.width;
    icon.indices.insert(icon.indices.end(), row, row + size);
  }
  return icon;
}

// Each pixel of `image` repeated `factor` times across and down: larger, never blurred.
IndexedImage Enlarged(const IndexedImage& image, int factor) {
  IndexedImage large = image;
  large.width = image.width * factor;
  large.height = image.height * factor;
  large.indices.clear();
  for (int y = 0; y < large.height; ++y) {
    for (int x = 0; x < large.width; ++x) {
      large.indices.push_back(
          image.indices[static_cast<std::size_t>((y / factor) * image.width + x / factor)]);
    }
  }
  return large;
}

// Every `step`-th pixel of `image`, from the middle of each step: smaller, never blurred.
IndexedImage Reduced(const IndexedImage& image, int step) {
  IndexedImage small = image;
  small.width = image.width / step;
  small.height = image.height / step;
  small.indices.clear();
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      small.indices.push_back(
          image.indices[static_cast<std::size_t>((y * step + step / 2) * image.width + x * step + step / 2)]);
    }
  }
  return small;
}

}  // namespace

// 48 pixels is the cell itself with a margin of 4 or 5; 64, 128 and 256 are the cell on a
// 64-pixel square, doubled and doubled again; 32 and 16 take every second and fourth pixel
// of that square, as a drawing in fewer pixels would.
void WriteIcons(const Pictures& pictures, const std::string& directory) {
  const IndexedImage base = DrawnIcon(pictures, 64);
  const IndexedImage small = DrawnIcon(pictures, 48);
  const std::string prefix = directory + "/vask-keno-";
  WriteIndexedPng(prefix + "16.png", Reduced(base, 4));
  WriteIndexedPng(prefix + "32.png", Reduced(base, 2));
  WriteIndexedPng(prefix + "48.png", small);
  WriteIndexedPng(prefix + "64.png", base);
  WriteIndexedPng(prefix + "128.png", Enlarged(base, 2));
  WriteIndexedPng(prefix + "256.png", Enlarged(base, 4));
}

}  // namespace vk::assets
