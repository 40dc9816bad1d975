// The time of day in hundredths of a second, and deadline comparison across midnight.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

#include "platform/platform_state.h"
#include "platform/services.h"
#include "platform/time_of_day.h"
#include "platform/wait.h"

namespace vk {

namespace {

// Whether the reading of the whole hundredth k in seconds, 10k ms / 1000.0, times 100.0
// falls short of k, as 0.29 s does (28.999999999999996).
constexpr bool ReadsShort(std::uint32_t k) {
  return static_cast<double>(10 * k) / 1000.0 * 100.0 < static_cast<double>(k);
}

// Where the double nearest k / 100 lies from it, in units of its last place, and where k
// lies among the doubles, depends on k alone through the powers of two that k and 1.28 k
// lie between, and on k modulo 200 (the binary places of k / 100 repeat with it). So the
// readings that fall short are known from those: a table per pair of powers of two, by k
// modulo 200, worked out when the program is built. Powers of two themselves, where the
// doubles' spacing changes, are worked out at each reading.
constexpr std::size_t Residues = 200;
constexpr std::size_t Ranges = 50;  // hundredths of a day lie below 2^24
constexpr std::size_t TableSize = Ranges * Residues;

constexpr std::size_t RangeOf(std::uint32_t k) {
  const auto width = static_cast<std::size_t>(std::bit_width(k));
  return 2 * width + (static_cast<std::size_t>(std::bit_width(128 * k / 100)) - width);
}

constexpr std::array<std::uint8_t, TableSize> ShortReadings = [] {
  std::array<std::uint8_t, TableSize> table{};
  // The first k of each range: from a power of two on, and from the first k whose 1.28 k
  // reaches the next power of two on.
  for (std::uint32_t width = 1; width <= 24; ++width) {
    const std::uint32_t low = std::uint32_t{1} << (width - 1);
    for (const std::uint32_t first : {low, (2 * low * 100 + 127) / 128}) {
      for (std::uint32_t k = first; k < first + 2 * Residues && k < 2 * low; ++k)
        if ((k & (k - 1)) != 0) table[RangeOf(k) * Residues + k % Residues] = ReadsShort(k) ? 1 : 0;
    }
  }
  return table;
}();

}  // namespace

// The count over ten, less one where the reading falls short: within a day, one
// multiplication in 32 bits and, at a whole hundredth, a look in the table.
std::int64_t WholeHundredthsOf(std::int64_t millisecondsSinceMidnight) {
  const auto milliseconds = static_cast<std::uint32_t>(millisecondsSinceMidnight);
  const std::uint32_t k = milliseconds / 10;
  if (milliseconds % 10 != 0 || k == 0) return k;
  if ((k & (k - 1)) == 0) return ReadsShort(k) ? k - 1 : k;  // a power of two
  return k - ShortReadings[RangeOf(k) * Residues + k % Residues];
}

std::int64_t Backend::HundredthsSinceMidnight() {
  const double hundredths = std::floor(SecondsSinceMidnight() * 100.0);
  if (!(hundredths >= 0 && hundredths < static_cast<double>(HundredthsPerDay))) return 0;
  return static_cast<std::int64_t>(hundredths);
}

// Read from the count of service calls where the backend's clock is one (CountedCalls).
std::int64_t ClockHundredths() {
  Backend& backend = ActiveBackend();
  if (!CountedWithoutThePump(backend, Platform().quit.pending)) [[unlikely]]
    PumpedServiceCall(backend);
  const CountedCalls& counted = backend.counted;
  if (counted.calls < counted.clockCountedBefore) [[likely]]
    return WholeHundredthsOf(counted.clockAtCallZero + counted.calls);
  return backend.HundredthsSinceMidnight();
}

float ClockSeconds() {
  return static_cast<float>(static_cast<double>(ClockHundredths()) / 100.0);
}

float SecondsPast(float now, float deadline) {
  return static_cast<float>(AcrossMidnight(static_cast<double>(now) - deadline, SecondsPerDay));
}

}  // namespace vk
