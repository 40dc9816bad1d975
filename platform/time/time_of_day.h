// The clock's day: its length in the units the clocks count, and the wrap at midnight.
#pragma once

#include <cstdint>

namespace vk {

// Every clock of the program counts the time since midnight and falls back to 0 there.
inline constexpr double SecondsPerDay = 86400.0;
inline constexpr std::int64_t HundredthsPerDay = 8'640'000;
inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;
static_assert(HundredthsPerDay == static_cast<std::int64_t>(SecondsPerDay) * 100);
static_assert(MillisecondsPerDay == static_cast<std::int64_t>(SecondsPerDay) * 1000);

// The difference of two readings of a clock with `perDay` units a day, taken across
// midnight when they lie more than half a day apart: a deadline set shortly before
// midnight is then compared correctly after the clock has fallen back to 0.
template <typename T>
constexpr T AcrossMidnight(T difference, T perDay) {
  if (difference < -perDay / 2) difference += perDay;
  if (difference >= perDay / 2) difference -= perDay;
  return difference;
}

}  // namespace vk
