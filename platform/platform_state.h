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

// An image block put before, kept as colour numbers, row after row: putting it again
// is a copy of those rows. It holds for the version of the store's words it was decoded
// from (ImageStore).
struct DecodedBlock {
  // Copies a block's rows onto the screen's rows from `line` on.
  using RowsPut = void (*)(const std::uint8_t* pixels, int width, int height, std::uint8_t* line);

  std::uint64_t version = 0;  // of the store it was put from, 0 for an empty slot
  std::size_t element = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width x height colour numbers
  // The row copies for its width on this processor, chosen when it is decoded.
  RowsPut replace = nullptr;
  RowsPut orOnto = nullptr;
  std::uint64_t cameHome = 0;  // when it last came to its home slot (DecodedBlocks::moves)
};

// The blocks put most lately, looked up by store and element. A block is put from its
// home slot; two blocks with one home take turns in it, the other kept in a slot of the
// home's group, so that blocks put by turns are decoded once.
struct DecodedBlocks {
  static constexpr std::size_t Slots = 1024;
  static constexpr std::size_t GroupSlots = 8;
  std::vector<DecodedBlock> slots = std::vector<DecodedBlock>(Slots);
  std::uint64_t moves = 0;  // blocks brought to their home slot so far
};

// The last deadline each of FirstHundredthPast and FirstHundredthAtOrPast was asked
// about, and its answer: a loop asks about the same deadline at every round.
struct DeadlineAnswer {
  std::uint32_t deadlineBits = 0;
  std::int64_t hundredth = -1;  // -1: none asked yet
};

struct PlatformState {
  Screen screen;
  TextState text;
  MusicSettings music;
  std::uint32_t randomState = 0x50000;
  QuitState quit;
  DecodedBlocks decodedBlocks;
  DeadlineAnswer firstPast, firstAtOrPast;
};

// The one platform state of the process. Reached inline and without a first-use guard,
// so that the drawing services, called thousands of times a frame, reach it without a
// call: a call's saved registers are stores that queue with the pixel stores of a put.
// Nothing reads it during static initialisation.
extern PlatformState platformState;
inline PlatformState& Platform() {
  return platformState;
}

}  // namespace vk
