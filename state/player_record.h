// A remembered player's record: name, account balance and hit statistics, and its bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vk {

constexpr int NameLength = 10;
constexpr int PlayerRecordSize = 106;
constexpr int PlayerTableEntries = 11;
constexpr int TemplateEntry = 11;
constexpr int RememberedPlayers = 10;
constexpr int HitCounts = 11;  // 0 to 10 hits
constexpr std::string_view EmptySlotName = "UNUSED    ";

struct PlayerRecord {
  std::array<char, NameLength> name{};
  float balance = 0.0f;
  std::int32_t totalGameCycles = 0;
  std::array<std::int32_t, HitCounts> timesHit{};
  std::array<std::int32_t, HitCounts> lastHitCycle{};
  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;

  std::string_view Name() const { return {name.data(), name.size()}; }
  // Stores the first NameLength characters of `text`, filled with blanks to that length.
  void SetName(std::string_view text);
};

using PlayerRecordBytes = std::array<std::uint8_t, PlayerRecordSize>;

// The record as the save file holds it: little-endian numbers, the balance as an IEEE
// single, no padding, whatever the compiler's layout of PlayerRecord.
PlayerRecordBytes RecordBytes(const PlayerRecord& record);
PlayerRecord RecordFromBytes(std::span<const std::uint8_t, PlayerRecordSize> bytes);

// An empty slot: EmptySlotName, balance 0.0, all statistics 0.
PlayerRecord EmptySlotRecord();

// Entries 1 to 10 are the remembered players, most recent first; entry 11 the template.
struct PlayerData {
  std::array<PlayerRecord, PlayerTableEntries> table{};
  PlayerRecord currentPlayer;

  PlayerRecord& Entry(int n) { return table[static_cast<std::size_t>(n - 1)]; }
};

}  // namespace vk
