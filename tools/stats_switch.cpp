// Drawing the statistics screen's reset switch.
#include "tools/stats_switch.h"

#include "state/layout.h"
#include "tools/capture.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"

namespace vk::assets {

namespace {

// Draws the reset switch where the statistics screen shows it and captures the area around it, so
// Button is in screen coordinates and must lie inside Picture.
constexpr Rect Picture = RectAt(layout::StatsSwitchCorner.x, layout::StatsSwitchCorner.y,
                                layout::StatsSwitchWidth, layout::StatsSwitchHeight);
constexpr Rect Button{17, 418, 64, 455};

}  // namespace

std::vector<Word> DrawStatsSwitch() {
  ClearScreen();
  Outline(Button, DarkGrey);
  RaisedBox(Button.Inset(1), {BrightWhite, DarkGrey, Red}, 2);
  // Inset(3) skips the outline and the two bevel rings, leaving the face, x 20 to 61 and y 421 to
  // 452.
  DrawTextCentred("RESET", Button.Inset(3), {.colour = BrightWhite, .shadow = DarkGrey});
  return CaptureImage(Picture);
}

}  // namespace vk::assets
