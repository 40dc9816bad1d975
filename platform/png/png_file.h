// Paletted PNG files: screen snapshots and picture previews, written and read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace vk {

// A picture of palette indices 0 to 15 with its palette.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // row by row from the top
  Palette palette{};
};

// Writes a 16-colour PNG: each pixel's index is its colour number, each 6-bit level v of
// the palette becomes round(v x 255 / 63). A failure stops the program.
void WriteIndexedPng(const std::string& path, const IndexedImage& image);

// The screen as an indexed image.
IndexedImage ScreenImage(const Screen& screen);

// Reads a paletted PNG back; nothing when the file is missing or not such a PNG. The
// palette comes back as 8-bit levels in the Rgb6 fields.
std::optional<IndexedImage> ReadIndexedPng(const std::string& path);

}  // namespace vk
