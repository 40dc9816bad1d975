// The 640 x 480 screen of colour numbers, its palette and the text grid drawn on it.
#pragma once

#include <algorithm>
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

// A rectangle of screen pixels, its right and bottom edges excluded.
struct PixelArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // The smallest rectangle holding both; an empty one adds nothing.
  PixelArea Joined(const PixelArea& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  // The part that lies on the screen.
  PixelArea OnScreen() const {
    return {std::max(left, 0), std::max(top, 0), std::min(right, ScreenWidth),
            std::min(bottom, ScreenHeight)};
  }
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

inline constexpr PixelArea WholeScreen{0, 0, ScreenWidth, ScreenHeight};

// Everything a backend needs to show the screen. `version` grows with every change of
// the pixels or the palette, so a backend presents only when it differs from the last
// version it showed.
struct Screen {
  std::array<std::uint8_t, ScreenWidth * ScreenHeight> pixels{};
  Palette palette = StandardPalette();
  std::uint64_t version = 0;
  bool graphicsMode = false;  // false: still the text screen found at start

  std::uint8_t At(int x, int y) const { return pixels[y * ScreenWidth + x]; }

  // Called for every change: grows the changed area and the version. A palette change
  // changes every pixel's colour, so it marks the whole screen. Inline: a put of a small
  // block costs little more than its pixel stores, and a call's saved registers would
  // be stores of their own.
  void MarkChanged(PixelArea area) {
    const PixelArea visible = area.OnScreen();
    if (visible.Empty()) return;  // nothing on the screen changed
    MarkChangedOnScreen(visible);
  }
  // The same for an area known to lie on the screen and not to be empty. An edge is
  // stored only where it moves, as it seldom does between two presents: every store
  // here queues with the pixel stores of the put that follows.
  void MarkChangedOnScreen(PixelArea area) {
    PixelArea& changed = changedArea_;
    if (changed.Empty()) {
      changed = area;
    } else {
      if (area.left < changed.left) changed.left = area.left;
      if (area.top < changed.top) changed.top = area.top;
      if (area.right > changed.right) changed.right = area.right;
      if (area.bottom > changed.bottom) changed.bottom = area.bottom;
    }
    ++version;
  }
  void MarkAllChanged() { MarkChanged(WholeScreen); }

  // For the one presenter, as it shows the screen: what changed since it last
  // took it, and from then on nothing. When the version moved with no area marked (a
  // change made by hand), the whole screen. Bookkeeping of the presenter, not part of
  // the picture: hence callable on a screen it may only read.
  PixelArea TakeChangedArea(std::uint64_t shownVersion) const;

 private:
  mutable PixelArea changedArea_;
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

// Marks the screen changed, so that the next present shows it: the whole screen, or
// only the given area (cut to the screen).
void ScreenChanged();
void ScreenChanged(const PixelArea& area);

// Sets one pixel; coordinates outside the screen are ignored.
void PlotPixel(int x, int y, int colour);

}  // namespace vk
