// Decides when a changed picture may be shown: at most once per display refresh.
#pragma once

namespace vk {

class PresentPacer {
 public:
  // Called when the window learns its display's refresh rate; 0 means unknown (60 Hz).
  void SetRefreshHz(int refreshHz);

  // Whether a frame may be shown at `nowSeconds` (a steady clock).
  bool MayPresent(double nowSeconds) const;

  // Called right after a frame was shown.
  void Presented(double nowSeconds) { lastPresentSeconds_ = nowSeconds; }

 private:
  double intervalSeconds_ = 1.0 / 60;
  double lastPresentSeconds_ = -1e9;
};

}  // namespace vk
