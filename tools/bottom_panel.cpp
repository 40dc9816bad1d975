// Drawing the bottom panel.
#include "tools/bottom_panel.h"

#include <string_view>

#include "state/layout.h"
#include "tools/capture.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"
#include "tools/tiny_figures.h"

namespace vk::assets {

namespace {

constexpr Rect Panel = RectAt(layout::BottomPanelCorner.x, layout::BottomPanelCorner.y, 640, 80);
constexpr int BallBarLeft = layout::BallBar.x1, BallBarRight = layout::BallBar.x2,
              BallBarBottom = layout::BallBar.y2;
// Labels end this far left of their displays.
constexpr int LabelGap = 6;

const TextStyle LabelStyle{.scaleX = 1, .scaleY = 2, .colour = Yellow, .shadow = DarkGrey, .bold = true};

// A label whose right edge (shadow included) is at x `right`, its capitals centred on
// the 32 rows of the display that starts at y `displayTop`.
void LabelLeftOf(std::string_view text, int right, int displayTop) {
  const int width = TextWidth(text, LabelStyle) + LabelStyle.shadowOffset;
  DrawTextCentred(text, {right - width, displayTop, right, displayTop + 31}, LabelStyle);
}

// The ball bar lies in a tray: grey edges left, right and below it.
void DrawTray() {
  Line(BallBarLeft - 1, Panel.top, BallBarLeft - 1, BallBarBottom + 1, Grey);
  Line(BallBarRight + 1, Panel.top, BallBarRight + 1, BallBarBottom + 1, Grey);
  Line(BallBarLeft - 1, BallBarBottom + 1, BallBarRight + 1, BallBarBottom + 1, Grey);
}

// Ball b's number stands on a tag under its slot.
void DrawBallTags() {
  for (int ball = 1; ball <= 20; ++ball) {
    const layout::Rect slot = layout::BallSlot(ball);
    const Rect tag = RectAt(slot.x1, 443, slot.Width(), 9);
    Fill(tag, Grey);
    Line(tag.left, tag.top, tag.right, tag.top, BrightWhite);
    DrawTinyNumber(ball, tag.left + (tag.Width() - TinyNumberWidth(ball) + 1) / 2, tag.top + 2, Blue);
  }
}

void LegendEntry(int x, int colour, std::string_view text) {
  Fill(RectAt(x, 459, 8, 10), colour);
  Outline(RectAt(x, 459, 8, 10), DarkGrey);
  DrawText(text, x + 12, 456, {.colour = BrightWhite});
}

// The colours the draw gives the balls' bars: red for a hit, light grey for a miss.
void DrawLegend() {
  LegendEntry(248, Red, "HIT");
  LegendEntry(320, LightGrey, "MISS");
}

}  // namespace

std::vector<Word> DrawBottomPanel() {
  ClearScreen();
  LabelLeftOf("HITS", layout::HitsTens.x - LabelGap, layout::HitsTens.y);
  LabelLeftOf("PICKS", layout::PicksTens.x - LabelGap, layout::PicksTens.y);
  LabelLeftOf("BET", layout::BetUnits.x - LabelGap, layout::BetUnits.y);
  LabelLeftOf("CREDITS", layout::CreditsHundreds.x - LabelGap, layout::CreditsHundreds.y);
  DrawTray();
  DrawBallTags();
  DrawLegend();
  return CaptureImage(Panel);
}

}  // namespace vk::assets
