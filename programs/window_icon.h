// The window's icon: the desktop icon's picture, built into the program.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vk {

// The bytes of the 64-pixel desktop icon's PNG file, as the build found it.
std::span<const std::uint8_t> WindowIconPng();

// The icon's pixels as 0xAARRGGBB words, row by row, with its side; empty when it cannot
// be read (the window then keeps the desktop's default icon).
struct WindowIconPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};
WindowIconPixels WindowIcon();

}  // namespace vk
