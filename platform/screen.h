// The 640 x 480 screen of colour numbers, its palette and the text grid drawn on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vk {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int TextRows = 30;
constexpr int TextColumns = 80;
constexpr int ColourCount = 16;

// A palette entry: red, green and blue levels of 0 to 63.
struct Rgb6 {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb6&, const Rgb6&) = default;
};

using Palette = std::array<Rgb6, ColourCount>;

// The palette the graphics mode starts with: the 16 standard colours of the PC
// colour adapters (attribute 6 is brown: green 21 instead of 42).
Palette StandardPalette();

// Everything a backend needs to show the screen. `version` grows with every change of
// the pixels or the palette, so a backend presents only when it differs from the last
// version it showed.
struct Screen {
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> pixels{};
  Palette palette = StandardPalette();
  std::uint64_t version = 0;
  bool graphicsMode = false;  // false: still the text screen found at start

  std::uint8_t At(int x, int y) const { return pixels[y * ScreenWidth + x]; }
};

// The text output state: where the next character goes and in which colour.
struct TextState {
  int row = 1;
  int column = 1;
  int colour = 7;
  std::string pendingLine;  // text-screen characters written since the last line end
};

// 6-bit level to 8-bit level, to the nearest.
constexpr std::uint8_t Level8(std::uint8_t level6) {
  return static_cast<std::uint8_t>((level6 * 255 + 31) / 63);
}

// The screen and text state of the running program.
Screen& CurrentScreen();
TextState& CurrentText();

// Marks the screen changed, so that the next present shows it.
void ScreenChanged();

// Sets one pixel; coordinates outside the screen are ignored.
void PlotPixel(int x, int y, int colour);

}  // namespace vk
