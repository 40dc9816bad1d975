// A remembered player's record: name, account balance and hit statistics.
#pragma once

#include <array>
#include <cstdint>

namespace vk {

constexpr int NameLength = 10;
constexpr int PlayerRecordSize = 106;
constexpr int PlayerTableEntries = 11;
constexpr int TemplateEntry = 11;

struct PlayerRecord {
  std::array<char, NameLength> name{};
  float balance = 0.0f;
  std::int32_t totalGameCycles = 0;
  std::array<std::int32_t, 11> timesHit{};
  std::array<std::int32_t, 11> lastHitCycle{};
  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// Entries 1 to 10 are the remembered players, most recent first; entry 11 the template.
struct PlayerData {
  std::array<PlayerRecord, PlayerTableEntries> table{};
  PlayerRecord currentPlayer;

  PlayerRecord& Entry(int n) { return table[static_cast<std::size_t>(n - 1)]; }
};

}  // namespace vk
