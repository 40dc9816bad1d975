// The backend's polling: taking in events, presenting changed pictures, idling, and quitting.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/sdl/hang_up_signals.h"
#include "platform/sdl/local_clock.h"
#include "platform/sdl/pointer_arrow.h"

namespace vk {

SdlBackend::SdlBackend(TimeSource time, bool fullscreen) : clock_(std::move(time)), video_(fullscreen) {
  CatchHangUpAndQuitSignals();
  pacer_.SetRefreshHz(video_.RefreshHz());
  // The window has just shown its first frame, empty: the program's first picture follows
  // when the program first waits, or a refresh later if it is still drawing then, and
  // not as a half-drawn screen in the same refresh.
  pacer_.Presented(SteadySeconds());
  int x = 0;
  int y = 0;
  pointerInWindow_ = video_.PointerOverWindow(x, y);
  if (pointerInWindow_) pointer_.MoveTo(x, y);
}

// A service call: what happened meanwhile is taken in and a changed picture shown, at
// most once per display refresh, since the program may be in the middle of drawing a
// screen; the program goes on at once. It waits only in WaitFor, where it says what for.
void SdlBackend::Pump(const Screen& screen) {
  screen_ = &screen;
  TakeEvents();
  PresentIfDue(false);
}

// Blocks in the window's event wait until what the program waits for has come, its
// deadline, or a quit. The program has finished its picture when it waits, so the picture
// is shown at once, and the arrow follows each pointer motion as it comes, as a pointer
// drawn by the display would. Everything else that comes meanwhile is taken in without
// waking the program: keys it does not wait for go to the type-ahead, pointer motion only
// moves the arrow.
void SdlBackend::WaitFor(const Wait& wait) {
  pointer_.Listen(TakesClicks(wait.what));
  for (bool ask = true;; ask = false) {
    TakeEvents(ask);
    PresentIfDue(true);
    if (quitRequested_ || Arrived(wait.what)) return;
    double seconds = std::numeric_limits<double>::infinity();
    if (wait.untilHundredth) {
      seconds = clock_.SecondsUntilReading(*wait.untilHundredth);
      if (seconds <= 0) return;
    }
    WaitForAnEvent(seconds);
  }
}

bool SdlBackend::Arrived(Awaited what) const {
  return (TakesKeys(what) && !keys_.Empty()) || (TakesClicks(what) && pointer_.ChangeWaiting());
}

// Sleeps until an event comes or `seconds` have passed, whichever is first; infinity
// sleeps until an event. A wait that times out can leave SDL's end-of-poll marker queued,
// so events are always taken in after it.
void SdlBackend::WaitForAnEvent(double seconds) {
  constexpr double LongestTimedWaitSeconds = 86400.0;
  if (!(seconds < LongestTimedWaitSeconds)) {
    SDL_WaitEvent(nullptr);
    return;
  }
  SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000))));
}

// A quit request (the window closed, SIGINT or SIGTERM, which SDL turns into the same
// quit event, or SIGHUP or SIGQUIT, which the backend catches itself) is reported to the program once; the
// program ends where it may, after finishing a draw that is running (platform/quit.h). Meanwhile the window
// is gone and the speaker silent, so the player sees the game close at once.
bool SdlBackend::TakeQuitRequest() {
  if (!quitRequested_ || quitReported_) return false;
  quitReported_ = true;
  return true;
}

void SdlBackend::BeginQuit() {
  if (quitRequested_) return;
  quitRequested_ = true;
  SDL_HideWindow(video_.Window());
  audio_.Silence(SteadySeconds());
}

double SdlBackend::SecondsSinceMidnight() {
  return clock_.SecondsSinceMidnight();
}

std::string SdlBackend::NextKey() {
  return keys_.Pop();
}

PointerSample SdlBackend::SamplePointer() {
  return pointer_.Sample();
}

void SdlBackend::ConfinePointer(int xMin, int yMin, int xMax, int yMax) {
  pointer_.Confine(xMin, yMin, xMax, yMax);
}

void SdlBackend::TextScreenLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

SdlBackend::Picture SdlBackend::WantedPicture() const {
  Picture wanted;
  wanted.screen = screen_;
  wanted.screenVersion = screen_->version;
  wanted.arrowShown = pointerVisible_ && pointerInWindow_;
  if (wanted.arrowShown) {
    wanted.arrowX = pointer_.X();
    wanted.arrowY = pointer_.Y();
  }
  return wanted;
}

// Shows the screen when it, the arrow or the window changed, at most once per display
// refresh unless `atOnce` (the program waits, or a tune plays). Returns whether it did.
bool SdlBackend::PresentIfDue(bool atOnce) {
  if (screen_ == nullptr || quitRequested_) return false;
  const Picture wanted = WantedPicture();
  if (!repaint_ && wanted == shown_) return false;
  const double now = SteadySeconds();
  if (!atOnce && !pacer_.MayPresent(now)) return false;
  const auto drawArrow = [&wanted](ArgbFrame frame) {
    if (wanted.arrowShown) DrawArrow(frame, wanted.arrowX, wanted.arrowY);
  };
  const PixelArea changed = screen_->TakeChangedArea(shown_.screenVersion);
  if (repaint_ || wanted.screen != shown_.screen) {
    video_.PresentAll(*screen_, drawArrow);
  } else {
    // What the program drew, and where the arrow was and is: when only the pointer
    // moved, two small rectangles.
    PixelArea areas[3];
    int count = 0;
    if (!changed.Empty()) areas[count++] = changed;
    if (shown_.arrowShown) areas[count++] = ArrowArea(shown_.arrowX, shown_.arrowY);
    if (wanted.arrowShown) areas[count++] = ArrowArea(wanted.arrowX, wanted.arrowY);
    video_.PresentAreas(*screen_, {areas, static_cast<std::size_t>(count)}, drawArrow);
  }
  pacer_.Presented(now);
  shown_ = wanted;
  repaint_ = false;
  return true;
}

void SdlBackend::SetWindowIcon(int width, int height, std::span<const std::uint32_t> argb) {
  if (width <= 0 || height <= 0 ||
      argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return;
  video_.SetIcon(width, height, argb);
}

}  // namespace vk
