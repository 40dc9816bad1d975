// The pointer as the program samples it: position, confinement and latched button changes.
#pragma once

#include <deque>

#include "platform/backend.h"

namespace vk {

// Button changes wait here until the program's polls take them, one per poll, so a
// click whose press and release arrive together is still seen as a press, then a
// release. They are kept only while the program listens for clicks: from a wait of its
// for a click (a click-taking screen, the main loop) until a wait for something else (a
// ball's pace, a key prompt). Changes made while it does not listen, during an action,
// are not kept, and its next poll sees the buttons as they are, as a driver that is only
// sampled would report them.
class PointerLatch {
 public:
  // The most changes kept; more come only from a player drumming on the buttons.
  static constexpr std::size_t PendingLimit = 16;

  // Called for every pointer event, in 640 x 480 screen pixels (may lie off the screen).
  void MoveTo(int x, int y);

  // Called for a button event; `button` is LeftButton, RightButton or MiddleButton.
  void SetButton(int button, bool down, int x, int y);

  // Called when the window loses the input focus: its button releases may never come.
  void ReleaseAll();

  // Called at each poll of the program.
  PointerSample Sample();

  // Called at each wait of the program: whether it listens for clicks while it waits and
  // until its next wait. Not listening drops the changes kept.
  void Listen(bool listening);

  // Whether a change waits for the program's next poll.
  bool ChangeWaiting() const { return !pending_.empty(); }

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
  bool listening_ = true;
};

}  // namespace vk
