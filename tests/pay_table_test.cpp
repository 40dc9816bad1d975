// The pay table in data/KENOPAY.DTB: its long-run return, its prizes and their limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/asset_reader.h"

namespace vk {
namespace {

constexpr int Numbers = 80, Drawn = 20;

// Entry (picks, hits) of the table as the game loads it: position 11 x hits + picks.
class PayTable {
 public:
  explicit PayTable(const std::vector<Word>& words) {
    for (std::size_t i = 0; i < entries_.size() && i < words.size(); ++i) {
      entries_[i] = static_cast<std::int16_t>(words[i]);
    }
  }
  int Entry(int picks, int hits) const { return entries_[static_cast<std::size_t>(11 * hits + picks)]; }

 private:
  std::array<std::int16_t, 121> entries_{};
};

std::string PayFilePath() {
  return std::string(VK_SOURCE_DIR) + "/data/KENOPAY.DTB";
}

std::vector<Word> PayFile() {
  return test::AssetWords(PayFilePath());
}

// Binomial coefficients up to C(80, 20), exact: Pascal's triangle never passes C(80, 20)
// below k = 21, and that fits 64 bits.
std::uint64_t Choose(int n, int k) {
  static const auto table = [] {
    std::array<std::array<std::uint64_t, Drawn + 1>, Numbers + 1> c{};
    for (int i = 0; i <= Numbers; ++i) {
      c[i][0] = 1;
      for (int j = 1; j <= std::min(i, Drawn); ++j) c[i][j] = c[i - 1][j - 1] + c[i - 1][j];
    }
    return c;
  }();
  if (k < 0 || k > Drawn || k > n) return 0;
  return table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// Credits returned per credit bet over the long run with p picks: the sum of each prize
// times the chance of its hit count when 20 of the 80 numbers are drawn.
long double Return(const PayTable& table, int picks) {
  long double paid = 0;
  for (int hits = 0; hits <= picks; ++hits) {
    const std::uint64_t ways = Choose(picks, hits) * Choose(Numbers - picks, Drawn - hits);
    paid += static_cast<long double>(table.Entry(picks, hits)) * static_cast<long double>(ways);
  }
  return paid / static_cast<long double>(Choose(Numbers, Drawn));
}

TEST(PayTableTest, FileHoldsExactly121Entries) {
  const std::optional<test::AssetFileContents> file = test::ReadAssetFile(PayFilePath());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->data.size(), 242U);
  EXPECT_EQ(file->length, 242);
}

TEST(PayTableTest, EveryPickCountReturnsBetween90And93PerCent) {
  const PayTable table(PayFile());
  for (int picks = 2; picks <= 10; ++picks) {
    const long double value = Return(table, picks);
    EXPECT_GE(value, 0.90L) << picks << " picks return " << static_cast<double>(value);
    EXPECT_LE(value, 0.93L) << picks << " picks return " << static_cast<double>(value);
  }
}

TEST(PayTableTest, TopPrizeRisesWithEveryPick) {
  const PayTable table(PayFile());
  int previous = 0;
  for (int picks = 2; picks <= 10; ++picks) {
    int top = 0;
    for (int hits = 0; hits <= picks; ++hits) top = std::max(top, table.Entry(picks, hits));
    EXPECT_GT(top, previous) << picks << " picks";
    previous = top;
  }
}

// A win of four credits bet, on top of 999 credits, must still fit a 16-bit count.
TEST(PayTableTest, EveryEntryIsAWinTheCreditsCanHold) {
  const PayTable table(PayFile());
  for (int picks = 0; picks <= 10; ++picks) {
    for (int hits = 0; hits <= 10; ++hits) {
      const int entry = table.Entry(picks, hits);
      EXPECT_GE(entry, 0) << "(" << picks << ", " << hits << ")";
      EXPECT_LE(entry * 4 + 999, 32767) << "(" << picks << ", " << hits << ")";
    }
  }
}

// The game never reads these; a value there would be a table shifted by a position.
TEST(PayTableTest, NothingPaysForFewerThanTwoPicksOrMoreHitsThanPicks) {
  const PayTable table(PayFile());
  for (int picks = 0; picks <= 10; ++picks) {
    for (int hits = 0; hits <= 10; ++hits) {
      if (picks < 2 || hits > picks) {
        EXPECT_EQ(table.Entry(picks, hits), 0) << "(" << picks << ", " << hits << ")";
      }
    }
  }
}

}  // namespace
}  // namespace vk
