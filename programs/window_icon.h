// The window's icon: the desktop icon's picture, built into the program.
#pragma once

#include <cstdint>
#include <span>

namespace vk {

// The 64-pixel desktop icon's pixels as 0xAARRGGBB words, row by row, with its side:
// decoded from its PNG file by the build (programs/window_icon_source.cpp).
struct WindowIconPixels {
  int width = 0;
  int height = 0;
  std::span<const std::uint32_t> argb;
};
WindowIconPixels WindowIcon();

}  // namespace vk
