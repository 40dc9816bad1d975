// The real backend's clock: the time of day read once, advanced by the steady clock, across
// steps of the system clock and midnight.
#include "platform/sdl/local_clock.h"

#include <gtest/gtest.h>

#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

// A system clock and a steady clock that the test sets; counts the time-of-day readings.
struct FakeTime {
  double timeOfDay = 0;
  double steady = 0;
  int timeOfDayReadings = 0;

  TimeSource Source() {
    return {[this] {
              ++timeOfDayReadings;
              return timeOfDay;
            },
            [this] { return steady; }};
  }
};

TEST(LocalClockTest, StartsAtTheTimeOfDayAndRunsWithTheSteadyClock) {
  FakeTime time{43200.25, 1000.0};
  const LocalClock clock(time.Source());
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 43200.25);
  time.steady += 1.5;
  time.timeOfDay += 1.5;
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 43201.75);
  EXPECT_LE(clock.SecondsUntilReading(4320175), 0);  // the reading is 43201.75
  EXPECT_GT(clock.SecondsUntilReading(4320176), 0);
}

// The end of daylight saving time sets the system clock an hour back, a time
// synchronisation a little either way: a deadline set just before must still come after
// 0.12 s of steady time, not an hour later or at once.
TEST(LocalClockTest, AStepOfTheSystemClockDoesNotMoveIt) {
  for (const double step : {-3600.0, -0.5, 0.5, 3600.0}) {
    SCOPED_TRACE(step);
    FakeTime time{7200.0, 50.0};
    const LocalClock clock(time.Source());
    const double deadline = clock.SecondsSinceMidnight() + 0.12;
    time.timeOfDay += step;
    time.steady += 0.11;
    EXPECT_LT(clock.SecondsSinceMidnight(), deadline);
    time.steady += 0.01;
    time.timeOfDay += 0.12;
    EXPECT_GE(clock.SecondsSinceMidnight(), deadline);
    EXPECT_NEAR(clock.SecondsSinceMidnight(), 7200.12, 1e-9);
  }
}

TEST(LocalClockTest, TheTimeOfDayIsReadOnceOnly) {
  FakeTime time{100.0, 0.0};
  const LocalClock clock(time.Source());
  for (int i = 0; i < 5; ++i) {
    time.steady += 1;
    clock.SecondsSinceMidnight();
    clock.SecondsUntilReading(10500);
  }
  EXPECT_EQ(time.timeOfDayReadings, 1);
}

TEST(LocalClockTest, FallsBackToZeroAtMidnight) {
  FakeTime time{86399.9, 10.0};
  const LocalClock clock(time.Source());
  time.steady += 0.05;
  EXPECT_NEAR(clock.SecondsSinceMidnight(), 86399.95, 1e-6);
  time.steady += 0.15;
  EXPECT_NEAR(clock.SecondsSinceMidnight(), 0.1, 1e-6);
  time.steady += 86400;  // a whole day later, past the next midnight too
  EXPECT_NEAR(clock.SecondsSinceMidnight(), 0.1, 1e-6);
}

// The program reads hundredths, and a wait ends when the reading reaches its deadline:
// just past the first moment of that hundredth, at once when it has been reached, and
// across midnight when the deadline lies just after it.
TEST(LocalClockTest, TheTimeUntilAReadingEndsJustPastItsFirstMoment) {
  struct ReadingCase {
    double timeOfDay;
    std::int64_t hundredth;
    double seconds;  // 0 for a reading already reached
  };
  for (const ReadingCase c :
       {ReadingCase{100.003, 10001, 0.007}, ReadingCase{100.0, 10001, 0.01},
        ReadingCase{100.0099, 10001, 0.0001}, ReadingCase{100.0, 10012, 0.12}, ReadingCase{100.005, 10000, 0},
        ReadingCase{100.5, 9999, 0}, ReadingCase{86399.995, 0, 0.005}, ReadingCase{86399.9, 2, 0.12},
        ReadingCase{0.05, 8639990, 0}}) {
    SCOPED_TRACE(c.timeOfDay);
    SCOPED_TRACE(c.hundredth);
    FakeTime time{c.timeOfDay, 0.0};
    const LocalClock clock(time.Source());
    const double seconds = clock.SecondsUntilReading(c.hundredth);
    if (c.seconds == 0) {
      EXPECT_LE(seconds, 0);
    } else {
      EXPECT_GT(seconds, c.seconds);
      EXPECT_NEAR(seconds, c.seconds, 1e-5);
    }
  }
}

// The backend's clock is this clock: a step of the system clock does not reach the program.
TEST(LocalClockTest, TheBackendReadsItsClock) {
  sdltest::UseDummyDrivers();
  FakeTime time{30000.0, 5.0};
  SdlBackend backend(time.Source());
  time.timeOfDay -= 3600;
  time.steady += 2.5;
  EXPECT_NEAR(backend.SecondsSinceMidnight(), 30002.5, 1e-9);
}

}  // namespace
}  // namespace vk
