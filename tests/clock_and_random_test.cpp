// The clock with hundredths and midnight, deadlines across midnight, and the random generator.
#include <gtest/gtest.h>

#include "platform/platform_state.h"
#include "platform/services.h"
#include "platform/time/wait.h"
#include "test_backend.h"

namespace vk {
namespace {

class ClockTest : public test::ServicesTest {};

TEST_F(ClockTest, ReadingsAreCutToHundredths) {
  backend.clockSeconds = 43200.4567;
  EXPECT_FLOAT_EQ(ClockSeconds(), 43200.45f);
  backend.clockSeconds = 86399.999;
  EXPECT_FLOAT_EQ(ClockSeconds(), 86399.99f);
  backend.clockSeconds = 86400.0;  // midnight
  EXPECT_FLOAT_EQ(ClockSeconds(), 0.0f);
}

TEST(SecondsPastTest, DeadlinesAcrossMidnight) {
  EXPECT_FLOAT_EQ(SecondsPast(100.5f, 100.0f), 0.5f);
  EXPECT_FLOAT_EQ(SecondsPast(100.0f, 100.5f), -0.5f);
  // A ball deadline set at 86399.95 lies at 86400.07; just after midnight it has passed
  // by 0.02 s, and shortly before it is still 0.05 s away.
  EXPECT_NEAR(SecondsPast(0.09f, 86399.95f + 0.12f), 0.02f, 0.01f);
  EXPECT_NEAR(SecondsPast(0.02f, 86399.95f + 0.12f), -0.05f, 0.01f);
  EXPECT_NEAR(SecondsPast(86399.99f, 0.1f), -0.11f, 0.01f);
}

// The waits of the game are loops that read the clock until a deadline has passed;
// one that straddles midnight must end after its own length, not a day later.
TEST_F(ClockTest, AWaitStraddlingMidnightEndsOnTime) {
  backend.clockSeconds = 86399.95;
  backend.secondsPerPump = 0.001;
  const float deadline = ClockSeconds() + 0.12f;
  int readings = 0;
  while (SecondsPast(ClockSeconds(), deadline) < 0) ASSERT_LT(++readings, 1000);
  EXPECT_NEAR(readings, 120, 12);
}

// The first reading past a deadline, and at or past it, whatever deadline was asked about
// just before: each answer is the deadline's own, the second time as the first.
TEST(FirstHundredthTest, EachDeadlineHasItsOwnAnswerInAnyOrder) {
  ResetPlatformState();
  struct Case {
    float deadline;
    std::int64_t past, atOrPast;
  };
  const Case cases[] = {
      {100.0f, 10001, 10000},  {0.5f, 51, 50}, {43200.12f, 4320013, 4320012},
      {86399.99f, 0, 8639999},  // the first reading past it lies after midnight
      {100.0f, 10001, 10000},
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      EXPECT_EQ(FirstHundredthPast(c.deadline), c.past) << c.deadline;
      EXPECT_EQ(FirstHundredthAtOrPast(c.deadline), c.atOrPast) << c.deadline;
      EXPECT_EQ(FirstHundredthPast(c.deadline), c.past) << c.deadline;
    }
  }
}

TEST(RandomTest, SequenceFromTheStartState) {
  test::TestBackend backend;
  const test::InstalledBackend installed(backend);
  EXPECT_FLOAT_EQ(RandomFraction(), 11837123.0f / 16777216.0f);
  EXPECT_FLOAT_EQ(RandomFraction(), 8949370.0f / 16777216.0f);
  EXPECT_FLOAT_EQ(RandomFraction(), 9722709.0f / 16777216.0f);
}

// 43200.0 is 0x40E5180000000000: words 0x40E5 and 0x1800 give 0x58E5 for bits 8 to 23,
// and the low byte of the start state, 0x00, stays.
TEST(RandomTest, SeedingFromTheClock) {
  test::TestBackend backend;
  const test::InstalledBackend installed(backend);
  SeedRandom(43200.0);
  EXPECT_FLOAT_EQ(RandomFraction(), 9236419.0f / 16777216.0f);
  EXPECT_FLOAT_EQ(RandomFraction(), 8625018.0f / 16777216.0f);
}

TEST(RandomTest, FractionsStayBelowOne) {
  test::TestBackend backend;
  const test::InstalledBackend installed(backend);
  for (int i = 0; i < (1 << 24); ++i) {
    const float r = RandomFraction();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    ASSERT_LE(static_cast<int>(static_cast<double>(r) * 80) + 1, 80);
  }
}

}  // namespace
}  // namespace vk
