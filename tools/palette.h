// The game's colours by name, and setting them on the builder's screen.
#pragma once

namespace vk::assets {

// Palette attributes as the game shows them. Blue and BlueInk look alike, and so do
// White, WhiteInk and BrightWhite; they differ only as colour numbers under an Or put.
enum Colour : int {
  Blue = 0,  // the background
  White = 1,
  Red = 2,
  WhiteInk = 3,
  Orange = 4,
  LightGrey = 5,
  BlueInk = 6,
  Grey = 7,
  DarkGrey = 8,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  BrightWhite = 15,
};

// Selects the graphics mode and gives attributes 0 to 8 the game's colours (the layout's
// GamePalette), so that pictures are drawn and previewed as the player sees them.
void SetGamePalette();

}  // namespace vk::assets
