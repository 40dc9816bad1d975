// Selecting the graphics mode, setting palette colours and clearing the screen.
#include "platform/display/display.h"
#include "platform/display/text_screen.h"
#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

// Sets up, recolours and clears the screen held in the platform state, each change ending in
// ScreenChanged.
void SetGraphicsMode() {
  FinishTextScreenLine();
  PlatformState& state = Platform();
  state.screen.pixels.fill(0);
  state.screen.palette = StandardPalette();
  state.screen.graphicsMode = true;
  state.text = TextState{};
  state.text.colour = 15;
  ScreenChanged();
}

void SetPaletteColour(int attribute, std::int32_t colour) {
  if (attribute < 0 || attribute >= ColourCount) Stop(IllegalFunctionCall);
  // Each level is the low six bits of its byte: 2623 = 63 + 256 x 10 gives red 63, green 10, blue
  // 0.
  auto level = [&](int shift) { return static_cast<std::uint8_t>((colour >> shift) & 63); };
  Platform().screen.palette[attribute] = Rgb6{level(0), level(8), level(16)};
  ScreenChanged();
}

void ClearScreen() {
  PlatformState& state = Platform();
  state.screen.pixels.fill(0);
  // Text colour and palette outlast a clear; SetGraphicsMode resets both.
  state.text.row = 1;
  state.text.column = 1;
  ScreenChanged();
}

}  // namespace vk
