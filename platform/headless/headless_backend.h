// The in-memory machine for tests and the headless runner: a virtual clock, keys and a
// pointer that a driver feeds, and a report of the sounds and records the program makes.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace vk {

struct HeadlessOptions {
  bool noMouse = false;
  bool realtime = false;  // the real clock and real waiting instead of the virtual clock
};

class HeadlessBackend;

// What drives the machine and hears what the program does (the script runner, a test).
class HeadlessDriver {
 public:
  virtual ~HeadlessDriver() = default;
  // Called at every pump, after the clock has moved and before the program reads
  // anything. May throw ProgramEnd to end the run where it stands.
  virtual void Pumped(HeadlessBackend& machine, const Screen& screen) = 0;
  // Called for every sound, record written and line of the start-up text screen, each
  // told as its log event: "beep", "tune \"MUSIC\" SECONDS", "record FILE N", "text \"LINE\"".
  virtual void Happened(HeadlessBackend& machine, std::string_view event) = 0;
  // The elapsed milliseconds (ElapsedMilliseconds) at which the driver next makes
  // something happen: at or before now when it acts at the coming pump, NeverActs when
  // it will not act again. A driver that cannot tell (the default) gets a clock that
  // moves 1 ms at every pump, so that it sees every millisecond go by.
  virtual std::optional<std::int64_t> NextActionAt(const HeadlessBackend& /*machine*/) const {
    return std::nullopt;
  }
  static constexpr std::int64_t NeverActs = INT64_MAX;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {}, double startClockSeconds = 43200.0);

  void SetDriver(HeadlessDriver* driver) { driver_ = driver; }

  void Pump(const Screen& screen) override;
  bool TakeQuitRequest() override;
  double SecondsSinceMidnight() override;
  std::string NextKey() override;
  bool PointerPresent() override { return !options_.noMouse; }
  // The headless screen never shows a pointer, so showing and hiding change nothing.
  void SetPointerVisible(bool) override {}
  PointerSample SamplePointer() override;
  void ConfinePointer(int xMin, int yMin, int xMax, int yMax) override;
  void PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) override;
  void Beep() override;
  void TextScreenLine(std::string_view line) override;
  void RecordWritten(std::string_view fileName, int record) override;

  // What the driver makes happen. Pointer changes are kept inside the confinement range.
  void Type(const std::string& key) { keys_.push_back(key); }
  void MovePointer(int x, int y);
  void Press(int buttons);
  void Release(int buttons);  // 0 releases every button
  void RequestQuit() { quitRequested_ = true; }

  // The clock as the driver looks at it, for its log: unlike the program's reading, it
  // says nothing of whether the program is waiting for the clock.
  double ClockForTheDriver() const { return static_cast<double>(clockMilliseconds_) / 1000.0; }
  // Milliseconds of clock time since the machine started; never falls back at midnight.
  std::int64_t ElapsedMilliseconds() const { return elapsedMilliseconds_; }
  // Whether a pointer change has been made that no poll has seen yet, while it is young
  // enough that a polling program would still see it.
  bool PointerChangeUnseen() const;
  // The elapsed milliseconds at which an unseen pointer change stops counting as unseen,
  // or -1 when there is none.
  std::int64_t PointerChangeLapsesAt() const;
  PointerSample Pointer() const { return pointer_; }

 private:
  void AdvanceClock(std::int64_t milliseconds);
  void AdvanceVirtualClock();
  void InputTaken();
  void Tell(std::string_view event);
  void PointerChanged() { pointerChangedAt_ = elapsedMilliseconds_; }

  HeadlessOptions options_;
  HeadlessDriver* driver_ = nullptr;
  bool started_ = false;
  bool quitRequested_ = false;
  std::int64_t clockMilliseconds_ = 0;    // since midnight
  std::int64_t elapsedMilliseconds_ = 0;  // since the start
  std::int64_t pointerChangedAt_ = -1;    // elapsed time of an unseen pointer change, or -1
  // What tells a program that waits from one that works (AdvanceVirtualClock).
  std::int64_t lastStepRead_ = -1;    // the hundredth the program last read
  bool inputSinceClockRead_ = false;  // a key or a pointer change taken since then
  bool waitingForTheClock_ = false;   // its last reading was that hundredth again
  int pumpsWithoutClockRead_ = 0;
  std::deque<std::string> keys_;
  PointerSample pointer_{320, 240, 0};
  int xMin_ = 0, yMin_ = 0, xMax_ = ScreenWidth - 1, yMax_ = ScreenHeight - 1;
};

}  // namespace vk
