// Time of day and steady time from the standard library's clocks.
#include "platform/sdl/local_clock.h"

#include <chrono>
#include <ctime>

namespace vk {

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

}  // namespace vk
