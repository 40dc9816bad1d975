// The pointer as the program samples it: position, confinement and latched button changes.
#pragma once

#include <deque>

#include "platform/backend.h"

namespace vk {

// Button changes wait here until the program's polls take them, one per poll, so a
// click whose press and release arrive together is still seen as a press, then a
// release. When the program has not polled for a while (an action was running), the
// changes made meanwhile are dropped and the next poll sees the buttons as they are,
// as a driver that is only sampled would report them.
class PointerLatch {
 public:
  // A gap between polls longer than this means the program was busy with an action,
  // not polling: far above one pass of the main loop (a few ms, with room for a stall
  // of the machine), below the actions that keep the player waiting (a draw of twenty
  // balls, a tune).
  static constexpr double PollGapSeconds = 0.25;

  // The most changes kept; more come only from a player drumming on the buttons.
  static constexpr std::size_t PendingLimit = 16;

  // Called for every pointer event, in 640 x 480 screen pixels (may lie off the screen).
  void MoveTo(int x, int y);

  // Called for a button event; `button` is LeftButton, RightButton or MiddleButton.
  void SetButton(int button, bool down, int x, int y);

  // Called when the window loses the input focus: its button releases may never come.
  void ReleaseAll();

  // Called at each poll of the program, `nowSeconds` on a steady clock.
  PointerSample Sample(double nowSeconds);

  // Whether the program has polled within the poll gap before `nowSeconds`; and, after a
  // wait of the backend's inside one of its polls, that it was polling all the while.
  bool Polling(double nowSeconds) const { return nowSeconds - lastSampleSeconds_ <= PollGapSeconds; }
  void StillPolling(double nowSeconds) { lastSampleSeconds_ = nowSeconds; }

  // Keeps reported positions inside the rectangle, all edges included; applies at once.
  void Confine(int xMin, int yMin, int xMax, int yMax);

  // Where the pointer is now, kept inside the confinement: where the arrow is drawn.
  int X() const;
  int Y() const;

 private:
  struct Change {
    int buttons;
    int x;
    int y;
  };

  int ClampX(int x) const;
  int ClampY(int y) const;

  std::deque<Change> pending_;
  int x_ = ScreenWidth / 2;
  int y_ = ScreenHeight / 2;
  int buttons_ = 0;
  int xMin_ = 0;
  int yMin_ = 0;
  int xMax_ = ScreenWidth - 1;
  int yMax_ = ScreenHeight - 1;
  double lastSampleSeconds_ = -1e9;
};

}  // namespace vk
