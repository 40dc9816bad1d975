// The benchmarks' marks on standard error.
#include "platform/sdl/bench_marks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace vk {

// Prints the label with a nanosecond count. The environment is looked up on the first call only,
// and the precision bounds a view that need not end in a null.
void ReportBenchMark(std::string_view what) {
  static const bool wanted = std::getenv("VK_REPORT_FIRST_FRAME") != nullptr;
  if (!wanted) return;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(
      stderr, "%.*s at %lld ns\n", static_cast<int>(what.size()), what.data(),
      static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count()));
}

}  // namespace vk
