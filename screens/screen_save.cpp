// Saving the whole screen into ten 64-pixel strips and putting it back.
#include "screens/screen_save.h"

#include "frame/program_state.h"
#include "input/mouse.h"
#include "platform/display.h"

namespace vk {

void KeepScreen(std::int16_t mode) {
  // The pointer must not be captured with the screen, nor drawn over a restored one.
  HidePointerIfShown();
  for (int i = 0; i < ScreenStripCount; ++i) {
    auto& strip = pictures.screenStrips[static_cast<std::size_t>(i)];
    if (mode == static_cast<std::int16_t>(KeepMode::SaveScreen)) {
      GetImage(64 * i, 0, 64 * i + 63, 479, strip, 0);
    } else if (mode == static_cast<std::int16_t>(KeepMode::RestoreScreen)) {
      PutImage(64 * i, 0, strip, 0, PutAction::Replace);
    }
  }
}

}  // namespace vk
