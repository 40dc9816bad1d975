// Marks for the whole-process benchmarks: the wall-clock moments of a start and a game.
#pragma once

#include <string_view>

namespace vk {

// With VK_REPORT_FIRST_FRAME set, writes "WHAT at NANOSECONDS ns" to standard error, the
// wall-clock time since the epoch, so that a benchmark can time the program from outside
// without asking the display anything; otherwise does nothing.
void ReportBenchMark(std::string_view what);

}  // namespace vk
