// The headless backend: a machine in memory whose input a driver feeds at its pumps.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

namespace vk {

namespace {

// A pointer change counts as seen after this long without a poll, so that a screen that
// never polls the mouse lets it go by, as a real one would.
constexpr std::int64_t UnpolledPointerMilliseconds = 100;
constexpr std::int64_t MillisecondsPerHundredth = 10;
// A driver that cannot tell when it acts is asked at every pump.
constexpr std::int64_t ActsAtEveryPump = INT64_MIN;
// How long a real-time wait for nothing in particular sleeps before the program looks again.
constexpr std::int64_t LongestRealSleepMilliseconds = 1000;

std::int64_t RealMillisecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * std::int64_t{1000} + sinceSecond;
}

bool SameWait(const Wait& a, const Wait& b) {
  return a.what == b.what && a.untilHundredth == b.untilHundredth;
}

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options, double startClockSeconds) : options_(options) {
  startMilliseconds_ = options_.realtime ? RealMillisecondsSinceMidnight()
                                         : std::llround(startClockSeconds * 1000.0) % MillisecondsPerDay;
  ScheduleCalls();
}

void HeadlessBackend::SetDriver(HeadlessDriver* driver) {
  driver_ = driver;
  AskWhenTheDriverActs();
}

// A call of a service: a millisecond of the machine's time after the first call, and
// the driver's turn when its next action is due. The services count the calls before
// that themselves (ScheduleCalls): this is the call at which the driver acts, or one
// made by hand.
void HeadlessBackend::Pump(const Screen& screen) {
  ++counted.calls;
  if (options_.realtime) FollowTheRealClock();
  if (ElapsedMilliseconds() >= driverActsAt_) AskDriver(screen);
}

void HeadlessBackend::FollowTheRealClock() {
  jumpedMilliseconds_ +=
      (RealMillisecondsSinceMidnight() - ClockMilliseconds() + MillisecondsPerDay) % MillisecondsPerDay;
}

void HeadlessBackend::AskDriver(const Screen& screen) {
  driver_->Pumped(*this, screen);
  AskWhenTheDriverActs();
}

void HeadlessBackend::AskWhenTheDriverActs() {
  driverActsAt_ =
      driver_ == nullptr ? HeadlessDriver::NeverActs : driver_->NextActionAt(*this).value_or(ActsAtEveryPump);
  ScheduleCalls();
}

// What the services may do without the machine: count the calls up to the first one
// the pump has more to do at, the one at whose millisecond the driver acts; and read the
// clock from the count until midnight. Every call is pumped in real time, for a driver
// that cannot tell when it acts, and while a quit request waits to be taken.
void HeadlessBackend::ScheduleCalls() {
  // After call c (from 1 on), the time is jumpedMilliseconds_ + c - 1.
  if (options_.realtime || quitRequested_ || driverActsAt_ == ActsAtEveryPump) {
    counted.pumpFrom = INT64_MIN;
  } else if (driverActsAt_ == HeadlessDriver::NeverActs) {
    counted.pumpFrom = INT64_MAX;
  } else {
    counted.pumpFrom = driverActsAt_ - jumpedMilliseconds_ + 1;
  }
  if (options_.realtime) {
    counted.clockCountedBefore = INT64_MIN;
    return;
  }
  counted.clockAtCallZero = startMilliseconds_ + jumpedMilliseconds_ - 1 - lastMidnight_;
  counted.clockCountedBefore = MillisecondsPerDay - counted.clockAtCallZero;
}

void HeadlessBackend::Jump(std::int64_t milliseconds) {
  jumpedMilliseconds_ += milliseconds;
  ScheduleCalls();
}

bool HeadlessBackend::TakeQuitRequest() {
  const bool requested = quitRequested_;
  quitRequested_ = false;
  if (requested) ScheduleCalls();
  return requested;
}

double HeadlessBackend::SecondsSinceMidnight() {
  return static_cast<double>(ClockMilliseconds()) / 1000.0;
}

// Asked by the clock service once the count has reached midnight (CountedCalls), or
// before the first call: the clock's midnight is passed, and the count goes on from it.
std::int64_t HeadlessBackend::HundredthsSinceMidnight() {
  const std::int64_t hundredths = WholeHundredthsOf(ClockMilliseconds());
  ScheduleCalls();
  return hundredths;
}

std::string HeadlessBackend::NextKey() {
  if (keys_.empty()) return {};
  InputTaken();
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

PointerSample HeadlessBackend::SamplePointer() {
  if (pointerChangedAt_ >= 0) {
    InputTaken();
    pointerChangedAt_ = -1;
    AskWhenTheDriverActs();  // the driver may have waited for the program to see it
  }
  return pointer_;
}

void HeadlessBackend::ConfinePointer(int xMin, int yMin, int xMax, int yMax) {
  xMin_ = xMin;
  yMin_ = yMin;
  xMax_ = xMax;
  yMax_ = yMax;
  pointer_.x = std::clamp(pointer_.x, std::min(xMin_, xMax_), std::max(xMin_, xMax_));
  pointer_.y = std::clamp(pointer_.y, std::min(yMin_, yMax_), std::max(yMin_, yMax_));
}

void HeadlessBackend::WaitFor(const Wait& wait) {
  ++waits_;
  if (options_.realtime) {
    Remember(wait);
    SleepUntilDue(wait);
    return;
  }
  SkipIdleRounds(wait);
}

// Keeps the wait as the last one stated. Its parts are read one at a time, as the
// program has just stored them: a load that spans several stores must wait until they
// are done, and copying the wait whole stalled every wait.
void HeadlessBackend::Remember(const Wait& wait) {
  lastWait_.what = wait.what;
  if (wait.untilHundredth.has_value()) {
    lastWait_.untilHundredth = *wait.untilHundredth;
  } else {
    lastWait_.untilHundredth.reset();
  }
  lastWait_.screen = std::string_view(wait.screen.data(), wait.screen.size());
}

// The program waits in a loop: between two waits it ran one round of it, the same round
// every time until input comes. Whole rounds in which nothing can change are skipped: up
// to the round in which the deadline falls or the driver acts, which the loop then runs
// at a millisecond a call, meeting each at its millisecond. The first wait of a loop, or
// the first after input, only counts the round, which need not be like the next; but a
// loop that waits for the clock alone reads it once a round, so its rounds are known
// from its first wait on: a ball's pace is skipped from its first wait.
void HeadlessBackend::SkipIdleRounds(const Wait& wait) {
  const bool clockLoop = wait.what == Awaited::Time;
  const bool sameLoop = clockLoop || (pumpsAtLastWait_ >= 0 && !inputTaken_ && SameWait(wait, lastWait_));
  const std::int64_t round = clockLoop ? 1 : counted.calls - pumpsAtLastWait_;
  pumpsAtLastWait_ = counted.calls;
  inputTaken_ = false;
  Remember(wait);
  if (!sameLoop || round < 1 || AwaitedInputWaiting(wait.what)) return;
  const std::int64_t due = std::min(driverActsAt_, DeadlineElapsed(wait));
  const std::int64_t now = ElapsedMilliseconds();
  if (due <= now || due == HeadlessDriver::NeverActs) return;
  const std::int64_t idleTime = due - now - 1;
  if (idleTime <= 0) return;
  // A loop that only reads the clock (a ball's pace) runs a round a millisecond: no division.
  if (round == 1) [[likely]] {
    Jump(idleTime);
    return;
  }
  const std::int64_t idleRounds = idleTime / round;
  if (idleRounds > 0) Jump(idleRounds * round);
}

// In real time the wait sleeps until its deadline or the driver's next action.
void HeadlessBackend::SleepUntilDue(const Wait& wait) {
  if (AwaitedInputWaiting(wait.what)) return;
  const std::int64_t due = std::min(driverActsAt_, DeadlineElapsed(wait));
  const std::int64_t now = ElapsedMilliseconds();
  if (due <= now) return;
  const std::int64_t sleep = std::min(due - now, LongestRealSleepMilliseconds);
  if (sleep > 0) std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
}

// The elapsed time at which the clock reads the wait's deadline, now when it has passed,
// NeverActs for a wait without one. The reading of a hundredth begins at its millisecond.
inline std::int64_t HeadlessBackend::DeadlineElapsed(const Wait& wait) const {
  if (!wait.untilHundredth) return HeadlessDriver::NeverActs;
  const std::int64_t untilDeadline = AcrossMidnight(
      *wait.untilHundredth * MillisecondsPerHundredth - ClockMilliseconds(), MillisecondsPerDay);
  return ElapsedMilliseconds() + std::max<std::int64_t>(untilDeadline, 0);
}

// Input that the loop will take in its next round.
bool HeadlessBackend::AwaitedInputWaiting(Awaited what) const {
  return (TakesKeys(what) && !keys_.empty()) || (TakesClicks(what) && pointerChangedAt_ >= 0);
}

// The two lengths played last are kept, the one asked for in front.
const HeadlessBackend::TuneLength& HeadlessBackend::LengthOf(double seconds) {
  if (tuneLengths_[0].seconds == seconds) return tuneLengths_[0];
  std::swap(tuneLengths_[0], tuneLengths_[1]);
  TuneLength& length = tuneLengths_[0];
  if (length.seconds != seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    length = {seconds, text, std::llround(seconds * 1000.0)};
  }
  return length;
}

void HeadlessBackend::PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) {
  const double seconds = TotalSeconds(tones);
  const TuneLength& length = LengthOf(seconds);
  Tell("tune \"" + std::string(music) + "\" " + length.text);
  if (!foreground) return;
  if (options_.realtime) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  } else {
    Jump(length.milliseconds);
  }
}

void HeadlessBackend::Beep() {
  Tell("beep");
}

void HeadlessBackend::TextScreenLine(std::string_view line) {
  Tell("text \"" + std::string(line) + "\"");
}

void HeadlessBackend::Say(std::string_view words) {
  if (options_.speak) Tell("say \"" + std::string(words) + "\"");
}

void HeadlessBackend::RecordWritten(std::string_view fileName, int record) {
  Tell("record " + std::string(fileName) + " " + std::to_string(record));
}

void HeadlessBackend::MovePointer(int x, int y) {
  pointer_.x = std::clamp(x, std::min(xMin_, xMax_), std::max(xMin_, xMax_));
  pointer_.y = std::clamp(y, std::min(yMin_, yMax_), std::max(yMin_, yMax_));
  PointerChanged();
}

void HeadlessBackend::Press(int buttons) {
  pointer_.buttons |= buttons;
  PointerChanged();
}

void HeadlessBackend::Release(int buttons) {
  pointer_.buttons = buttons == 0 ? 0 : pointer_.buttons & ~buttons;
  PointerChanged();
}

void HeadlessBackend::PointerChanged() {
  pointerChangedAt_ = ElapsedMilliseconds();
  AskWhenTheDriverActs();
}

bool HeadlessBackend::PointerChangeUnseen() const {
  return pointerChangedAt_ >= 0 && ElapsedMilliseconds() - pointerChangedAt_ <= UnpolledPointerMilliseconds;
}

std::int64_t HeadlessBackend::PointerChangeLapsesAt() const {
  return PointerChangeUnseen() ? pointerChangedAt_ + UnpolledPointerMilliseconds + 1 : -1;
}

void HeadlessBackend::Tell(std::string_view event) {
  if (driver_ != nullptr) driver_->Happened(*this, event);
}

}  // namespace vk
