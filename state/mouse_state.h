// The program's view of the mouse: the last sample, the press in progress and the click it gave.
#pragma once

#include <cstdint>

namespace vk {

struct MouseState {
  float buttonMask = 0.0f;    // 3.0 once the game screen is set up
  std::int16_t held = 0;      // buttons of the press in progress, plus 8 once it is a long hold
  std::int16_t clicked = 0;   // click reported by the last call: 0 none, 1 left, 2 right, 3 both
  std::int16_t pointerX = 0;  // last polled x; also the x minimum for SetRange
  std::int16_t rangeXMax = 0;
  std::int16_t pointerY = 0;  // last polled y; also the y minimum for SetRange
  std::int16_t rangeYMax = 0;
  std::int16_t cursorVisible = 0;
  float holdDeadline = 0.0f;  // clock time at which the press becomes a long hold; 0 for none
};

enum class MouseMode : std::int16_t { ToggleCursor = 0, Poll = 1, SetRange = 2 };

constexpr float HoldLimit = 0.7f;
constexpr std::int16_t LongHoldMark = 8;

}  // namespace vk
