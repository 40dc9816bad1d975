// Runs the registered benchmarks several times and prints each figure next to its yardstick.
#pragma once

#include <string>
#include <vector>

namespace vkbench {

// A figure, the yardstick measured in the same run that it is read against, and the
// largest ratio allowed (0: reported only).
struct Comparison {
  std::string figure;
  std::string yardstick;
  double budget = 0;
};

// Runs every benchmark (repeated, unless the command line says otherwise), then prints a
// table of min / median / max per benchmark and the ratios of each comparison. Returns 1
// when a ratio's median is over its budget, else 0.
int RunAndCompare(int argc, char** argv, const std::vector<Comparison>& comparisons);

}  // namespace vkbench
