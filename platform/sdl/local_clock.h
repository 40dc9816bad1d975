// The machine's clocks: the program's time of day, kept steady, and a steady clock for pacing.
#pragma once

#include <cstdint>
#include <functional>

namespace vk {

// Seconds since local midnight, with the sub-second part, as the system clock says now.
double LocalSecondsSinceMidnight();

// Seconds on a clock that never jumps (not the time of day): for frame pacing, tune
// lengths and poll gaps, which must not stretch or shrink when the time of day is set.
double SteadySeconds();

// Where a LocalClock takes its time from; a test gives its own to step the system clock.
struct TimeSource {
  std::function<double()> secondsSinceMidnight = LocalSecondsSinceMidnight;
  std::function<double()> steadySeconds = SteadySeconds;
};

// The program's clock: the local time of day read once, at construction, and advanced by
// the steady clock from then on, falling back to 0 at each midnight. A step of the system
// clock (a time synchronisation, the end of daylight saving time) therefore never moves
// it, and a deadline just set cannot lie an hour away.
class LocalClock {
 public:
  explicit LocalClock(TimeSource source = {});

  // Seconds since midnight, 0 up to (not including) 86400.
  double SecondsSinceMidnight() const;

  // Seconds until the program's reading, in whole hundredths, reaches `hundredth`; 0 or
  // less once it has. A reading more than half a day before it is taken to lie after
  // midnight.
  double SecondsUntilReading(std::int64_t hundredth) const;

 private:
  TimeSource source_;
  double startSecondsSinceMidnight_;
  double startSteadySeconds_;
};

}  // namespace vk
