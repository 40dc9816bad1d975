// Setting the game's palette on the builder's screen.
#include "tools/palette.h"

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace vk::assets {

namespace {

struct Levels {
  std::int32_t red, green, blue;
};

// Attributes 0 to 8 as the game sets them; 9 to 15 keep the graphics mode's colours.
constexpr std::array<Levels, 9> GameColours{{
    {0, 27, 63},
    {63, 63, 63},
    {63, 18, 18},
    {63, 63, 63},
    {63, 50, 15},
    {56, 56, 56},
    {0, 27, 63},
    {48, 48, 48},
    {30, 30, 30},
}};

}  // namespace

void SetGamePalette() {
  SetGraphicsMode();
  for (std::size_t attribute = 0; attribute < GameColours.size(); ++attribute) {
    const Levels& c = GameColours[attribute];
    SetPaletteColour(static_cast<int>(attribute), c.red + 256 * c.green + 65536 * c.blue);
  }
}

}  // namespace vk::assets
