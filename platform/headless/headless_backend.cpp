// The headless backend: commands of the script run as the program calls input and clock services.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/headless/text_readback.h"
#include "platform/png/png_file.h"
#include "platform/stop.h"

namespace vk {

namespace {

constexpr std::int64_t MillisecondsPerDay = 86400000;
// A pointer change counts as seen after this long without a poll, so that a screen that
// never polls the mouse lets it go by, as a real one would.
constexpr std::int64_t UnpolledPointerMilliseconds = 100;

std::int64_t RealMillisecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * std::int64_t{1000} + sinceSecond;
}

void WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) Stop("Path/File access error");
}

}  // namespace

HeadlessBackend::HeadlessBackend(Script script, HeadlessOptions options, std::ostream& log)
    : script_(std::move(script)), options_(options), log_(log) {
  clockMilliseconds_ = options_.realtime
                           ? RealMillisecondsSinceMidnight()
                           : std::llround(script_.startClockSeconds * 1000.0) % MillisecondsPerDay;
}

void HeadlessBackend::Pump(const Screen& screen) {
  if (options_.realtime) {
    if (started_) std::this_thread::sleep_for(std::chrono::microseconds(500));
    AdvanceClock((RealMillisecondsSinceMidnight() - clockMilliseconds_ + MillisecondsPerDay) %
                 MillisecondsPerDay);
  } else if (started_) {
    AdvanceClock(1);
  }
  started_ = true;
  // The script's end is met at the call after its last command has run and been seen,
  // so that the program gets to take in that last command first.
  bool ranCommand = false;
  while (LastCommandSeen()) {
    if (next_ >= script_.commands.size()) {
      if (ranCommand || options_.runPastScript) return;
      throw ProgramEnd{EndReason::Script};
    }
    Run(script_.commands[next_++], screen);
    ranCommand = true;
  }
}

double HeadlessBackend::SecondsSinceMidnight() {
  return static_cast<double>(clockMilliseconds_) / 1000.0;
}

std::string HeadlessBackend::NextKey() {
  if (keys_.empty()) return {};
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

PointerSample HeadlessBackend::SamplePointer() {
  pointerChangedAt_ = -1;
  return pointer_;
}

void HeadlessBackend::ConfinePointer(int xMin, int yMin, int xMax, int yMax) {
  xMin_ = xMin;
  yMin_ = yMin;
  xMax_ = xMax;
  yMax_ = yMax;
  MovePointer(pointer_.x, pointer_.y);
}

void HeadlessBackend::PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) {
  const double seconds = TotalSeconds(tones);
  char length[32];
  std::snprintf(length, sizeof length, "%.3f", seconds);
  Log("tune \"" + std::string(music) + "\" " + length);
  if (!foreground) return;
  if (options_.realtime) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  } else {
    AdvanceClock(std::llround(seconds * 1000.0));
  }
}

void HeadlessBackend::Beep() {
  Log("beep");
}

void HeadlessBackend::TextScreenLine(std::string_view line) {
  Log("text \"" + std::string(line) + "\"");
}

void HeadlessBackend::RecordWritten(std::string_view fileName, int record) {
  Log("record " + std::string(fileName) + " " + std::to_string(record));
}

void HeadlessBackend::Append(const Script& more) {
  script_.commands.insert(script_.commands.end(), more.commands.begin(), more.commands.end());
}

void HeadlessBackend::Log(std::string_view event) {
  char reading[32];
  std::snprintf(reading, sizeof reading, "%.2f", static_cast<double>(clockMilliseconds_ / 10) / 100.0);
  log_ << reading << ' ' << event << '\n';
  log_.flush();
}

void HeadlessBackend::RunRemainingOutputs(const Screen& screen) {
  for (; next_ < script_.commands.size(); ++next_) {
    const ScriptCommand& command = script_.commands[next_];
    if (command.kind == ScriptCommand::Kind::Snap || command.kind == ScriptCommand::Kind::Text)
      Run(command, screen);
  }
}

void HeadlessBackend::AdvanceClock(std::int64_t milliseconds) {
  clockMilliseconds_ = (clockMilliseconds_ + milliseconds) % MillisecondsPerDay;
  if (waitUntilMilliseconds_ >= 0) waitUntilMilliseconds_ -= milliseconds;
  if (pointerChangedAt_ >= 0) pointerChangedAt_ += milliseconds;
}

// A wait counts down and a pointer change counts up the clock time since it was made,
// so neither is confused when the clock falls back to 0 at midnight.
bool HeadlessBackend::LastCommandSeen() const {
  if (waitUntilMilliseconds_ > 0) return false;
  if (pointerChangedAt_ >= 0 && pointerChangedAt_ <= UnpolledPointerMilliseconds) return false;
  return true;
}

void HeadlessBackend::Run(const ScriptCommand& command, const Screen& screen) {
  using Kind = ScriptCommand::Kind;
  waitUntilMilliseconds_ = -1;
  pointerChangedAt_ = -1;
  switch (command.kind) {
    case Kind::Keys:
      keys_.insert(keys_.end(), command.keys.begin(), command.keys.end());
      break;
    case Kind::Move:
      MovePointer(command.x, command.y);
      PointerChanged();
      break;
    case Kind::Down:
      pointer_.buttons |= command.buttons;
      PointerChanged();
      break;
    case Kind::Up:
      pointer_.buttons = command.buttons == 0 ? 0 : pointer_.buttons & ~command.buttons;
      PointerChanged();
      break;
    case Kind::Wait:
      waitUntilMilliseconds_ = std::llround(command.seconds * 1000.0);
      break;
    case Kind::Snap:
      WriteIndexedPng(command.file, ScreenImage(screen));
      break;
    case Kind::Text:
      WriteTextFile(command.file, ReadTextGrid(screen));
      break;
    case Kind::Quit:
      throw ProgramEnd{EndReason::Quit};
    case Kind::Kill:
      throw ProgramEnd{EndReason::Kill};
  }
}

void HeadlessBackend::MovePointer(int x, int y) {
  pointer_.x = std::clamp(x, std::min(xMin_, xMax_), std::max(xMin_, xMax_));
  pointer_.y = std::clamp(y, std::min(yMin_, yMax_), std::max(yMin_, yMax_));
}

void HeadlessBackend::PointerChanged() {
  pointerChangedAt_ = 0;
}

}  // namespace vk
