// The values the platform services keep between calls, in one resettable place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/music.h"
#include "platform/screen.h"

namespace vk {

// A quit request not yet raised, and how many QuitDeferrals hold it back (platform/quit.h).
struct QuitState {
  bool pending = false;
  int deferrals = 0;
};

// An image block put before, kept as the words it was decoded from and as colour
// numbers, row after row: putting it again is a copy of those rows.
struct DecodedBlock {
  const void* store = nullptr;  // the store and element it was put from
  std::size_t element = 0;
  std::vector<std::uint16_t> words;  // width, height and the rows, as they were
  std::vector<std::uint8_t> pixels;  // width x height colour numbers
};

// The blocks put most lately, looked up by store and element.
struct DecodedBlocks {
  static constexpr std::size_t Slots = 256;
  std::vector<DecodedBlock> slots = std::vector<DecodedBlock>(Slots);
};

struct PlatformState {
  Screen screen;
  TextState text;
  MusicSettings music;
  std::uint32_t randomState = 0x50000;
  std::uint64_t randomDraws = 0;  // numbers drawn from the generator since the reset
  QuitState quit;
  DecodedBlocks decodedBlocks;
};

PlatformState& Platform();

}  // namespace vk
