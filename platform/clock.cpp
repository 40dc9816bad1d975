// The time of day in hundredths of a second, and deadline comparison across midnight.
#include <cmath>

#include "platform/services.h"

namespace vk {

namespace {

constexpr double SecondsPerDay = 86400.0;

}  // namespace

float ClockSeconds() {
  ServiceCall();
  const double seconds = ActiveBackend().SecondsSinceMidnight();
  double hundredths = std::floor(seconds * 100.0);
  if (hundredths >= SecondsPerDay * 100.0 || hundredths < 0) hundredths = 0;
  return static_cast<float>(hundredths / 100.0);
}

float SecondsPast(float now, float deadline) {
  double difference = static_cast<double>(now) - deadline;
  if (difference < -SecondsPerDay / 2) difference += SecondsPerDay;
  if (difference >= SecondsPerDay / 2) difference -= SecondsPerDay;
  return static_cast<float>(difference);
}

}  // namespace vk
