// Setting the game's palette on the builder's screen.
#include "tools/palette.h"

#include "platform/display/display.h"
#include "state/layout.h"

namespace vk::assets {

// The names must keep meaning what the game screen's colours mean.
static_assert(Blue == layout::BackgroundColour && Red == layout::HitSlotColour &&
              LightGrey == layout::MissSlotColour && Grey == layout::FrameFillColour &&
              DarkGrey == layout::FrameOutlineColour && LightGreen == layout::NameColour &&
              LightCyan == layout::BalanceColour && Yellow == layout::LabelColour &&
              BrightWhite == layout::TextColour);

void SetGamePalette() {
  SetGraphicsMode();
  for (const layout::PaletteEntry& entry : layout::GamePalette) {
    SetPaletteColour(entry.attribute, layout::PaletteValue(entry));
  }
}

}  // namespace vk::assets
