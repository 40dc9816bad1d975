// The backend's polling: taking in events, presenting changed pictures, idling, and quitting.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/sdl/hang_up_signals.h"
#include "platform/sdl/local_clock.h"
#include "platform/sdl/pointer_arrow.h"

namespace vk {

SdlBackend::SdlBackend(TimeSource time, bool fullscreen)
    : clock_(std::move(time)), lastClockReadOrInputSeconds_(SteadySeconds()), video_(fullscreen) {
  CatchHangUpAndQuitSignals();
  pacer_.SetRefreshHz(video_.RefreshHz());
  int x = 0;
  int y = 0;
  pointerInWindow_ = video_.PointerOverWindow(x, y);
  if (pointerInWindow_) pointer_.MoveTo(x, y);
}

void SdlBackend::Pump(const Screen& screen) {
  screen_ = &screen;
  const bool eventsCame = TakeEvents();
  const bool presented = PresentIfDue(false);
  if (eventsCame || presented) return;
  IdleUntilTheClockSteps();
}

// Nothing happened: the program may be polling in a loop, for input or for the clock to
// reach a deadline. The first idle pump at a new step of the clock returns at once, so
// that a deadline set now is read from the step that ended the last wait; the next one
// sleeps until the clock steps on (or an event comes), so that the loop costs next to
// nothing yet a timed wait ends within a millisecond or so of its deadline.
void SdlBackend::IdleUntilTheClockSteps() {
  if (idleWaitsWithoutClockRead_ >= IdleWaitsOfAClockPollingLoop &&
      SteadySeconds() - lastClockReadOrInputSeconds_ > BlockAfterSeconds) {
    BlockUntilAnEvent();
    return;
  }
  const long long step = clock_.Step();
  if (step != idleStep_) {
    idleStep_ = step;
    return;
  }
  const int untilStepMilliseconds = static_cast<int>(std::ceil(clock_.SecondsToNextStep() * 1000));
  const int waitMilliseconds = std::clamp(untilStepMilliseconds, 1, IdleWaitFor());
  // Events are taken in after every wait, not only when it reports one: a wait that
  // timed out can leave SDL's end-of-poll marker queued, and an event pushed behind it
  // would otherwise reach the program one poll late.
  SDL_WaitEventTimeout(nullptr, waitMilliseconds);
  ++idleWaitsWithoutClockRead_;
  TakeEvents();
  PresentIfDue(false);
}

// The program waits for input alone: nothing wakes it but an event, a held-back picture
// becoming due, or the pointer latch's poll gap running out. The program is polling all
// the while, so the latch is told so when the wait ends, and a click that comes after a
// long wait is kept.
//
// Pointer motion alone only moves the arrow, which the backend shows itself: it waits on
// after showing it, instead of handing the program a pump after which it would only come
// back to wait again, a second round of the program's loop and of taking in the window's
// events for every move. So it does after a wait that ended to show a held-back arrow.
void SdlBackend::BlockUntilAnEvent() {
  const bool pointerPolled = pointer_.Polling(SteadySeconds());
  for (;;) {
    SDL_WaitEventTimeout(nullptr, BlockingWaitFor());
    if (pointerPolled) pointer_.StillPolling(SteadySeconds());
    eventBeyondMotion_ = false;
    const bool any = TakeEvents();
    const bool presented = PresentIfDue(false);
    if ((!any && !presented) || eventBeyondMotion_ || quitRequested_) return;
  }
}

// Milliseconds until a held-back picture may be shown, or a long time when there is none:
// a wait that ends without an event only costs a wake-up.
int SdlBackend::BlockingWaitFor() const {
  constexpr int LongWaitMilliseconds = 60000;
  if (screen_ == nullptr || (!repaint_ && WantedPicture() == shown_)) return LongWaitMilliseconds;
  const double untilAllowed = pacer_.SecondsUntilAllowed(SteadySeconds());
  return std::clamp(static_cast<int>(std::ceil(untilAllowed * 1000)), 1, LongWaitMilliseconds);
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
  idleWaitsWithoutClockRead_ = 0;
  lastClockReadOrInputSeconds_ = SteadySeconds();
  return clock_.SecondsSinceMidnight();
}

std::string SdlBackend::NextKey() {
  return keys_.Pop();
}

PointerSample SdlBackend::SamplePointer() {
  return pointer_.Sample(SteadySeconds());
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
// refresh unless `atOnce` (a blocking call is about to begin). Returns whether it did.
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

// The idle wait, cut short when a held-back change may be shown sooner.
int SdlBackend::IdleWaitFor() const {
  if (screen_ == nullptr || (!repaint_ && WantedPicture() == shown_)) return IdleWaitMilliseconds;
  const double untilAllowed = pacer_.SecondsUntilAllowed(SteadySeconds());
  return std::clamp(static_cast<int>(std::ceil(untilAllowed * 1000)), 1, IdleWaitMilliseconds);
}

void SdlBackend::SetWindowIcon(int width, int height, std::span<const std::uint32_t> argb) {
  if (width <= 0 || height <= 0 ||
      argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return;
  // SDL copies the pixels, so the surface only borrows them for the call.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width,
                                                         height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;  // the window keeps the desktop's default icon
  SDL_SetWindowIcon(video_.Window(), icon);
  SDL_FreeSurface(icon);
}

}  // namespace vk
