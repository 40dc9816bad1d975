// The in-memory machine for tests and the headless runner: a virtual clock, keys and a
// pointer that a driver feeds, and a report of the sounds and records the program makes.
#pragma once

#include <cstdint>
#include <deque>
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

  // Milliseconds of clock time since the machine started; never falls back at midnight.
  std::int64_t ElapsedMilliseconds() const { return elapsedMilliseconds_; }
  // Whether a pointer change has been made that no poll has seen yet, while it is young
  // enough that a polling program would still see it.
  bool PointerChangeUnseen() const;
  PointerSample Pointer() const { return pointer_; }

 private:
  void AdvanceClock(std::int64_t milliseconds);
  void Tell(std::string_view event);
  void PointerChanged() { pointerChangedAt_ = elapsedMilliseconds_; }

  HeadlessOptions options_;
  HeadlessDriver* driver_ = nullptr;
  bool started_ = false;
  bool quitRequested_ = false;
  std::int64_t clockMilliseconds_ = 0;    // since midnight
  std::int64_t elapsedMilliseconds_ = 0;  // since the start
  std::int64_t pointerChangedAt_ = -1;    // elapsed time of an unseen pointer change, or -1
  std::deque<std::string> keys_;
  PointerSample pointer_{320, 240, 0};
  int xMin_ = 0, yMin_ = 0, xMax_ = ScreenWidth - 1, yMax_ = ScreenHeight - 1;
};

}  // namespace vk
