// Palette conversion into the canvas's RGBA pixels, limited to what changed.
#include "platform/web/canvas_frame.h"

#include <algorithm>
#include <cstring>

#include "platform/pointer/pointer_arrow_shape.h"

namespace vk {

namespace {

constexpr std::size_t PixelCount = std::size_t{ScreenWidth} * ScreenHeight;
constexpr std::size_t RgbaBytes = PixelCount * 4;
constexpr PixelRect WholeCanvas{0, 0, ScreenWidth, ScreenHeight};

void PutRgba(std::uint8_t* pixel, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  pixel[0] = red;
  pixel[1] = green;
  pixel[2] = blue;
  pixel[3] = 255;
}

}  // namespace

std::vector<std::uint8_t> ArrowRgba() {
  std::vector<std::uint8_t> rgba(std::size_t{ArrowWidth} * ArrowHeight * 4);
  for (int row = 0; row < ArrowHeight; ++row) {
    for (int column = 0; column < ArrowWidth; ++column) {
      const ArrowPart part = ArrowPartAt(column, row);
      if (part == ArrowPart::None) continue;
      const std::uint8_t level = part == ArrowPart::Fill ? 255 : 0;
      PutRgba(rgba.data() + (std::size_t{ArrowWidth} * row + column) * 4, level, level, level);
    }
  }
  return rgba;
}

CanvasFrame::CanvasFrame() : rgba_(new std::uint8_t[RgbaBytes]), shownPixels_(new std::uint8_t[PixelCount]) {}

std::vector<PixelRect> CanvasFrame::Update(const Screen& screen) {
  std::vector<PixelRect> changed;
  if (!valid_ || screen.palette != shownPalette_) {
    changed.push_back(WholeCanvas);
  } else if (screen.version != shownVersion_) {
    // A screen of the version shown has the pixels shown: the scan is needed only after
    // the screen has changed.
    if (const PixelRect pixels = ChangedPixels(screen); !pixels.Empty()) changed.push_back(pixels);
  }
  if (!changed.empty()) {
    Convert(screen, changed.front());
    std::memcpy(shownPixels_.get(), screen.pixels.data(), PixelCount);
  }
  shownVersion_ = screen.version;
  shownPalette_ = screen.palette;
  valid_ = true;
  return changed;
}

// The smallest rectangle that holds every pixel differing from the last frame.
PixelRect CanvasFrame::ChangedPixels(const Screen& screen) const {
  int top = ScreenHeight, bottom = -1, left = ScreenWidth, right = -1;
  for (int y = 0; y < ScreenHeight; ++y) {
    const std::uint8_t* now = screen.pixels.data() + y * ScreenWidth;
    const std::uint8_t* before = shownPixels_.get() + y * ScreenWidth;
    if (std::memcmp(now, before, ScreenWidth) == 0) continue;
    top = std::min(top, y);
    bottom = y;
    int first = 0;
    while (now[first] == before[first]) ++first;
    int last = ScreenWidth - 1;
    while (now[last] == before[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bottom < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Each pixel is one four-byte copy from a table of the sixteen colours: the whole frame
// is converted at the start and at every palette change.
void CanvasFrame::Convert(const Screen& screen, PixelRect rect) {
  std::array<std::array<std::uint8_t, 4>, ColourCount> colours{};
  for (int i = 0; i < ColourCount; ++i) {
    const Rgb6& c = screen.palette[i];
    colours[i] = {Level8(c.red), Level8(c.green), Level8(c.blue), 255};
  }
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const std::uint8_t* source = screen.pixels.data() + y * ScreenWidth;
    std::uint8_t* target = rgba_.get() + (std::size_t{ScreenWidth} * y) * 4;
    for (int x = rect.x; x < rect.x + rect.width; ++x)
      std::memcpy(target + x * 4, colours[source[x] & 0x0F].data(), 4);
  }
}

}  // namespace vk
