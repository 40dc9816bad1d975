// The headless backend: a machine in memory whose input a driver feeds at every pump.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/time_of_day.h"

namespace vk {

namespace {

// A pointer change counts as seen after this long without a poll, so that a screen that
// never polls the mouse lets it go by, as a real one would.
constexpr std::int64_t UnpolledPointerMilliseconds = 100;
// The clock reading has hundredths, so nothing the program times can change between
// two of its steps.
constexpr std::int64_t MillisecondsPerStep = 10;
// Pumps without a clock read after which the program is taken to be waiting for input
// alone, not polling the clock between other services: more than the services one pass
// of any of its polling loops calls between two readings.
constexpr int PumpsOfAClockPollingLoop = 16;
// A length of time in milliseconds that is a whole number of rounds of any loop of 1 to
// 6 calls, a millisecond each (the program's input loops call one to four services).
constexpr std::int64_t WholeRounds = 60;

std::int64_t RealMillisecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * std::int64_t{1000} + sinceSecond;
}

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options, double startClockSeconds) : options_(options) {
  clockMilliseconds_ = options_.realtime ? RealMillisecondsSinceMidnight()
                                         : std::llround(startClockSeconds * 1000.0) % MillisecondsPerDay;
}

void HeadlessBackend::Pump(const Screen& screen) {
  if (options_.realtime) {
    if (started_) std::this_thread::sleep_for(std::chrono::microseconds(500));
    AdvanceClock((RealMillisecondsSinceMidnight() - clockMilliseconds_ + MillisecondsPerDay) %
                 MillisecondsPerDay);
  } else if (started_) {
    AdvanceVirtualClock();
  }
  started_ = true;
  if (driver_ != nullptr) driver_->Pumped(*this, screen);
}

bool HeadlessBackend::TakeQuitRequest() {
  const bool requested = quitRequested_;
  quitRequested_ = false;
  return requested;
}

double HeadlessBackend::SecondsSinceMidnight() {
  const std::int64_t step = clockMilliseconds_ / MillisecondsPerStep;
  waitingForTheClock_ = step == lastStepRead_ && !inputSinceClockRead_;
  lastStepRead_ = step;
  inputSinceClockRead_ = false;
  pumpsWithoutClockRead_ = 0;
  return static_cast<double>(clockMilliseconds_) / 1000.0;
}

std::string HeadlessBackend::NextKey() {
  if (keys_.empty()) return {};
  InputTaken();
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

PointerSample HeadlessBackend::SamplePointer() {
  if (pointerChangedAt_ >= 0) InputTaken();
  pointerChangedAt_ = -1;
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

void HeadlessBackend::PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) {
  const double seconds = TotalSeconds(tones);
  char length[32];
  std::snprintf(length, sizeof length, "%.3f", seconds);
  Tell("tune \"" + std::string(music) + "\" " + length);
  if (!foreground) return;
  if (options_.realtime) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  } else {
    AdvanceClock(std::llround(seconds * 1000.0));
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

bool HeadlessBackend::PointerChangeUnseen() const {
  return pointerChangedAt_ >= 0 && elapsedMilliseconds_ - pointerChangedAt_ <= UnpolledPointerMilliseconds;
}

std::int64_t HeadlessBackend::PointerChangeLapsesAt() const {
  return PointerChangeUnseen() ? pointerChangedAt_ + UnpolledPointerMilliseconds + 1 : -1;
}

// While the program works, the clock moves 1 ms a call, as a machine busy with it would
// see. Once it only waits, the clock moves straight to the next moment at which
// something can change. A program waiting for the clock (it read the same hundredth
// again with no input in between) gets the next hundredth, or the driver's action if
// that comes first: every hundredth is read in turn and every deadline met at its step,
// as with the clock running through every millisecond. A program polling for input
// alone (no clock read for a while) gets the driver's next action. Input given and not
// yet taken keeps the clock at 1 ms a call until the program takes it.
void HeadlessBackend::AdvanceVirtualClock() {
  const std::optional<std::int64_t> action =
      driver_ != nullptr ? driver_->NextActionAt(*this) : std::optional<std::int64_t>{};
  const bool waitingForTheClock = waitingForTheClock_;
  waitingForTheClock_ = false;
  if (!action) {
    AdvanceClock(1);
    return;
  }
  const std::int64_t untilAction = *action - elapsedMilliseconds_;
  // The driver acts at this pump, or the program has input still to take: either can
  // change what it does next.
  if (untilAction <= 1 || !keys_.empty() || pointerChangedAt_ >= 0) {
    AdvanceClock(1);
    return;
  }
  if (waitingForTheClock) {
    const std::int64_t untilStep = MillisecondsPerStep - clockMilliseconds_ % MillisecondsPerStep;
    AdvanceClock(std::min(untilStep, untilAction));
    return;
  }
  // Polling for input alone: the clock skips whole rounds of the loop, so that the
  // driver's action still meets the loop at the call it would have met a millisecond at
  // a time, whatever the loop's length up to six calls.
  const std::int64_t skip = (untilAction - 1) / WholeRounds * WholeRounds;
  if (++pumpsWithoutClockRead_ > PumpsOfAClockPollingLoop && skip > 0 &&
      *action != HeadlessDriver::NeverActs) {
    AdvanceClock(skip);
    return;
  }
  AdvanceClock(1);
}

void HeadlessBackend::InputTaken() {
  inputSinceClockRead_ = true;
  waitingForTheClock_ = false;
  pumpsWithoutClockRead_ = 0;
}

void HeadlessBackend::AdvanceClock(std::int64_t milliseconds) {
  clockMilliseconds_ = (clockMilliseconds_ + milliseconds) % MillisecondsPerDay;
  elapsedMilliseconds_ += milliseconds;
}

void HeadlessBackend::Tell(std::string_view event) {
  if (driver_ != nullptr) driver_->Happened(*this, event);
}

}  // namespace vk
