// Window scale choices for the fixed 640 x 480 picture.
#include "platform/sdl/window_scale.h"

#include <algorithm>

#include "platform/screen.h"

namespace vk {

int InitialWindowScale(int usableWidth, int usableHeight) {
  const int byWidth = usableWidth / ScreenWidth;
  const int byHeight = (usableHeight - WindowDecorationPixels) / ScreenHeight;
  // A 1920 x 1080 area gives 3 by width but (1080 - 48) / 480 = 2 by height, so 2.
  return std::max(1, std::min(byWidth, byHeight));
}

bool PreferIntegerScale(int outputWidth, int outputHeight) {
  const double fit = std::min(static_cast<double>(outputWidth) / ScreenWidth,
                              static_cast<double>(outputHeight) / ScreenHeight);
  const int whole = static_cast<int>(fit);
  // 1366 x 768 fits 1.6 times; 1 is below 0.85 * 1.6 = 1.36, so it is stretched. A zero-sized
  // output fails the first test.
  return whole >= 1 && whole >= IntegerScaleMinShare * fit;
}

}  // namespace vk
