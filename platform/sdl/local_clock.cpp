// Time of day and steady time from the standard library's clocks, and the program's clock.
#include "platform/sdl/local_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "platform/time_of_day.h"

namespace vk {

namespace {}  // namespace

// std::tm holds whole seconds only, so the time is split: the whole part goes through the local
// time zone, and the fraction is added back at the end.
double LocalSecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto wholeSeconds = time_point_cast<seconds>(now);
  const std::time_t whole = system_clock::to_time_t(wholeSeconds);
  std::tm local{};
  localtime_r(&whole, &local);
  const double fraction = duration<double>(now - wholeSeconds).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The start readings go through source_, not the parameter, which has been moved from by then.
// This relies on source_ being declared before them.
LocalClock::LocalClock(TimeSource source)
    : source_(std::move(source)),
      startSecondsSinceMidnight_(source_.secondsSinceMidnight()),
      startSteadySeconds_(source_.steadySeconds()) {}

double LocalClock::SecondsSinceMidnight() const {
  const double elapsed = source_.steadySeconds() - startSteadySeconds_;
  // Wraps at midnight: a start at 86399.5 with 1 second elapsed gives 86400.5, which becomes 0.5.
  const double seconds = std::fmod(startSecondsSinceMidnight_ + elapsed, SecondsPerDay);
  return seconds < 0 ? 0.0 : seconds;
}

long long LocalClock::Step() const {
  return static_cast<long long>(std::floor(SecondsSinceMidnight() * 100.0));
}

// At 12.345 the step is 1234, the next begins at 12.35, and the result is 0.005. A single reading
// serves both terms, so the clock can't step between them.
double LocalClock::SecondsToNextStep() const {
  const double seconds = SecondsSinceMidnight();
  const double next = (std::floor(seconds * 100.0) + 1.0) / 100.0;
  return next - seconds;
}

}  // namespace vk
