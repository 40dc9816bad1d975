// Drawing the bottom panel.
#include "tools/bottom_panel.h"

#include <string_view>

#include "tools/capture.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"
#include "tools/tiny_figures.h"

namespace vk::assets {

namespace {

constexpr Rect Panel = RectAt(0, 400, 640, 80);
constexpr int BallBarLeft = 140, BallBarRight = 476, BallBarBottom = 439;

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

// Ball b's slot covers x 141 + 16b to 155 + 16b; its number stands on a tag under it.
void DrawBallTags() {
  for (int ball = 1; ball <= 20; ++ball) {
    const Rect tag = RectAt(141 + 16 * ball, 443, 15, 9);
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
  LabelLeftOf("HITS", 98, 400);
  LabelLeftOf("PICKS", 98, 448);
  LabelLeftOf("BET", 578, 400);
  LabelLeftOf("CREDITS", 578, 448);
  DrawTray();
  DrawBallTags();
  DrawLegend();
  return CaptureImage(Panel);
}

}  // namespace vk::assets
