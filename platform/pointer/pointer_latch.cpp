// Pointer state between the window's events and the program's polls.
#include "platform/pointer/pointer_latch.h"

#include <algorithm>
#include <utility>

namespace vk {

// Window events store the raw position and button mask, while polls read them through the clamps,
// so a new confinement also governs earlier positions. SetButton queues real changes while
// listening, and Sample hands them out oldest first, each with its own position, before it reports
// the live state.
void PointerLatch::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void PointerLatch::SetButton(int button, bool down, int x, int y) {
  MoveTo(x, y);
  const int buttons = down ? (buttons_ | button) : (buttons_ & ~button);
  if (buttons == buttons_) return;
  buttons_ = buttons;
  if (!listening_) return;
  // Each entry holds the whole button mask, so dropping the oldest leaves the later ones correct.
  if (pending_.size() == PendingLimit) pending_.pop_front();
  pending_.push_back({buttons, x, y});
}

void PointerLatch::ReleaseAll() {
  for (int button : {LeftButton, RightButton, MiddleButton}) SetButton(button, false, x_, y_);
}

void PointerLatch::Listen(bool listening) {
  listening_ = listening;
  if (!listening_) pending_.clear();
}

PointerSample PointerLatch::Sample() {
  if (pending_.empty()) return {X(), Y(), buttons_};
  const Change change = pending_.front();
  pending_.pop_front();
  return {ClampX(change.x), ClampY(change.y), change.buttons};
}

void PointerLatch::Confine(int xMin, int yMin, int xMax, int yMax) {
  // std::clamp needs its low bound no higher than its high one.
  if (xMin > xMax) std::swap(xMin, xMax);
  if (yMin > yMax) std::swap(yMin, yMax);
  xMin_ = xMin;
  yMin_ = yMin;
  xMax_ = xMax;
  yMax_ = yMax;
}

int PointerLatch::X() const {
  return ClampX(x_);
}
int PointerLatch::Y() const {
  return ClampY(y_);
}

int PointerLatch::ClampX(int x) const {
  return std::clamp(x, xMin_, xMax_);
}
int PointerLatch::ClampY(int y) const {
  return std::clamp(y, yMin_, yMax_);
}

}  // namespace vk
