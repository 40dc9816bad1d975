// The backend's tunes and bell: synthesised, queued, and waited for with the window alive.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/bench_marks.h"
#include "platform/sdl/local_clock.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound/tone_synth.h"

namespace vk {

namespace {
// After a tune's time is up, how much longer to let a slow device empty its queue, so the
// tune's end is not cut off by the next sound or the program's end, yet a stuck device
// never holds the program up.
constexpr double DrainGraceSeconds = 0.25;
constexpr double DrainCheckSeconds = 0.005;
}  // namespace

void SdlBackend::PlayTones(std::string_view /*music*/, const std::vector<Tone>& tones, bool foreground) {
  // What the program drew just before the tune is shown now, whatever the pacing, and
  // stays on view while it plays.
  PresentIfDue(true);
  if (quitRequested_) return;  // the window is closed: the program is only finishing up
  const std::vector<std::int16_t> samples = SynthesiseTones(tones);
  const double playedSeconds =
      soundSwitchOn_ ? audio_.Play(samples, SteadySeconds()) : audio_.Hold(samples.size(), SteadySeconds());
  if (!foreground) return;
  // Timed by the clock, not by the queue: some drivers empty their queue faster or
  // slower than they play it.
  WaitUntil(playedSeconds + audio_.BufferSeconds());
  const double drainLimit = SteadySeconds() + DrainGraceSeconds;
  while (!quitRequested_ && audio_.StillQueued() && SteadySeconds() < drainLimit)
    WaitUntil(SteadySeconds() + DrainCheckSeconds);
  ReportBenchMark("tune played");
}

void SdlBackend::Beep() {
  if (quitRequested_) return;
  const Tone bell = BellTone();
  const std::vector<std::int16_t> samples = SynthesiseTones({&bell, 1});
  if (!soundSwitchOn_) {
    audio_.Hold(samples.size(), SteadySeconds());
    return;
  }
  audio_.Open();
  audio_.Play(samples, SteadySeconds());
}

// Keeps the window alive until `deadlineSeconds`: events are taken in (keys typed now are
// read later), the arrow follows the pointer. A quit request silences the speaker and
// ends the wait early; the program is told of it after its pump.
void SdlBackend::WaitUntil(double deadlineSeconds) {
  for (bool ask = true;; ask = false) {
    TakeEvents(ask);
    PresentIfDue(true);
    if (quitRequested_) {
      audio_.Silence(SteadySeconds());
      return;
    }
    const double remainingSeconds = deadlineSeconds - SteadySeconds();
    if (remainingSeconds <= 0) return;
    WaitForAnEvent(remainingSeconds);
  }
}

}  // namespace vk
