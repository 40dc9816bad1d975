// Waiting in a test for a condition to hold, with a deadline that a machine loaded to
// every core still meets: never a fixed pause before an exact check.
#pragma once

#include <chrono>
#include <thread>

namespace vk::test {

// Far beyond what anything the tests wait for takes on an idle machine (a second or so),
// so that only a fault, never a busy machine, runs it out.
inline constexpr double GenerousSeconds = 60.0;

// Looks at `holds` every few milliseconds until it is true or `seconds` have passed;
// returns its last answer. `stop` ends the wait early when it turns true (a process
// that has died, for example).
template <typename Holds, typename Stop>
bool Eventually(Holds holds, Stop stop, double seconds = GenerousSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (holds()) return true;
    if (stop() || std::chrono::steady_clock::now() >= deadline) return holds();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

template <typename Holds>
bool Eventually(Holds holds, double seconds = GenerousSeconds) {
  return Eventually(
      holds, [] { return false; }, seconds);
}

}  // namespace vk::test
