// The data-file format the game loads: a 7-byte header and the bytes of a store.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

using Bytes = std::vector<std::uint8_t>;

// The whole file: the marker (AssetMarker), segment and offset words (fixed, never read by the
// game), the 16-bit length of the data, then the data. Data over 65535 bytes stops the
// builder, since the length field could not hold it.
Bytes AssetFileBytes(std::span<const std::uint8_t> data);

// Store words as the game's stores hold them in memory: low byte first.
Bytes WordBytes(std::span<const Word> words);
Bytes Int16Bytes(std::span<const std::int16_t> values);

}  // namespace vk::assets
