// Drawing the message area's pictures.
#include "tools/message_images.h"

#include <string_view>

#include "platform/display/font.h"
#include "state/layout.h"
#include "tools/capture.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"

namespace vk::assets {

namespace {

constexpr Rect Area = RectAt(0, 0, MessageWidth, MessageHeight);
// The first of up to five win digits, in the picture's own columns.
constexpr int WinDigitsLeft = layout::WinDigitX(5, 0) - layout::MessageCorner.x;

// A dark plate in a two-pixel bevel.
void DrawPlate(const Rect& rect) {
  RaisedBox(rect, {BrightWhite, Grey, DarkGrey}, 2);
}

// Two lines of the character set's own size, one pixel inside the bevel at top and
// bottom; START takes the colour of the start switch.
void DrawPickLines() {
  const TextStyle invitation{.colour = Yellow};
  const TextStyle prompt{.colour = BrightWhite};
  const TextStyle start{.colour = LightRed};
  const auto centredLeft = [&](int width) { return Area.left + (Area.Width() - width) / 2; };
  DrawText("PICK 2 TO 10 NUMBERS", centredLeft(TextWidth("PICK 2 TO 10 NUMBERS", invitation)), 1, invitation);
  constexpr std::string_view Lead = "THEN PRESS ";
  const int left = centredLeft(TextWidth("THEN PRESS START", prompt));
  DrawText(Lead, left, 16, prompt);
  DrawText("START", left + GlyphWidth * static_cast<int>(Lead.size()), 16, start);
}

// Four-pointed sparkles either side of the word.
void Sparkle(int x, int y, int colour) {
  Line(x - 3, y, x + 3, y, colour);
  Line(x, y - 3, x, y + 3, colour);
  Line(x - 1, y - 1, x + 1, y + 1, colour);
  Line(x - 1, y + 1, x + 1, y - 1, colour);
}

void DrawWinWord() {
  const Rect plate{Area.left, Area.top, WinDigitsLeft - 1, Area.bottom};
  DrawPlate(plate);
  DrawTextCentred("WINNER!", plate,
                  {.scaleX = 2, .scaleY = 2, .colour = Yellow, .shadow = Red, .shadowOffset = 2});
  Sparkle(20, 10, BrightWhite);
  Sparkle(13, 22, Yellow);
  Sparkle(171, 10, Yellow);
  Sparkle(178, 22, BrightWhite);
}

}  // namespace

std::vector<Word> DrawPickMessage() {
  ClearScreen();
  DrawPlate(Area);
  DrawPickLines();
  return CaptureImage(Area);
}

std::vector<Word> DrawWinMessage() {
  ClearScreen();
  DrawWinWord();
  Fill({WinDigitsLeft, Area.top, Area.right, Area.bottom}, DarkGrey);
  return CaptureImage(Area);
}

}  // namespace vk::assets
