// Where the 640 x 480 picture stands in the window's pixels, and copying it there scaled.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "platform/sdl/frame_conversion.h"

namespace vk {

// A rectangle of window pixels.
struct OutputRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const OutputRect&, const OutputRect&) = default;
};

// The picture in an output of the given size: at a whole-number scale when that fills
// enough of it (PreferIntegerScale), else stretched to the largest 4:3 fit; centred,
// with black borders round it. Each output pixel shows the screen pixel its top-left
// corner falls on.
class PictureScaling {
 public:
  PictureScaling() = default;
  PictureScaling(int outputWidth, int outputHeight);

  // Where the picture stands in the output.
  OutputRect Picture() const { return picture_; }

  // The output pixels that show the screen pixels of `area`.
  OutputRect Covering(const PixelArea& area) const;

  // The screen pixel an output pixel shows; off the screen for a pixel of the borders.
  int ScreenX(int outputX) const;
  int ScreenY(int outputY) const;

  // Copies the output pixels that show `area` from a frame that holds its rows into
  // `output`, whose rows lie `outputPitch` pixels apart.
  void Scale(ArgbFrame frame, const PixelArea& area, std::uint32_t* output, int outputPitch) const;

 private:
  void ScaleRow(const std::uint32_t* frameRow, const PixelArea& area, std::uint32_t* outputRow) const;

  OutputRect picture_{0, 0, ScreenWidth, ScreenHeight};
  int wholeScale_ = 1;                                     // 0 when stretched
  std::vector<int> sourceColumn_ = Identity(ScreenWidth);  // per picture column
  std::vector<int> sourceRow_ = Identity(ScreenHeight);    // per picture row

  static std::vector<int> Identity(int count);
};

}  // namespace vk
