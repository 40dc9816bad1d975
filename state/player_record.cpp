// The save file's byte layout of a player record.
#include "state/player_record.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace vk {

// Converts a player record to and from a fixed block of 106 bytes, field by field at set offsets,
// so padding and host byte order never reach the file. Writing and reading use the same offsets
// and mirrored 32-bit helpers, so a change to one side must be made to the other.
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "the balance is stored as an IEEE 754 single");

namespace {

constexpr std::size_t BalanceOffset = 10;
constexpr std::size_t TotalOffset = 14;
constexpr std::size_t TimesHitOffset = 18;
constexpr std::size_t LastHitOffset = 62;
// The last array starts at 62 and takes 11 x 4 bytes, ending exactly at 106.
static_assert(LastHitOffset + 4 * HitCounts == PlayerRecordSize);

void Put32(PlayerRecordBytes& bytes, std::size_t at, std::uint32_t value) {
  // Shifting puts the low byte first on any host: 0x01020304 becomes 04 03 02 01.
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t Get32(std::span<const std::uint8_t, PlayerRecordSize> bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

}  // namespace

void PlayerRecord::SetName(std::string_view text) {
  // Blanks go in first, so a short name leaves no old characters behind; a longer one is cut at
  // ten.
  name.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
}

PlayerRecordBytes RecordBytes(const PlayerRecord& record) {
  PlayerRecordBytes bytes{};
  std::copy(record.name.begin(), record.name.end(), bytes.begin());
  // The bits are copied, not the value converted, so cents survive unrounded.
  Put32(bytes, BalanceOffset, std::bit_cast<std::uint32_t>(record.balance));
  Put32(bytes, TotalOffset, static_cast<std::uint32_t>(record.totalGameCycles));
  for (std::size_t h = 0; h < HitCounts; ++h) {
    // Count 10 lands at 18 + 40 = 58, just before the last-hit cycles at 62.
    Put32(bytes, TimesHitOffset + 4 * h, static_cast<std::uint32_t>(record.timesHit[h]));
    Put32(bytes, LastHitOffset + 4 * h, static_cast<std::uint32_t>(record.lastHitCycle[h]));
  }
  return bytes;
}

PlayerRecord RecordFromBytes(std::span<const std::uint8_t, PlayerRecordSize> bytes) {
  PlayerRecord record;
  std::copy_n(bytes.begin(), NameLength, record.name.begin());
  record.balance = std::bit_cast<float>(Get32(bytes, BalanceOffset));
  record.totalGameCycles = static_cast<std::int32_t>(Get32(bytes, TotalOffset));
  for (std::size_t h = 0; h < HitCounts; ++h) {
    record.timesHit[h] = static_cast<std::int32_t>(Get32(bytes, TimesHitOffset + 4 * h));
    record.lastHitCycle[h] = static_cast<std::int32_t>(Get32(bytes, LastHitOffset + 4 * h));
  }
  return record;
}

PlayerRecord EmptySlotRecord() {
  PlayerRecord record;
  // A default name holds zero characters, not blanks, so it must be set.
  record.SetName(EmptySlotName);
  return record;
}

}  // namespace vk
