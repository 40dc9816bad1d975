// The mouse protocol on the pointer service: showing and hiding, click detection, confinement.
#include "input/mouse.h"

#include <cmath>

#include "platform/services.h"
#include "platform/time/wait.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

// The pointer ranges: the board and the switch column while picking, the switch column alone
// while a result is shown. Their edges x 484 and 548 give no command.
constexpr std::int16_t PickingXMin = layout::BoardLeft;
constexpr std::int16_t SwitchColumnXMin = layout::SwitchColumnLow;
constexpr std::int16_t RangeYMin = layout::UpperBlockTop;
constexpr std::int16_t RangeXMax = layout::SwitchColumnHigh;
constexpr std::int16_t RangeYMax = layout::LowerBlock.y2;

// Only left and right take part in a press; the middle button and higher bits are dropped.
constexpr int PressButtons = LeftButton | RightButton;

// Flips the pointer between shown and hidden and forgets
// the press in progress. The deadline is kept; a new press sets its own.
void ToggleStep() {
  mouse.held = 0;
  const bool show = mouse.cursorVisible != 1;
  SetPointerVisible(show);
  mouse.cursorVisible = show ? 1 : 0;
}

// Called at the end of Poll and SetRange: lets through only the buttons that buttonMask allows,
// so that no click counts before the game screen is up. The long-hold mark survives the mask.
void ApplyMask() {
  const auto m = static_cast<std::int16_t>(std::lround(mouse.buttonMask));
  mouse.clicked = static_cast<std::int16_t>(mouse.clicked & m);
  const auto mark = static_cast<std::int16_t>(mouse.held & LongHoldMark);
  const auto buttons = static_cast<std::int16_t>(mouse.held - mark);
  mouse.held = static_cast<std::int16_t>((buttons & m) | mark);
}

// The deadline may lie just past midnight while the clock has already fallen back to 0;
// SecondsPast compares the two readings across it.
bool HoldDeadlinePassed() {
  return mouse.holdDeadline != 0.0f && SecondsPast(ClockSeconds(), mouse.holdDeadline) >= 0;
}

// Follows the buttons of a sample. A click is reported only when a press ends,
// and only if no poll during the press found it past its deadline.
void FollowButtons(int buttons) {
  if (mouse.held == 0 && buttons != 0) mouse.holdDeadline = ClockSeconds() + HoldLimit;
  if (mouse.held != 0 && buttons == 0) {
    mouse.holdDeadline = 0.0f;
    if (mouse.held < 4) mouse.clicked = mouse.held;  // a long hold, 8 and up, gives none
    mouse.held = 0;
    return;
  }
  mouse.held = static_cast<std::int16_t>(buttons);
  if (HoldDeadlinePassed()) mouse.held = static_cast<std::int16_t>(mouse.held + LongHoldMark);
}

// One look at the pointer, by every loop that takes a click: shows a hidden pointer,
// takes one sample and updates the press and click.
void Poll() {
  if (mouse.cursorVisible == 0) ToggleStep();
  const PointerSample sample = SamplePointer();
  mouse.pointerX = static_cast<std::int16_t>(sample.x);
  mouse.pointerY = static_cast<std::int16_t>(sample.y);
  FollowButtons(sample.buttons & PressButtons);
  ApplyMask();
}

// Confines the pointer to the rectangle its callers left in
// pointerX..rangeXMax and pointerY..rangeYMax.
void SetRange() {
  ConfinePointer(mouse.pointerX, mouse.pointerY, mouse.rangeXMax, mouse.rangeYMax);
  ApplyMask();
}

}  // namespace

// Called once by start-up, before any other mouse call; changes nothing.
bool MousePresent() {
  return PointerPresent();
}

// Polls, confines or hides and shows the pointer; every operation that draws where the
// pointer may be hides it first (ToggleCursor). Changes the fields of the mouse state;
// `clicked` holds only what this call found.
void MouseControl(MouseMode mode) {
  mouse.clicked = 0;
  switch (mode) {
    case MouseMode::ToggleCursor:
      ToggleStep();
      break;
    case MouseMode::Poll:
      Poll();
      break;
    case MouseMode::SetRange:
      SetRange();
      break;
  }
}

// A press forgotten when the pointer was hidden or shown keeps its deadline, and a poll
// still marks it when the deadline passes; once marked, nothing changes until the release.
std::optional<std::int64_t> HoldDeadline() {
  if (mouse.holdDeadline == 0.0f || (mouse.held & LongHoldMark) != 0) return std::nullopt;
  return FirstHundredthAtOrPast(mouse.holdDeadline);
}

void HidePointerIfShown() {
  if (mouse.cursorVisible == 1) MouseControl(MouseMode::ToggleCursor);
}

// Whenever the pick mode changes or a screen that freed the pointer ends: sets the range
// fields from pickMode and confines the pointer to them.
void SetPointerRange() {
  mouse.pointerX = game.pickMode == PickMode::Picking ? PickingXMin : SwitchColumnXMin;
  mouse.pointerY = RangeYMin;
  mouse.rangeXMax = RangeXMax;
  mouse.rangeYMax = RangeYMax;
  MouseControl(MouseMode::SetRange);
}

}  // namespace vk
