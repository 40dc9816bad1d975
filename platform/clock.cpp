// The time of day in hundredths of a second, and deadline comparison across midnight.
#include <cmath>

#include "platform/services.h"
#include "platform/time_of_day.h"
#include "platform/wait.h"

namespace vk {

std::int64_t Backend::HundredthsSinceMidnight() {
  const double hundredths = std::floor(SecondsSinceMidnight() * 100.0);
  if (!(hundredths >= 0 && hundredths < static_cast<double>(HundredthsPerDay))) return 0;
  return static_cast<std::int64_t>(hundredths);
}

std::int64_t ClockHundredths() {
  ServiceCall();
  return ActiveBackend().HundredthsSinceMidnight();
}

float ClockSeconds() {
  return static_cast<float>(static_cast<double>(ClockHundredths()) / 100.0);
}

float SecondsPast(float now, float deadline) {
  return static_cast<float>(AcrossMidnight(static_cast<double>(now) - deadline, SecondsPerDay));
}

}  // namespace vk
