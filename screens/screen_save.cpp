// Saving the whole screen into ten 64-pixel strips and putting it back.
#include "screens/screen_save.h"

#include "input/mouse.h"
#include "platform/display/display.h"
#include "platform/screen.h"
#include "state/program_state.h"

namespace vk {

namespace {

// Each strip holds the full height of one tenth of the screen's width.
constexpr int StripWidth = ScreenWidth / ScreenStripCount;
static_assert(StripWidth * ScreenStripCount == ScreenWidth);
static_assert(ImageBlockWords(StripWidth, ScreenHeight) == ScreenStripWords, "a strip store holds one strip");

}  // namespace

void KeepScreen(std::int16_t mode) {
  // The pointer must not be captured with the screen, nor drawn over a restored one.
  HidePointerIfShown();
  for (int i = 0; i < ScreenStripCount; ++i) {
    auto& strip = pictures.screenStrips[static_cast<std::size_t>(i)];
    if (mode == static_cast<std::int16_t>(KeepMode::SaveScreen)) {
      GetImage(StripWidth * i, 0, StripWidth * (i + 1) - 1, ScreenHeight - 1, strip, 0);
    } else if (mode == static_cast<std::int16_t>(KeepMode::RestoreScreen)) {
      PutImage(StripWidth * i, 0, strip, 0, PutAction::Replace);
    }
  }
}

}  // namespace vk
