// The in-memory machine for tests and the headless runner: a virtual clock, scripted
// keys and pointer, and a log of what the program did.
#pragma once

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>

#include "platform/backend.h"
#include "platform/headless/script.h"

namespace vk {

struct HeadlessOptions {
  bool noMouse = false;
  bool realtime = false;       // the real clock and real waiting instead of the virtual clock
  bool runPastScript = false;  // the end of the script does not end the run; more may be appended
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(Script script, HeadlessOptions options, std::ostream& log);

  void Pump(const Screen& screen) override;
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

  // Adds commands behind those of the script, for a driver that decides as it goes.
  void Append(const Script& more);

  // Writes one log line behind the current clock reading.
  void Log(std::string_view event);

  // Runs the snap and text commands still left, on the last screen, once the program
  // has ended by itself.
  void RunRemainingOutputs(const Screen& screen);

  PointerSample Pointer() const { return pointer_; }

 private:
  void AdvanceClock(std::int64_t milliseconds);
  bool LastCommandSeen() const;
  void Run(const ScriptCommand& command, const Screen& screen);
  void MovePointer(int x, int y);
  void PointerChanged();

  Script script_;
  HeadlessOptions options_;
  std::ostream& log_;
  std::size_t next_ = 0;
  bool started_ = false;
  std::int64_t clockMilliseconds_ = 0;
  std::int64_t waitUntilMilliseconds_ = -1;  // the wait in progress, or -1
  std::int64_t pointerChangedAt_ = -1;       // an unseen pointer change, or -1
  std::deque<std::string> keys_;
  PointerSample pointer_{320, 240, 0};
  int xMin_ = 0, yMin_ = 0, xMax_ = ScreenWidth - 1, yMax_ = ScreenHeight - 1;
};

}  // namespace vk
