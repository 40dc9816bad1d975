// The values the platform services keep between calls, in one resettable place.
#pragma once

#include <array>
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
// is a copy of those rows. It holds until its words are written (ImageStoreWritten).
struct DecodedBlock {
  // Copies a block's rows onto the screen's rows from `line` on.
  using RowsPut = void (*)(const std::uint8_t* pixels, int width, int height, std::uint8_t* line);

  const std::uint16_t* store = nullptr;  // the store and element it was put from
  std::size_t element = 0;
  std::size_t words = 0;  // of the block, header included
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
  // The addresses of every word decoded since the start lie from `lowest` up to before
  // `highest`: a write elsewhere (the saved screen's strips) forgets nothing.
  std::uintptr_t lowest = UINTPTR_MAX;
  std::uintptr_t highest = 0;
  // A bit for each slot that holds a block, so that a write looks at those alone.
  std::array<std::uint64_t, Slots / 64> held{};
  void Note(std::size_t slot) {
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    held[slot / 64] = slots[slot].store != nullptr ? held[slot / 64] | bit : held[slot / 64] & ~bit;
  }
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
