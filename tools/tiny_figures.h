// Figures three pixels wide and five high, for labels too small for the character set.
#pragma once

namespace vk::assets {

// Draws the decimal figures of `number` from (x, y), one pixel apart, in `colour`.
void DrawTinyNumber(int number, int x, int y, int colour);

// Width in pixels of the figures DrawTinyNumber draws for `number`.
int TinyNumberWidth(int number);

}  // namespace vk::assets
