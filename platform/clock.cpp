// The time of day in hundredths of a second, and deadline comparison across midnight.
#include <cmath>

#include "platform/services.h"
#include "platform/time_of_day.h"

namespace vk {

namespace {}  // namespace

float ClockSeconds() {
  ServiceCall();
  const double seconds = ActiveBackend().SecondsSinceMidnight();
  double hundredths = std::floor(seconds * 100.0);
  if (hundredths >= static_cast<double>(HundredthsPerDay) || hundredths < 0) hundredths = 0;
  return static_cast<float>(hundredths / 100.0);
}

float SecondsPast(float now, float deadline) {
  return static_cast<float>(AcrossMidnight(static_cast<double>(now) - deadline, SecondsPerDay));
}

}  // namespace vk
