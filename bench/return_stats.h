// The figures of the return check: the exact hit-count chances and return of a pay table,
// and the intervals and the chi-square figure that a measured run is judged by.
#pragma once

#include <cstdint>
#include <vector>

namespace vk::returns {

// Chance that `hits` of `picks` numbers are among the 20 drawn of 80.
double HitChance(int picks, int hits);

// The return to one credit bet: the sum over hit counts of chance times pay.
// `pays[h]` is the pay, in credits per credit bet, for h hits.
double ExactReturn(int picks, const std::vector<double>& pays);

struct Interval {
  double low = 0;
  double high = 0;
  bool Holds(double x) const { return x >= low && x <= high; }
};

// The standard normal deviate of a two-sided 99.9 % interval.
constexpr double Z999 = 3.2905267314919255;

// The mean of n values with the given sum and sum of squares, +- z standard errors.
Interval MeanInterval(double sum, double sumOfSquares, std::uint64_t n, double z = Z999);

// Wilson's score interval for a chance seen `count` times in n trials; it stays sound
// for counts of zero and a few.
Interval ChanceInterval(std::uint64_t count, std::uint64_t n, double z = Z999);

struct ChiSquare {
  double value = 0;
  int degreesOfFreedom = 0;
  double critical999 = 0;  // the value exceeded by chance one time in a thousand
};

// Observed counts against expected chances, the rarest outcomes at the top merged until
// every class expects at least five.
ChiSquare ChiSquareFigure(const std::vector<std::uint64_t>& observed, const std::vector<double>& chances);

}  // namespace vk::returns
