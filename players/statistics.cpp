// The hit statistics: counting each game, and zeroing.
#include "players/statistics.h"

#include "state/program_state.h"

namespace vk {

namespace {

// A counter read from a damaged file may stand at the top of its range; it wraps there
// instead of overflowing.
std::int32_t CountedOnce(std::int32_t count) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
}

}  // namespace

void UpdateStatistics(int hits) {
  PlayerRecord& player = players.currentPlayer;
  // Worked out wide, so that a damaged total at the top of its range is zeroed as any
  // other total past the limit, instead of overflowing.
  const std::int64_t total = std::int64_t{player.totalGameCycles} + 1;
  player.totalGameCycles = CountedOnce(player.totalGameCycles);
  if (hits >= 0 && hits < HitCounts) {
    const auto h = static_cast<std::size_t>(hits);
    player.timesHit[h] = CountedOnce(player.timesHit[h]);
    player.lastHitCycle[h] = player.totalGameCycles;
  }
  if (total > CycleLimit) ZeroStatistics();
}

void ZeroStatistics() {
  PlayerRecord& player = players.currentPlayer;
  player.totalGameCycles = 0;
  player.timesHit.fill(0);
  player.lastHitCycle.fill(0);
}

}  // namespace vk
