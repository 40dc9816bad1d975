// The page's copy of the screen: RGBA pixels for the canvas, and which parts changed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/screen.h"

namespace vk {

// A rectangle of screen pixels: left, top, width, height.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class CanvasFrame {
 public:
  CanvasFrame();

  // Before the frame is handed to the canvas: brings the RGBA
  // pixels up to date with the screen as its palette colours it, and returns the
  // rectangles that differ from what was handed over last (the whole frame the first
  // time and after a palette change; none when nothing changed). The game's arrow is
  // not in the frame: the page shows it over the frame itself.
  std::vector<PixelRect> Update(const Screen& screen);

  // Makes the next update hand over the whole frame (the canvas lost its picture).

  // 640 x 480 pixels of 4 bytes, red, green, blue, alpha, row after row.
  const std::uint8_t* Rgba() const { return rgba_.get(); }

 private:
  PixelRect ChangedPixels(const Screen& screen) const;
  void Convert(const Screen& screen, PixelRect rect);

  // Left as they come: the first update writes every byte before anything reads one,
  // and zeroing them first costs the page's start time.
  std::unique_ptr<std::uint8_t[]> rgba_;
  std::unique_ptr<std::uint8_t[]> shownPixels_;
  std::uint64_t shownVersion_ = 0;
  Palette shownPalette_{};
  bool valid_ = false;
};

// The game's arrow as RGBA pixels, ArrowWidth x ArrowHeight, row after row: its fill
// white, its outline black, the rest transparent.
std::vector<std::uint8_t> ArrowRgba();

}  // namespace vk
