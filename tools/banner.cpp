// Drawing the banner.
#include "tools/banner.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "state/layout.h"
#include "tools/capture.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"

namespace vk::assets {

namespace {

constexpr Rect Banner =
    RectAt(layout::BannerCorner.x, layout::BannerCorner.y, layout::BannerWidth, layout::BannerHeight);

struct Ball {
  int left, top, diameter, number, body, light;
};

// A pile of two balls at each end, the smaller one in front.
constexpr std::array<Ball, 4> Balls{{
    {Banner.left + 2, 2, 40, 7, Red, LightRed},
    {Banner.left + 34, 22, 32, 23, Orange, Yellow},
    {Banner.right - 41, 2, 40, 42, LightGreen, BrightWhite},
    {Banner.right - 65, 22, 32, 80, LightMagenta, BrightWhite},
}};

// A shiny ball with a dark rim, a lit patch and a glint high on the left, and a white
// label in the middle carrying its number.
void DrawBall(const Ball& ball) {
  const int d = ball.diameter;
  Disc(ball.left, ball.top, d, DarkGrey);
  Disc(ball.left + 1, ball.top + 1, d - 2, ball.body);
  Disc(ball.left + d / 10, ball.top + d / 10, d / 4, ball.light);
  Disc(ball.left + d / 7, ball.top + d / 7, d / 10, BrightWhite);
  const int label = d / 2 + 2;
  const int labelLeft = ball.left + (d - label) / 2 + 1, labelTop = ball.top + (d - label) / 2 + 1;
  Disc(labelLeft, labelTop, label, White);
  DrawTextCentred(std::to_string(ball.number), RectAt(labelLeft + 1, labelTop, label, label),
                  {.colour = BlueInk});
}

// The name in letters three times the glyphs' size, each drawn twice two rows apart so
// the horizontal strokes are as heavy as the upright ones, over a red shadow.
void DrawName() {
  constexpr std::string_view Name = "VASK KENO";
  constexpr int Thicken = 2, ShadowOffset = 3;
  const TextStyle letters{.scaleX = 3, .scaleY = 3, .colour = Yellow};
  const TextStyle shadow{.scaleX = 3, .scaleY = 3, .colour = Red};
  const int x = Banner.left + (Banner.Width() - TextWidth(Name, letters) - ShadowOffset) / 2;
  const int height = CapitalHeight(letters) + Thicken + ShadowOffset;
  const int y = Banner.top + (Banner.Height() - height) / 2 - CapitalOffset(letters);
  for (const int dy : {0, Thicken}) DrawText(Name, x + ShadowOffset, y + ShadowOffset + dy, shadow);
  for (const int dy : {0, Thicken}) DrawText(Name, x, y + dy, letters);
}

}  // namespace

std::vector<Word> DrawBanner() {
  ClearScreen();
  for (const Ball& ball : Balls) DrawBall(ball);
  DrawName();
  return CaptureImage(Banner);
}

}  // namespace vk::assets
