// The fairness count on few enough generator states for the test suite, against counts
// made draw by draw, and its exact fractions against figures worked out by hand.
#include "bench/fairness_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/number_choice.h"

namespace vk::fairness {
namespace {

// 1,100 words: more than two of the count's chunks of 512 words, the last one short.
constexpr std::uint64_t FewStates = 1100 * 64;

const DrawTable& SmallTable() {
  static const DrawTable table(FewStates, 3);
  return table;
}

std::vector<TwentyNumbers> DrawsOneByOne(std::uint64_t states) {
  std::vector<TwentyNumbers> draws;
  for (std::uint64_t s = 0; s < states; ++s) {
    auto state = static_cast<std::uint32_t>(s);
    draws.push_back(ChooseTwentyNumbers(state));
  }
  return draws;
}

const std::vector<TwentyNumbers>& SmallDraws() {
  static const std::vector<TwentyNumbers> draws = DrawsOneByOne(FewStates);
  return draws;
}

int HitsOf(const TwentyNumbers& draw, const PickSet& set) {
  int hits = 0;
  for (const int n : set) hits += static_cast<int>(std::count(draw.begin(), draw.end(), n));
  return hits;
}

// The table holds each state's draw as the game chooses it, in its numbers and in the
// order of each pair of them.
TEST(FairnessCountTest, TheTableHoldsTheGamesDrawFromEveryState) {
  const DrawTable& table = SmallTable();
  ASSERT_EQ(table.States(), FewStates);
  std::vector<std::uint64_t> times(Numbers + 1);
  std::vector<std::uint64_t> pairs((Numbers + 1) * (Numbers + 1));
  for (std::uint64_t s = 0; s < FewStates; ++s) {
    const TwentyNumbers& draw = SmallDraws()[s];
    for (int n = 1; n <= Numbers; ++n)
      ASSERT_EQ(table.Holds(s, n), std::count(draw.begin(), draw.end(), n) == 1) << s << " " << n;
    for (std::size_t i = 0; i < draw.size(); ++i) {
      ++times[static_cast<std::size_t>(draw[i])];
      for (std::size_t j = i + 1; j < draw.size(); ++j)
        ++pairs[static_cast<std::size_t>(draw[i] * 81 + draw[j])];
    }
  }
  for (int n = 1; n <= Numbers; ++n) {
    EXPECT_EQ(table.TimesDrawn(n), times[static_cast<std::size_t>(n)]) << n;
    for (int m = 1; m <= Numbers; ++m)
      ASSERT_EQ(table.OrderedPair(n, m), pairs[static_cast<std::size_t>(n * 81 + m)]) << n << " before " << m;
  }
}

// Sets of every size, at both ends of the board and across the 64-bit boundary of the
// draws' masks (64 and 65), counted at once and against the draws one by one.
TEST(FairnessCountTest, HitCountsAreThoseOfTheDrawsOneByOne) {
  const std::vector<PickSet> sets = {
      {80},
      {1, 2},
      {64, 65},
      {1, 40, 80},
      {5, 13, 21, 29},
      {60, 61, 62, 63, 64},
      {3, 9, 27, 33, 65, 66},
      {1, 2, 3, 4, 5, 6, 7},
      {10, 20, 30, 40, 50, 60, 70, 80},
      {11, 22, 33, 44, 55, 64, 65, 66, 77},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {71, 72, 73, 74, 75, 76, 77, 78, 79, 80},
  };
  const std::vector<HitCounts> counts = CountHits(SmallTable(), sets, 4);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE(i);
    HitCounts expected{};
    for (const TwentyNumbers& draw : SmallDraws())
      ++expected[static_cast<std::size_t>(HitsOf(draw, sets[i]))];
    EXPECT_EQ(counts[i], expected);
    EXPECT_TRUE(CountsAgree(SmallTable(), sets[i], counts[i]));
  }
}

// For any one draw, the pick sets of a size hit it as the hypergeometric law says: of all
// C(80, k) sets, C(20, h) C(60, k - h) have h hits. Summed over every set of two and of
// three numbers, the counts are exactly the table's draws times those numbers: the
// self-check of the certificate, made over every set instead of random ones.
TEST(FairnessCountTest, OverEveryPickSetTheHitsAreHypergeometric) {
  for (int k = 2; k <= 3; ++k) {
    SCOPED_TRACE(k);
    std::vector<PickSet> sets;
    for (int a = 1; a <= Numbers; ++a)
      for (int b = a + 1; b <= Numbers; ++b) {
        if (k == 2) {
          sets.push_back({a, b});
          continue;
        }
        for (int c = b + 1; c <= Numbers; ++c) sets.push_back({a, b, c});
      }
    HitCounts sum{};
    for (const HitCounts& counts : CountHits(SmallTable(), sets, 4))
      for (std::size_t h = 0; h < sum.size(); ++h) sum[h] += counts[h];
    for (int h = 0; h <= k; ++h)
      EXPECT_EQ(sum[static_cast<std::size_t>(h)],
                FewStates * static_cast<std::uint64_t>(Choose(Drawn, h) * Choose(Numbers - Drawn, k - h)))
          << h;
  }
}

// A count that is off is caught even when the draws still add up: one draw moved from
// one hit to two leaves 2^24 draws but one hit too many.
TEST(FairnessCountTest, CountsThatDisagreeWithTheTableAreCaught) {
  const PickSet set = {7, 8, 9};
  HitCounts counts = CountHits(SmallTable(), {set}, 2)[0];
  ASSERT_TRUE(CountsAgree(SmallTable(), set, counts));
  --counts[1];
  ++counts[2];
  EXPECT_FALSE(CountsAgree(SmallTable(), set, counts));
  HitCounts fewer = CountHits(SmallTable(), {set}, 2)[0];
  --fewer[0];
  EXPECT_FALSE(CountsAgree(SmallTable(), set, fewer));
}

// 43200.00 s is 0x40E5180000000000: 0x40E5 ^ 0x1800 = 0x58E5 for bits 8 to 23, the start-up
// state's low byte 0 below them. Reading 0.00 s has every bit clear and gives state 0; the
// hundred readings of the first second are each counted once.
TEST(FairnessCountTest, StartStatesAreTheSeedingsOfTheClockReadings) {
  const std::vector<StartState> noon = StartStates(4'320'000, 1);
  ASSERT_EQ(noon.size(), 1u);
  EXPECT_EQ(noon[0].state, 0x58E500u);
  EXPECT_EQ(noon[0].readings, 1u);

  const std::vector<StartState> first = StartStates(0, 100);
  std::uint64_t readings = 0;
  for (const StartState& s : first) {
    readings += s.readings;
    EXPECT_EQ(s.state & 0xFF, 0u);
  }
  EXPECT_EQ(readings, 100u);
  EXPECT_EQ(first.front().state, 0u);
}

// Each start state's draw counts as often as its readings.
TEST(FairnessCountTest, FirstGamesWeighEachDrawByItsReadings) {
  const std::vector<StartState> starts = {{0x50000, 3}, {0x58E500, 2}};
  // The draws of these states (number_choice_test) hold 57, 43 and 2, and 45, 42 and 1.
  const std::vector<PickSet> sets = {{57, 43, 2}, {1, 42, 45}, {57, 45}};
  const std::vector<HitCounts> counts = CountFirstGameHits(starts, sets, 2);
  EXPECT_EQ(counts[0], (HitCounts{2, 0, 0, 3}));
  EXPECT_EQ(counts[1], (HitCounts{0, 3, 0, 2}));  // 42 is in both draws, 1 and 45 in the second
  EXPECT_EQ(counts[2], (HitCounts{0, 5}));
}

TEST(FairnessCountTest, ExactFractions) {
  EXPECT_EQ(Decimal(Choose(80, 20)), "3535316142212174320");
  EXPECT_EQ(Choose(3, 4), Wide{0});
  // Two picks: (60 x 59), 2 x 20 x 60 and (20 x 19) of each 80 x 79 ordered pairs.
  EXPECT_EQ(WaysToHit(2, 0) * 6320, Choose(80, 20) * 3540);
  EXPECT_EQ(WaysToHit(2, 1) * 6320, Choose(80, 20) * 2400);
  EXPECT_EQ(WaysToHit(2, 2) * 6320, Choose(80, 20) * 380);
  EXPECT_EQ(WaysToHit(10, 10), Choose(70, 10));
  // Paying 9 for two hits and 1 for one: (9 x 380 + 2400) / 6320 = 5820 / 6320.
  const Fraction ideal = IdealReturn(2, HitCounts{0, 1, 9}).Reduced();
  EXPECT_EQ(ideal.numerator, Wide{291});
  EXPECT_EQ(ideal.denominator, Wide{316});
  const Fraction exact = ReturnOf(HitCounts{5, 4, 1}, HitCounts{0, 1, 9}).Reduced();
  EXPECT_EQ(exact.numerator, Wide{13});  // (4 + 9) / 10
  EXPECT_EQ(exact.denominator, Wide{10});
  EXPECT_DOUBLE_EQ(exact.Value(), 1.3);
  // A number beyond 64 bits, in decimal.
  EXPECT_EQ(Decimal(Choose(80, 20) * 10000 + 7), "35353161422121743200007");
}

}  // namespace
}  // namespace vk::fairness
