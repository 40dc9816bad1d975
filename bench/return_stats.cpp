// The return check's figures, from first principles.
#include "bench/return_stats.h"

#include <cmath>

namespace vk::returns {

namespace {

constexpr int Numbers = 80;
constexpr int Drawn = 20;

// log of n choose k, through the log gamma function: exact to about 1e-13 here.
double LogChoose(int n, int k) {
  return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

}  // namespace

double HitChance(int picks, int hits) {
  if (hits < 0 || hits > picks || hits > Drawn || Drawn - hits > Numbers - picks) return 0;
  return std::exp(LogChoose(picks, hits) + LogChoose(Numbers - picks, Drawn - hits) -
                  LogChoose(Numbers, Drawn));
}

double ExactReturn(int picks, const std::vector<double>& pays) {
  double sum = 0;
  for (int h = 0; h <= picks && h < static_cast<int>(pays.size()); ++h) sum += HitChance(picks, h) * pays[h];
  return sum;
}

Interval MeanInterval(double sum, double sumOfSquares, std::uint64_t n, double z) {
  const auto count = static_cast<double>(n);
  const double mean = sum / count;
  const double variance = std::max(0.0, (sumOfSquares - sum * mean) / (count - 1));
  const double half = z * std::sqrt(variance / count);
  return {mean - half, mean + half};
}

Interval ChanceInterval(std::uint64_t count, std::uint64_t n, double z) {
  const auto trials = static_cast<double>(n);
  const double p = static_cast<double>(count) / trials;
  const double z2 = z * z;
  const double centre = (p + z2 / (2 * trials)) / (1 + z2 / trials);
  const double half = z / (1 + z2 / trials) * std::sqrt(p * (1 - p) / trials + z2 / (4 * trials * trials));
  return {centre - half, centre + half};
}

ChiSquare ChiSquareFigure(const std::vector<std::uint64_t>& observed, const std::vector<double>& chances) {
  double total = 0;
  for (const std::uint64_t o : observed) total += static_cast<double>(o);
  std::vector<double> o(observed.begin(), observed.end());
  std::vector<double> e;
  for (const double c : chances) e.push_back(c * total);
  // The rarest outcomes lie at the top: merge each into the one below while it expects
  // fewer than five.
  while (e.size() > 2 && e.back() < 5) {
    e[e.size() - 2] += e.back();
    o[e.size() - 2] += o[e.size() - 1];
    e.pop_back();
    o.pop_back();
  }
  ChiSquare figure;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (e[i] <= 0) continue;
    figure.value += (o[i] - e[i]) * (o[i] - e[i]) / e[i];
    ++figure.degreesOfFreedom;
  }
  figure.degreesOfFreedom -= 1;
  // Wilson and Hilferty's cube-root approximation of the chi-square quantile.
  const double k = figure.degreesOfFreedom;
  constexpr double Z9990 = 3.090232306167813;  // one-sided 99.9 %
  if (k > 0) figure.critical999 = k * std::pow(1 - 2 / (9 * k) + Z9990 * std::sqrt(2 / (9 * k)), 3);
  return figure;
}

}  // namespace vk::returns
