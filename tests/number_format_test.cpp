// Formatted number output: places, rounding, signs and overflow.
#include "platform/display/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vk {
namespace {

struct NumberCase {
  const char* picture;
  double value;
  const char* expected;
};

TEST(NumberFormatTest, PicturesOfTheGame) {
  const NumberCase cases[] = {
      {"##", 10, "10"},
      {"##", 2, " 2"},
      {"#####.##", -10, "  -10.00"},
      {"#####.##", 0, "    0.00"},
      {"#####.##", 0.25, "    0.25"},
      {"#####.##", -10000, "%-10000.00"},  // the sign does not fit: the field grows
      {"#######", 0, "      0"},
      {"#####.##", 99999.99, "99999.99"},
      {"#####.##", 99999.996, "%100000.00"},  // rounding carries into a sixth digit
      {"#####.##", -9999.99, "-9999.99"},
      {"#####.##", -0.001, "    0.00"},  // rounds to zero: no minus sign on 0.00
      {"#####.##", -0.5, "   -0.50"},
      {"#####.##", 0.125, "    0.13"},  // halves round away from zero
      {"#####", 7400, " 7400"},
      {"##", 100, "%100"},
      {"#######", 9000000, "9000000"},
      {"#######", -1, "     -1"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatNumber(c.picture, c.value), c.expected) << c.picture << " with " << c.value;
  }
}

// A field that cannot grow keeps the width of its picture: a number that fits is written
// as FormatNumber writes it; one too wide with its decimals loses them, rounded, and keeps
// the overflow mark; one too wide even so fills the field with the mark.
TEST(NumberFormatTest, AFieldThatCannotGrowKeepsThePicturesWidth) {
  const NumberCase cases[] = {
      {"#####.##", -9999.99, "-9999.99"},
      {"#####.##", 99999.99, "99999.99"},
      {"#####.##", -10005, " %-10005"},
      {"#####.##", -9999.995, " %-10000"},  // rounding to cents carries into a fifth digit
      {"#####.##", -10005.5, " %-10006"},   // halves round away from zero
      {"#####.##", 99999.996, " %100000"},
      {"#####.##", -100009, "%-100009"},
      {"#####.##", 9999999.4, "%9999999"},
      {"#####.##", -1000000, "%%%%%%%%"},
      {"#####.##", 3.4e38, "%%%%%%%%"},
      {"#####.##", std::numeric_limits<double>::infinity(), "    %INF"},
      {"#####.##", std::nan(""), "    %NAN"},
      {"##", 100, "%%"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(FormatNumberInField(c.picture, c.value), c.expected) << c.picture << " with " << c.value;
  }
}

// Balances are single precision; their nearest float must still print as typed.
TEST(NumberFormatTest, SinglePrecisionBalancesKeepTheirCents) {
  EXPECT_EQ(FormatNumber("#####.##", static_cast<double>(0.05f)), "    0.05");
  EXPECT_EQ(FormatNumber("#####.##", static_cast<double>(-9990.05f)), "-9990.05");
  EXPECT_EQ(FormatNumber("#####.##", static_cast<double>(1234.56f)), " 1234.56");
}

TEST(NumberFormatTest, ValuesThatAreNotNumbersAreMarkedInsteadOfCrashing) {
  EXPECT_EQ(FormatNumber("#####.##", std::numeric_limits<double>::infinity()), "%INF");
  EXPECT_EQ(FormatNumber("#####.##", -std::numeric_limits<double>::infinity()), "%-INF");
  EXPECT_EQ(FormatNumber("##", std::nan("")), "%NAN");
  EXPECT_EQ(FormatNumber("#####.##", static_cast<double>(std::numeric_limits<float>::max())).substr(0, 1),
            "%");
}

}  // namespace
}  // namespace vk
