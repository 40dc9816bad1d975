// The time of day in hundredths of a second, and deadline comparison across midnight.
#include <cmath>

#include "platform/platform_state.h"
#include "platform/services.h"
#include "platform/time/time_of_day.h"
#include "platform/time/wait.h"

namespace vk {

// The count over ten. Only at a whole hundredth can the reading in seconds, times 100,
// fall a hair short of it through double rounding (0.29 s gives 28.999999999999996), and
// the clock service reads every backend's seconds so: there it is worked out as any
// backend's reading is, once in ten readings.
std::int64_t WholeHundredthsOf(std::int64_t millisecondsSinceMidnight) {
  const std::int64_t hundredths = millisecondsSinceMidnight / 10;
  if (millisecondsSinceMidnight % 10 != 0) return hundredths;
  const double reading = static_cast<double>(millisecondsSinceMidnight) / 1000.0 * 100.0;
  return reading < static_cast<double>(hundredths) ? hundredths - 1 : hundredths;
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
