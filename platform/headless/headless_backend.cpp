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
}

void HeadlessBackend::SetDriver(HeadlessDriver* driver) {
  driver_ = driver;
  AskWhenTheDriverActs();
}

// A call of a service: a millisecond of the machine's time after the first call, and
// the driver's turn when its next action is due. Nothing else happens at most calls,
// so that is all they do: the rest lies out of line.
void HeadlessBackend::Pump(const Screen& screen) {
  if (options_.realtime) [[unlikely]] {
    PumpInRealTime(screen);
    return;
  }
  elapsedMilliseconds_ += pumps_ > 0 ? 1 : 0;
  ++pumps_;
  if (elapsedMilliseconds_ >= driverActsAt_) [[unlikely]]
    AskDriver(screen);
}

[[gnu::noinline]] void HeadlessBackend::PumpInRealTime(const Screen& screen) {
  FollowTheRealClock();
  ++pumps_;
  if (elapsedMilliseconds_ >= driverActsAt_) AskDriver(screen);
}

void HeadlessBackend::FollowTheRealClock() {
  elapsedMilliseconds_ +=
      (RealMillisecondsSinceMidnight() - ClockMilliseconds() + MillisecondsPerDay) % MillisecondsPerDay;
}

[[gnu::noinline]] void HeadlessBackend::AskDriver(const Screen& screen) {
  driver_->Pumped(*this, screen);
  AskWhenTheDriverActs();
}

void HeadlessBackend::AskWhenTheDriverActs() {
  if (driver_ == nullptr) {
    driverActsAt_ = HeadlessDriver::NeverActs;
    return;
  }
  driverActsAt_ = driver_->NextActionAt(*this).value_or(ActsAtEveryPump);
}

bool HeadlessBackend::TakeQuitRequest() {
  const bool requested = quitRequested_;
  quitRequested_ = false;
  return requested;
}

double HeadlessBackend::SecondsSinceMidnight() {
  return static_cast<double>(ClockMilliseconds()) / 1000.0;
}

// What the floating-point reading gives, from the milliseconds: their count over ten,
// less one at the whole hundredths where the seconds as a double times 100 fall just
// short of a whole number (0.29 s gives 28.999999999999996). Only those need the
// floating point.
std::int64_t HeadlessBackend::HundredthsSinceMidnight() {
  const std::int64_t milliseconds = ClockMilliseconds();
  const std::int64_t hundredths = milliseconds / 10;
  if (milliseconds % 10 != 0) return hundredths;
  const double reading = static_cast<double>(milliseconds) / 1000.0 * 100.0;
  return reading < static_cast<double>(hundredths) ? hundredths - 1 : hundredths;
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
    lastWait_ = wait;
    SleepUntilDue(wait);
    return;
  }
  SkipIdleRounds(wait);
}

// The program waits in a loop: between two waits it ran one round of it, the same round
// every time until input comes. Whole rounds in which nothing can change are skipped: up
// to the round in which the deadline falls or the driver acts, which the loop then runs
// at a millisecond a call, meeting each at its millisecond. The first wait of a loop, or
// the first after input, only counts the round, which need not be like the next.
void HeadlessBackend::SkipIdleRounds(const Wait& wait) {
  const bool sameLoop = pumpsAtLastWait_ >= 0 && !inputTaken_ && SameWait(wait, lastWait_);
  const std::int64_t round = pumps_ - pumpsAtLastWait_;
  pumpsAtLastWait_ = pumps_;
  inputTaken_ = false;
  lastWait_ = wait;
  if (!sameLoop || round < 1 || AwaitedInputWaiting(wait.what)) return;
  const std::int64_t due = std::min(driverActsAt_, DeadlineElapsed(wait));
  if (due <= elapsedMilliseconds_ || due == HeadlessDriver::NeverActs) return;
  const std::int64_t idleRounds = (due - elapsedMilliseconds_ - 1) / round;
  if (idleRounds > 0) elapsedMilliseconds_ += idleRounds * round;
}

// In real time the wait sleeps until its deadline or the driver's next action.
void HeadlessBackend::SleepUntilDue(const Wait& wait) {
  if (AwaitedInputWaiting(wait.what)) return;
  const std::int64_t due = std::min(driverActsAt_, DeadlineElapsed(wait));
  if (due <= elapsedMilliseconds_) return;
  const std::int64_t sleep = std::min(due - elapsedMilliseconds_, LongestRealSleepMilliseconds);
  if (sleep > 0) std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
}

// The elapsed time at which the clock reads the wait's deadline, now when it has passed,
// NeverActs for a wait without one. The reading of a hundredth begins at its millisecond.
std::int64_t HeadlessBackend::DeadlineElapsed(const Wait& wait) const {
  if (!wait.untilHundredth) return HeadlessDriver::NeverActs;
  const std::int64_t untilDeadline = AcrossMidnight(
      *wait.untilHundredth * MillisecondsPerHundredth - ClockMilliseconds(), MillisecondsPerDay);
  return elapsedMilliseconds_ + std::max<std::int64_t>(untilDeadline, 0);
}

// Input that the loop will take in its next round.
bool HeadlessBackend::AwaitedInputWaiting(Awaited what) const {
  return (TakesKeys(what) && !keys_.empty()) || (TakesClicks(what) && pointerChangedAt_ >= 0);
}

void HeadlessBackend::PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) {
  const double seconds = TotalSeconds(tones);
  char length[32];
  std::snprintf(length, sizeof length, "%.3f", seconds);
  Tell("tune \"" + std::string(music) + "\" " + length);
  if (!foreground) return;
  if (options_.realtime) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  } else {
    elapsedMilliseconds_ += std::llround(seconds * 1000.0);
  }
}

void HeadlessBackend::Beep() {
  Tell("beep");
}

void HeadlessBackend::TextScreenLine(std::string_view line) {
  Tell("text \"" + std::string(line) + "\"");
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
  pointerChangedAt_ = elapsedMilliseconds_;
  AskWhenTheDriverActs();
}

bool HeadlessBackend::PointerChangeUnseen() const {
  return pointerChangedAt_ >= 0 && elapsedMilliseconds_ - pointerChangedAt_ <= UnpolledPointerMilliseconds;
}

std::int64_t HeadlessBackend::PointerChangeLapsesAt() const {
  return PointerChangeUnseen() ? pointerChangedAt_ + UnpolledPointerMilliseconds + 1 : -1;
}

void HeadlessBackend::Tell(std::string_view event) {
  if (driver_ != nullptr) driver_->Happened(*this, event);
}

}  // namespace vk
