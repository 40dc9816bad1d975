// The return check's statistics against figures worked out by hand.
#include "bench/return_stats.h"

#include <gtest/gtest.h>

namespace vk::returns {
namespace {

struct ChanceCase {
  int picks, hits;
  double chance;  // C(picks, hits) C(80 - picks, 20 - hits) / C(80, 20)
};

const ChanceCase ChanceCases[] = {
    {2, 0, 3540.0 / 6320.0},                       // (60 x 59) / (80 x 79)
    {2, 1, 2400.0 / 6320.0},                       // 2 x 20 x 60 / (80 x 79)
    {2, 2, 380.0 / 6320.0},                        // (20 x 19) / (80 x 79)
    {10, 10, 1.122118951341556e-07}, {3, 4, 0.0},  // more hits than picks
};

TEST(ReturnStatsTest, HitChancesAreHypergeometric) {
  for (const ChanceCase& c : ChanceCases) {
    EXPECT_NEAR(HitChance(c.picks, c.hits), c.chance, c.chance * 1e-12 + 1e-18) << c.picks << " " << c.hits;
  }
  for (int picks = 2; picks <= 10; ++picks) {
    double sum = 0;
    for (int h = 0; h <= picks; ++h) sum += HitChance(picks, h);
    EXPECT_NEAR(sum, 1.0, 1e-12) << picks;
  }
}

TEST(ReturnStatsTest, TheExactReturnWeighsEachPayByItsChance) {
  // Two picks paying 9 for two hits and 1 for one: 9 x 380/6320 + 2400/6320.
  EXPECT_NEAR(ExactReturn(2, {0, 1, 9}), (9 * 380.0 + 2400.0) / 6320.0, 1e-12);
}

TEST(ReturnStatsTest, IntervalsOfAMeanAndOfAChance) {
  // 0, 0, 0, 9: mean 2.25, sample variance (81 - 4 x 2.25^2) / 3 = 20.25.
  const Interval mean = MeanInterval(9, 81, 4);
  EXPECT_NEAR(mean.low, -5.153685145856833, 1e-12);
  EXPECT_NEAR(mean.high, 9.653685145856834, 1e-12);
  // Wilson's interval: 50 of 100, and none of a million.
  const Interval half = ChanceInterval(50, 100);
  EXPECT_NEAR(half.low, 0.34371707547475705, 1e-12);
  EXPECT_NEAR(half.high, 0.656282924525243, 1e-12);
  const Interval none = ChanceInterval(0, 1000000);
  EXPECT_NEAR(none.low, 0.0, 1e-15);
  EXPECT_NEAR(none.high, 1.0827448935743123e-05, 1e-15);
  EXPECT_TRUE(none.Holds(1.122118951341556e-07));
  EXPECT_FALSE(half.Holds(0.3));
}

TEST(ReturnStatsTest, ChiSquareMergesTheRareTopClasses) {
  const ChiSquare plain = ChiSquareFigure({60, 30, 10}, {0.5, 0.4, 0.1});
  EXPECT_NEAR(plain.value, 4.5, 1e-12);  // 100/50 + 100/40 + 0
  EXPECT_EQ(plain.degreesOfFreedom, 2);
  EXPECT_NEAR(plain.critical999, 13.816, 0.4);  // the table's 13.816
  // Expected 50, 45, 4, 1: the top two merge into one class of 5, seen 3 + 2 times.
  const ChiSquare merged = ChiSquareFigure({50, 45, 3, 2}, {0.5, 0.45, 0.04, 0.01});
  EXPECT_NEAR(merged.value, 0.0, 1e-12);
  EXPECT_EQ(merged.degreesOfFreedom, 2);
}

}  // namespace
}  // namespace vk::returns
