// Reading a window dump written by xwd: its size and its pixels as 0xRRGGBB.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vk::sdltest {

struct XwdImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes a TrueColor dump of 24 or 32 bits per pixel (what xwd writes for a window on
// a 24-bit X server); nothing for any other kind or a damaged file.
std::optional<XwdImage> DecodeXwd(const std::string& bytes);

}  // namespace vk::sdltest
