// The in-memory machine for tests and the headless runner: a virtual clock, keys and a
// pointer that a driver feeds, and a report of the sounds and records the program makes.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/time/time_of_day.h"
#include "platform/time/wait.h"

namespace vk {

struct HeadlessOptions {
  bool noMouse = false;
  bool realtime = false;  // the real clock and real waiting instead of the virtual clock
  bool speak = false;     // the game's words for a listener are told as "say" events
};

class HeadlessBackend;

// What drives the machine and hears what the program does (the script runner, a test).
class HeadlessDriver {
 public:
  virtual ~HeadlessDriver() = default;
  // Called at a pump, after the clock has moved and before the program reads anything,
  // once the driver's next action is due (NextActionAt). May throw ProgramEnd to end the
  // run where it stands.
  virtual void Pumped(HeadlessBackend& machine, const Screen& screen) = 0;
  // Called for every sound, record written and line of the start-up text screen, each
  // told as its log event: "beep", "tune \"MUSIC\" SECONDS", "record FILE N", "text \"LINE\"",
  // and, when the machine speaks, "say \"WORDS\"".
  virtual void Happened(HeadlessBackend& machine, std::string_view event) = 0;
  // The elapsed milliseconds (ElapsedMilliseconds) at which the driver next makes
  // something happen: at or before now when it acts at the coming pump, NeverActs when
  // it will not act again. Asked again after every call of Pumped and every poll of the
  // pointer. A driver that cannot tell (the default) is called at every pump, and the
  // program's waits then let no time pass beyond a millisecond a call.
  virtual std::optional<std::int64_t> NextActionAt(const HeadlessBackend& /*machine*/) const {
    return std::nullopt;
  }
  static constexpr std::int64_t NeverActs = INT64_MAX;
};

// Time on the virtual clock: every call of an input or clock service takes a millisecond,
// as on a machine busy with the program, and a tune its length. When the program waits
// (WaitFor), the clock jumps over the rounds of its loop in which nothing can happen: up
// to the earlier of the wait's deadline and the driver's next action, in whole rounds, so
// that every reading, every deadline met and every action meets the loop at the same
// millisecond as it would with the loop running round at a millisecond a call.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {}, double startClockSeconds = 43200.0);

  void SetDriver(HeadlessDriver* driver);

  void Pump(const Screen& screen) override;
  bool TakeQuitRequest() override;
  double SecondsSinceMidnight() override;
  std::int64_t HundredthsSinceMidnight() override;
  std::string NextKey() override;
  bool PointerPresent() override { return !options_.noMouse; }
  // The headless screen never shows a pointer, so showing and hiding change nothing.
  void SetPointerVisible(bool) override {}
  PointerSample SamplePointer() override;
  void ConfinePointer(int xMin, int yMin, int xMax, int yMax) override;
  void WaitFor(const Wait& wait) override;
  void PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) override;
  void Beep() override;
  void TextScreenLine(std::string_view line) override;
  void RecordWritten(std::string_view fileName, int record) override;
  void Say(std::string_view words) override;
  bool Listening() const override { return options_.speak; }

  // What the driver makes happen. Pointer changes are kept inside the confinement range.
  void Type(const std::string& key) { keys_.push_back(key); }
  void MovePointer(int x, int y);
  void Press(int buttons);
  void Release(int buttons);  // 0 releases every button
  void RequestQuit() {
    quitRequested_ = true;
    ScheduleCalls();
  }

  // The clock as the driver looks at it, for its log: milliseconds since midnight.
  std::int64_t ClockMilliseconds() const {
    std::int64_t sinceMidnight = startMilliseconds_ + ElapsedMilliseconds() - lastMidnight_;
    if (sinceMidnight >= MillisecondsPerDay) [[unlikely]] {
      lastMidnight_ += sinceMidnight - sinceMidnight % MillisecondsPerDay;
      sinceMidnight %= MillisecondsPerDay;
    }
    return sinceMidnight;
  }
  // Milliseconds of clock time since the machine started; never falls back at midnight.
  // On the virtual clock, every service call after the first is one of them.
  std::int64_t ElapsedMilliseconds() const {
    const std::int64_t calls = counted.calls;
    return options_.realtime || calls == 0 ? jumpedMilliseconds_ : jumpedMilliseconds_ + calls - 1;
  }
  // Whether a pointer change has been made that no poll has seen yet, while it is young
  // enough that a polling program would still see it.
  bool PointerChangeUnseen() const;
  // The elapsed milliseconds at which an unseen pointer change stops counting as unseen,
  // or -1 when there is none.
  std::int64_t PointerChangeLapsesAt() const;
  PointerSample Pointer() const { return pointer_; }
  // The last wait the program stated, and how many it has stated.
  const Wait& LastWait() const { return lastWait_; }
  std::int64_t Waits() const { return waits_; }

 private:
  void AskDriver(const Screen& screen);
  void AskWhenTheDriverActs();
  void ScheduleCalls();
  void Jump(std::int64_t milliseconds);
  void Remember(const Wait& wait);
  void SkipIdleRounds(const Wait& wait);
  void SleepUntilDue(const Wait& wait);
  void FollowTheRealClock();
  std::int64_t DeadlineElapsed(const Wait& wait) const;
  bool AwaitedInputWaiting(Awaited what) const;
  void InputTaken() { inputTaken_ = true; }
  void Tell(std::string_view event);
  void PointerChanged();

  // A tune's length as the log shows it and in whole milliseconds of the clock. The game
  // plays the same few tunes again and again, and printing a length's decimals cost more
  // than all the rest of a tune.
  struct TuneLength {
    double seconds = -1;
    std::string text;
    std::int64_t milliseconds = 0;
  };
  const TuneLength& LengthOf(double seconds);
  std::array<TuneLength, 2> tuneLengths_;

  HeadlessOptions options_;
  HeadlessDriver* driver_ = nullptr;
  bool quitRequested_ = false;
  std::int64_t startMilliseconds_ = 0;  // the clock's reading at the start, since midnight
  // The clock's time since the start beyond a millisecond a call: skipped rounds, tunes
  // and, in real time, all of it.
  std::int64_t jumpedMilliseconds_ = 0;
  // The last midnight the clock has passed, in milliseconds from the midnight before the
  // start: the clock's reading is then a subtraction. Time never runs back.
  mutable std::int64_t lastMidnight_ = 0;
  std::int64_t pointerChangedAt_ = -1;                     // elapsed time of an unseen pointer change, or -1
  std::int64_t driverActsAt_ = HeadlessDriver::NeverActs;  // elapsed time of the driver's next action
  // The loop the program waits in: its wait, and the service calls of its last round.
  std::int64_t pumpsAtLastWait_ = -1;
  bool inputTaken_ = false;  // a key or a pointer change taken since the last wait
  Wait lastWait_;
  std::int64_t waits_ = 0;
  std::deque<std::string> keys_;
  PointerSample pointer_{320, 240, 0};
  int xMin_ = 0, yMin_ = 0, xMax_ = ScreenWidth - 1, yMax_ = ScreenHeight - 1;
};

}  // namespace vk
