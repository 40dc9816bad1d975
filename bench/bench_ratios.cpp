// Collecting each benchmark's repetitions and reading figures against yardsticks.
#include "bench/bench_ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace vkbench {

namespace {

constexpr const char* DefaultRepetitions = "--benchmark_repetitions=7";
constexpr const char* DefaultMinTime = "--benchmark_min_time=0.05";
// The repetitions of all the benchmarks are run in a shuffled order, so that a figure and
// its yardstick meet the same moments of a shared machine (another job starting, the clock
// speed changing) instead of one running before them and the other after.
constexpr const char* DefaultInterleaving = "--benchmark_enable_random_interleaving=true";

struct Spread {
  double min = 0, median = 0, max = 0;
};

// Keeps the microseconds per iteration of every repetition, by benchmark name, while the
// console shows the runs as usual.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
      samples_[run.run_name.function_name].push_back(perIteration * 1e6);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  bool Has(const std::string& name) const { return samples_.contains(name); }

  Spread SpreadOf(const std::string& name) const {
    std::vector<double> values = samples_.at(name);
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
  }

  const std::map<std::string, std::vector<double>>& Samples() const { return samples_; }

 private:
  std::map<std::string, std::vector<double>> samples_;
};

bool Given(int argc, char** argv, const std::string& prefix) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(prefix, 0) == 0) return true;
  return false;
}

void PrintFigures(const Collector& collector) {
  std::printf("\n| benchmark | min µs | median µs | max µs |\n|---|---|---|---|\n");
  for (const auto& [name, values] : collector.Samples()) {
    const Spread s = collector.SpreadOf(name);
    std::printf("| %s | %.4g | %.4g | %.4g |\n", name.c_str(), s.min, s.median, s.max);
  }
}

bool PrintComparisons(const Collector& collector, const std::vector<Comparison>& comparisons) {
  bool withinBudgets = true;
  std::printf("\n| figure | yardstick | ratio min / median / max | budget |\n|---|---|---|---|\n");
  for (const Comparison& c : comparisons) {
    if (!collector.Has(c.figure) || !collector.Has(c.yardstick)) continue;  // filtered out
    const Spread f = collector.SpreadOf(c.figure), y = collector.SpreadOf(c.yardstick);
    const double median = f.median / y.median;
    const bool over = c.budget > 0 && median > c.budget;
    withinBudgets = withinBudgets && !over;
    char budget[32] = "-";
    if (c.budget > 0) std::snprintf(budget, sizeof budget, "%s %.2f", over ? "OVER" : "<=", c.budget);
    std::printf("| %s | %s | %.3g / %.3g / %.3g | %s |\n", c.figure.c_str(), c.yardstick.c_str(),
                f.min / y.min, median, f.max / y.max, budget);
  }
  return withinBudgets;
}

}  // namespace

int RunAndCompare(int argc, char** argv, const std::vector<Comparison>& comparisons) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = DefaultRepetitions, minTime = DefaultMinTime, interleaving = DefaultInterleaving;
  if (!Given(argc, argv, "--benchmark_repetitions")) arguments.push_back(repetitions.data());
  if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) arguments.push_back(interleaving.data());
  if (!Given(argc, argv, "--benchmark_min_time")) arguments.push_back(minTime.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  PrintFigures(collector);
  return PrintComparisons(collector, comparisons) ? 0 : 1;
}

}  // namespace vkbench
