// The narrow interface between the platform services and what reaches the machine:
// a window and speaker for players (SDL), or a scripted in-memory machine for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/music.h"
#include "platform/screen.h"

namespace vk {

// What the program waits for and until when (platform/time/wait.h): the backend is handed
// it, the wait service above the backend states it.
struct Wait;

// The pointer as sampled at one poll: screen pixels and the buttons held down.
struct PointerSample {
  int x = 0;
  int y = 0;
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;

// What a backend lets the services do without calling it. Most pumps of a backend
// that drives the program from a script only count the call: such a backend sets
// `pumpFrom` to the count at which its pump has more to do, and the calls before it are
// counted in `calls` and go no further. Where its clock is a count of milliseconds, a
// millisecond a call, it says so: the clock reads `clockAtCallZero` + `calls`
// milliseconds since midnight while `calls` is below `clockCountedBefore`, and the clock
// service reads it so. A backend that leaves the defaults is pumped, asked for a quit
// request and asked for the time at every call.
struct CountedCalls {
  std::int64_t calls = 0;  // counted here, or by the backend's own pump
  std::int64_t pumpFrom = INT64_MIN;
  std::int64_t clockAtCallZero = 0;
  std::int64_t clockCountedBefore = INT64_MIN;
};

class Backend {
 public:
  virtual ~Backend() = default;

  CountedCalls counted;

  // Called at every input and clock service, before the service reads anything: the
  // backend takes in what happened meanwhile and shows the screen when it changed.
  // May throw ProgramEnd when the run must end where it stands (the script ended, a
  // kill); a quit is not thrown here but reported by TakeQuitRequest.
  virtual void Pump(const Screen& screen) = 0;

  // Whether the player has asked the program to end (the window's close button, SIGINT,
  // SIGTERM, the runner's `quit`) since the last call; each request is reported once.
  // Asked after every pump; the program ends where it may (platform/quit.h).
  virtual bool TakeQuitRequest() { return false; }

  // Seconds since midnight of the backend's clock, unrounded.
  virtual double SecondsSinceMidnight() = 0;

  // The clock's reading in whole hundredths since midnight, as ClockHundredths gives it:
  // SecondsSinceMidnight times 100, rounded down, 0 outside the day. A backend whose
  // clock counts in whole units gives the same count without the floating point.
  virtual std::int64_t HundredthsSinceMidnight();

  // The next key typed, in the order typed, without waiting: one character for an
  // ordinary key, character 0 and the scan code for an extended key, empty for none.
  virtual std::string NextKey() = 0;

  // Pointer service.
  virtual bool PointerPresent() = 0;
  virtual void SetPointerVisible(bool visible) = 0;
  virtual PointerSample SamplePointer() = 0;
  // Keeps the pointer inside x xMin..xMax, y yMin..yMax, all inclusive.
  virtual void ConfinePointer(int xMin, int yMin, int xMax, int yMax) = 0;

  // Called when the program has looked for input and found nothing it wants: blocks
  // until input of the awaited kind may have come, the deadline, or a quit request, and
  // takes in and shows what happens meanwhile. Pumps nothing of its own: the program's
  // next service call does. A backend that cannot block returns at once, and the
  // program's loop then looks again.
  virtual void WaitFor(const Wait& /*wait*/) {}

  // Sound. PlayTones returns when the tune has finished, unless `foreground` is false.
  virtual void PlayTones(std::string_view music, const std::vector<Tone>& tones, bool foreground) = 0;
  virtual void Beep() = 0;

  // The sound switch: with the sound off, tunes and the bell are silent but take the
  // same time, so the game keeps its pace. A backend that keeps the setting from one run
  // to the next stores it when it is set; one without sound keeps it only in mind.
  virtual bool SoundOn() const { return soundOn_; }
  virtual void SetSoundOn(bool on) { soundOn_ = on; }

  // What the game says in words for a listener: a screen's text, a change, a refusal.
  // Delivered to a screen reader, a speech server or a log where the player asked for
  // it; nothing else of the game depends on it, and a backend that cannot deliver it
  // drops it.
  virtual void Say(std::string_view /*words*/) {}
  // Whether what is said reaches anybody: false where Say drops everything.
  virtual bool Listening() const { return false; }

  // A one-line summary of the game in hand (picks, the last result, credits, balance),
  // given whenever it changes, for a backend with room beside the picture to show it.
  virtual void ShowSummary(std::string_view /*line*/) {}
  virtual bool ShowsSummary() const { return false; }

  // Notes for the record: a line completed on the text screen found at start, a record
  // written to a file (its bare name and record number), the end of a commit, once
  // every record it wrote has been noted, and a file given a new name (bare names).
  virtual void TextScreenLine(std::string_view line) = 0;
  virtual void RecordWritten(std::string_view /*fileName*/, int /*record*/) {}
  virtual void FileCommitted(std::string_view /*fileName*/) {}
  virtual void FileRenamed(std::string_view /*from*/, std::string_view /*to*/) {}

 private:
  bool soundOn_ = true;
};

// The backend the services use; the runner installs it before the program starts.
void InstallBackend(Backend& backend);

// Reached inline: every input and clock service reaches the backend through it.
extern Backend* installedBackend;
[[noreturn]] void StopForNoBackend();
inline Backend& ActiveBackend() {
  if (installedBackend == nullptr) [[unlikely]]
    StopForNoBackend();
  return *installedBackend;
}
bool BackendInstalled();

// Leaves no backend installed, so that a service called after its backend is gone stops
// instead of reaching it; the tests call it when their backend goes.
void UninstallBackend();

// The first step of every input and clock service: pumps the backend, then raises a pending
// quit unless it is deferred. A call the backend lets go by (CountedCalls) is only
// counted: one comparison.
void ServiceCall();

// ServiceCall in its two parts, for the clock service, which makes them inline: the call
// counted when the backend lets it go by and no quit is pending; else the pump and the
// quit request.
inline bool CountedWithoutThePump(Backend& backend, bool quitPending) {
  CountedCalls& counted = backend.counted;
  if (counted.calls + 1 >= counted.pumpFrom || quitPending) return false;
  ++counted.calls;
  return true;
}
void PumpedServiceCall(Backend& backend);

// Resets every value the platform services keep (screen, text, music, random, files).
void ResetPlatformState();

}  // namespace vk
