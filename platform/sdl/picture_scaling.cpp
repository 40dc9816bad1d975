// The picture's place in the window and its nearest-pixel scaling.
#include "platform/sdl/picture_scaling.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/window_scale.h"

namespace vk {

namespace {

// The first output pixel, from the picture's edge, that shows screen pixel `source` or
// one after it, for a picture of `outputSize` pixels showing `screenSize`.
int FirstShowing(int source, int outputSize, int screenSize) {
  // Rounds up, since SourceMap rounds down: for 640 screen pixels shown on 1000, source 3 gives
  // 3000 / 640 = 4.69, so 5; pixel 4 still shows source 2.
  const long long product = static_cast<long long>(source) * outputSize;
  return static_cast<int>((product + screenSize - 1) / screenSize);
}

// Rounds towards minus infinity, for positive `b` only. Plain division would turn -640 / 1280 into
// 0, and a border pixel just left of the picture would count as screen column 0; this gives -1.
int FloorDivide(long long a, long long b) {
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

std::vector<int> SourceMap(int outputSize, int screenSize) {
  std::vector<int> map(static_cast<std::size_t>(outputSize));
  for (int i = 0; i < outputSize; ++i)
    map[i] = static_cast<int>(static_cast<long long>(i) * screenSize / outputSize);
  return map;
}

}  // namespace

std::vector<int> PictureScaling::Identity(int count) {
  return SourceMap(count, count);
}

PictureScaling::PictureScaling(int outputWidth, int outputHeight) {
  int width = 0, height = 0;
  if (PreferIntegerScale(outputWidth, outputHeight)) {
    wholeScale_ = std::min(outputWidth / ScreenWidth, outputHeight / ScreenHeight);
    width = ScreenWidth * wholeScale_;
    height = ScreenHeight * wholeScale_;
  } else {
    wholeScale_ = 0;
    // Compares the two shapes by cross-multiplying, so nothing is lost to rounding. A stretched
    // 1000 x 700 output has 480000 >= 448000: the height limits it, and the picture becomes 933 x
    // 700.
    const bool wide = static_cast<long long>(outputWidth) * ScreenHeight >=
                      static_cast<long long>(outputHeight) * ScreenWidth;
    width = wide ? outputHeight * ScreenWidth / ScreenHeight : outputWidth;
    height = wide ? outputHeight : outputWidth * ScreenHeight / ScreenWidth;
    // A tiny output can round a side down to 0 (1 x 1 gives height 480 / 640), and ScreenX and
    // ScreenY divide by these sizes.
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
  // An odd pixel left over goes to the right or bottom border: 67 spare columns give 33 and 34.
  picture_ = {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
  sourceColumn_ = SourceMap(width, ScreenWidth);
  sourceRow_ = SourceMap(height, ScreenHeight);
}

OutputRect PictureScaling::Covering(const PixelArea& area) const {
  // `right` and `bottom` are exclusive and rounded like `left` and `top`, so areas that touch on
  // the screen also touch in the output, without gap or overlap. In a picture smaller than the
  // screen the result can be empty.
  const int x0 = FirstShowing(area.left, picture_.width, ScreenWidth);
  const int x1 = FirstShowing(area.right, picture_.width, ScreenWidth);
  const int y0 = FirstShowing(area.top, picture_.height, ScreenHeight);
  const int y1 = FirstShowing(area.bottom, picture_.height, ScreenHeight);
  return {picture_.x + x0, picture_.y + y0, x1 - x0, y1 - y0};
}

int PictureScaling::ScreenX(int outputX) const {
  return FloorDivide(static_cast<long long>(outputX - picture_.x) * ScreenWidth, picture_.width);
}

int PictureScaling::ScreenY(int outputY) const {
  return FloorDivide(static_cast<long long>(outputY - picture_.y) * ScreenHeight, picture_.height);
}

void PictureScaling::ScaleRow(const std::uint32_t* frameRow, const PixelArea& area,
                              std::uint32_t* outputRow) const {
  const OutputRect covered = Covering(area);
  std::uint32_t* out = outputRow + covered.x;
  switch (wholeScale_) {
    case 1:
      std::memcpy(out, frameRow + area.left, static_cast<std::size_t>(area.Width()) * sizeof *out);
      return;
    case 2:
      for (int x = area.left; x < area.right; ++x, out += 2) out[0] = out[1] = frameRow[x];
      return;
    case 0: {
      // sourceColumn_ counts from the picture's edge, so the left border is taken off before
      // indexing.
      const int first = covered.x - picture_.x;
      for (int i = 0; i < covered.width; ++i) out[i] = frameRow[sourceColumn_[first + i]];
      return;
    }
    default:
      for (int x = area.left; x < area.right; ++x, out += wholeScale_)
        std::fill_n(out, wholeScale_, frameRow[x]);
      return;
  }
}

void PictureScaling::Scale(ArgbFrame frame, const PixelArea& area, std::uint32_t* output,
                           int outputPitch) const {
  if (area.Empty()) return;
  const OutputRect covered = Covering(area);
  const std::size_t rowBytes = static_cast<std::size_t>(covered.width) * sizeof *output;
  int previousSource = -1;
  std::uint32_t* previousRow = nullptr;
  for (int y = covered.y; y < covered.y + covered.height; ++y) {
    std::uint32_t* row = output + static_cast<std::ptrdiff_t>(y) * outputPitch;
    const int source = sourceRow_[y - picture_.y];
    // Source rows never go backwards, so equal ones are neighbours: at scale 2 each is scaled once
    // and copied once. The starting -1 matches no row, so previousRow is set before the first
    // copy.
    if (source == previousSource) {
      std::memcpy(row + covered.x, previousRow + covered.x, rowBytes);  // a repeated row, already scaled
    } else {
      ScaleRow(frame.Row(source), area, row);
    }
    previousSource = source;
    previousRow = row;
  }
}

}  // namespace vk
