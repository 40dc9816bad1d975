// Paletted PNG files: screen snapshots and picture previews, written and read back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace vk {

// A palette entry as a PNG file holds it: red, green and blue levels of 0 to 255.
struct Rgb8 {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// A picture of palette indices 0 to 15 with its palette.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // row by row from the top
  std::array<Rgb8, ColourCount> palette{};
};

// Writes a 16-colour PNG: each pixel's index is its colour number, the palette as it
// stands. A failure stops the program ("Path/File access error" when the file cannot be
// created, "Device I/O error" when writing or closing it fails).
void WriteIndexedPng(const std::string& path, const IndexedImage& image);

// The screen as an indexed image; each 6-bit level v of its palette becomes
// round(v x 255 / 63).
IndexedImage ScreenImage(const Screen& screen);

// Reads a paletted PNG of at most 8 bits a pixel back; nothing when the file is missing,
// damaged, interlaced, not paletted or larger than 4096 x 4096.
std::optional<IndexedImage> ReadIndexedPng(const std::string& path);
// The same from the bytes of a PNG file held in memory (a picture built into the program).
std::optional<IndexedImage> ReadIndexedPng(std::span<const std::uint8_t> bytes);

}  // namespace vk
