// The wait service, and the deadlines of the clock's readings that waits end at.
#include "platform/time/wait.h"

#include <bit>
#include <cmath>

#include "platform/backend.h"
#include "platform/platform_state.h"
#include "platform/services.h"
#include "platform/time/time_of_day.h"

namespace vk {

namespace {

// The reading ClockSeconds gives at the hundredth `h`.
float ReadingAt(std::int64_t h) {
  return static_cast<float>(static_cast<double>(h) / 100.0);
}

// The first hundredth from a little before `deadline` on whose reading `passed` holds. A
// single-precision deadline lies within a hundredth of its own hundredth at any time of
// day, so the search starts two hundredths early and ends within a few steps. The
// readings grow with the hundredths (across midnight as SecondsPast compares them), so
// the answer is the one that passes after one that does not: it is looked for from the
// deadline's own hundredth, back and on, and the search from the start is the fallback.
template <typename Passed>
std::int64_t FirstHundredthWhere(float deadline, Passed passed) {
  constexpr int SearchSteps = 400;
  const auto own = static_cast<std::int64_t>(std::floor(static_cast<double>(deadline) * 100.0));
  const auto wrapped = [](std::int64_t h) {
    return ((h % HundredthsPerDay) + HundredthsPerDay) % HundredthsPerDay;
  };
  const auto passes = [&](std::int64_t h) { return passed(SecondsPast(ReadingAt(h), deadline)); };
  const std::int64_t first = wrapped(own - 2);
  std::int64_t h = wrapped(own);
  if (passes(h)) {
    const std::int64_t before = wrapped(h - 1);
    if (!passes(before)) return h;
    if (!passes(wrapped(before - 1))) return before;
  } else {
    for (int step = 0; step < 2; ++step) {
      h = wrapped(h + 1);
      if (passes(h)) return h;
    }
  }
  h = first;
  for (int step = 0; step < SearchSteps && !passes(h); ++step) h = (h + 1) % HundredthsPerDay;
  return h;
}

// The answer for `deadline`, searched for only when it is not the last one asked about.
template <typename Passed>
std::int64_t Remembered(DeadlineAnswer& last, float deadline, Passed passed) {
  const auto bits = std::bit_cast<std::uint32_t>(deadline);
  if (last.hundredth < 0 || last.deadlineBits != bits) last = {bits, FirstHundredthWhere(deadline, passed)};
  return last.hundredth;
}

}  // namespace

void WaitFor(const Wait& wait) {
  ActiveBackend().WaitFor(wait);
}

std::int64_t FirstHundredthPast(float deadline) {
  return Remembered(Platform().firstPast, deadline, [](float past) { return past > 0; });
}

std::int64_t FirstHundredthAtOrPast(float deadline) {
  return Remembered(Platform().firstAtOrPast, deadline, [](float past) { return past >= 0; });
}

bool HundredthReached(std::int64_t hundredth, std::int64_t deadline) {
  return AcrossMidnight(hundredth - deadline, HundredthsPerDay) >= 0;
}

}  // namespace vk
