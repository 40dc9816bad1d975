// Text drawn from the character set's glyphs at any scale, on whatever lies beneath it.
#pragma once

#include <string_view>

#include "tools/shape_kit.h"

namespace vk::assets {

struct TextStyle {
  int scaleX = 1;
  int scaleY = 1;
  int colour = 15;
  int shadow = -1;       // colour of a drop shadow, or -1 for none
  int shadowOffset = 1;  // pixels right and down
  bool bold = false;     // lit pixels doubled one scaled pixel to the right, characters that much apart
};

// Draws only the lit pixels of the glyphs, each as a scaleX x scaleY block, so the text
// stands on the picture beneath rather than on colour 0. (x, y) is the top-left corner
// of the first character cell.
void DrawText(std::string_view text, int x, int y, const TextStyle& style);

// Width of the lit part of the text (without its shadow), the height of capitals, and
// the rows from the top of a character cell down to its capitals.
int TextWidth(std::string_view text, const TextStyle& style);
int CapitalHeight(const TextStyle& style);
int CapitalOffset(const TextStyle& style);

// Draws the text with its capitals centred in `box`.
void DrawTextCentred(std::string_view text, const Rect& box, const TextStyle& style);

}  // namespace vk::assets
