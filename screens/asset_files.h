// Loading a data file into a store of the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/display/display.h"

namespace vk {

constexpr std::uint8_t AssetMarker = 0xFD;
constexpr std::size_t AssetHeaderBytes = 7;

// Loads the data file `name` from the start-up directory into `store` from `element` on.
// Stops with "File not found" when there is no such file, "Bad file mode" when its marker
// is wrong or it is shorter than its header says (or claims more than the store holds), and
// with the file services' own messages when it cannot be opened or read.
void LoadAsset(std::string_view name, std::span<Word> store, std::size_t element);
// The same into a store of image blocks, which takes a new version even when the load stops.
void LoadAsset(std::string_view name, ImageStore& store, std::size_t element);

}  // namespace vk
