// Frame pacing for presents driven by the program's polling.
#include "platform/sdl/present_pacer.h"

#include <algorithm>

namespace vk {

namespace {
constexpr int DefaultRefreshHz = 60;
// Displays report odd rates now and then (1 Hz on some virtual outputs); keep the
// picture lively and the cost bounded whatever they say.
constexpr int MinRefreshHz = 30;
constexpr int MaxRefreshHz = 240;
}  // namespace

void PresentPacer::SetRefreshHz(int refreshHz) {
  const int hz = refreshHz > 0 ? std::clamp(refreshHz, MinRefreshHz, MaxRefreshHz) : DefaultRefreshHz;
  intervalSeconds_ = 1.0 / hz;
}

bool PresentPacer::MayPresent(double nowSeconds) const {
  return nowSeconds >= lastPresentSeconds_ + intervalSeconds_;
}

}  // namespace vk
