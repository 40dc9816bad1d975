// Reading a data file as the tests see it: its header fields and its data, apart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/display/display.h"

namespace vk::test {

struct AssetFileContents {
  std::uint8_t marker = 0;
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;        // the length the header states
  std::vector<std::uint8_t> data;  // every byte after the header, whatever `length` says

  // The data as a store receives it: 16-bit words, low byte first; an odd last byte is
  // left out.
  std::vector<Word> Words() const;
};

// The file split at the game's own header size (AssetHeaderBytes); nothing when it
// cannot be read or is shorter than a header.
std::optional<AssetFileContents> ReadAssetFile(const std::filesystem::path& path);

// The data words of a data file, or none when it cannot be read.
std::vector<Word> AssetWords(const std::filesystem::path& path);

}  // namespace vk::test
