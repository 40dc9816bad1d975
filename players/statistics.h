// The player's hit statistics: counting each game, and zeroing.
#pragma once

#include <cstdint>

namespace vk {

// Past this many counted games the statistics start again from 0.
constexpr std::int32_t CycleLimit = 9'000'000;

// Counts a finished game with its hit count (0 to 10) into currentPlayer's statistics,
// zeroing them all when the total passes CycleLimit.
void UpdateStatistics(int hits);

// Sets currentPlayer's game total and every hit count and last-hit cycle to 0; the name
// and the balance stay.
void ZeroStatistics();

}  // namespace vk
