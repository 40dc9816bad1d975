// Loading a data file into a store of the program.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/display.h"

namespace vk {

constexpr std::uint8_t AssetMarker = 0xFD;
constexpr std::size_t AssetHeaderBytes = 7;

// Loads the data file `name` from the start-up directory into `store` from `element` on.
// Stops with "File not found" or "Bad file mode" when the file cannot be loaded.
void LoadAsset(std::string_view name, std::span<Word> store, std::size_t element);

}  // namespace vk
