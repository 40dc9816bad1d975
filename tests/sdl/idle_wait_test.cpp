// The window backend's waits when the program waits for input alone: it blocks, yet input
// ends the wait at once, a click made meanwhile is kept, and a deadline set afterwards is
// met on time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/local_clock.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

class IdleWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    backend_.emplace();
    window_ = backend_->Window();
    SDL_SetWindowSize(window_, ScreenWidth, ScreenHeight);
    backend_->Pump(screen_);
  }

  // One pass of a loop that waits for a key or a click, as the any-key screens and the
  // main loop without blinking do: no clock read.
  PointerSample InputPass() {
    backend_->Pump(screen_);
    const PointerSample sample = backend_->SamplePointer();
    keys_ += backend_->NextKey();
    return sample;
  }

  // Pushes `push` from another thread once the loop has waited for input alone well past
  // the time at which the backend begins to block, and runs input passes until `done`.
  // Returns the passes made in the last half second before the push: one blocked wait,
  // where polling every hundredth would make fifty.
  template <typename Push, typename Done>
  int WaitLongThen(Push push, Done done) {
    const double pushAt = SteadySeconds() + SdlBackend::BlockAfterSeconds + 1.0;
    std::thread pusher([pushAt, push] {
      while (SteadySeconds() < pushAt) SDL_Delay(5);
      push();
    });
    int passesBeforePush = 0;
    while (!done() && SteadySeconds() < pushAt + 10) {
      const double at = SteadySeconds();
      lastSample_ = InputPass();
      if (at > pushAt - 0.5 && at < pushAt) ++passesBeforePush;
      samples_.push_back(lastSample_.buttons);
    }
    pusher.join();
    returnedAfterPush_ = SteadySeconds() - pushAt;
    return passesBeforePush;
  }

  PointerSample lastSample_;
  std::vector<int> samples_;
  double returnedAfterPush_ = 0;
  Screen screen_;
  std::optional<SdlBackend> backend_;
  SDL_Window* window_ = nullptr;
  std::string keys_;
};

// A click pushed while the loop is blocked: the blocked pump returns for it at once,
// and the press and the release are both seen, although the wait lasted far longer than
// the pointer latch's poll gap.
TEST_F(IdleWaitTest, AClickDuringABlockedWaitEndsItAndIsKept) {
  SDL_Window* window = window_;
  std::vector<int> changes;
  const int passes = WaitLongThen(
      [window] {
        sdltest::PushButton(window, SDL_BUTTON_LEFT, true, 200, 100);
        sdltest::PushButton(window, SDL_BUTTON_LEFT, false, 200, 100);
      },
      [this, &changes] {
        if (!samples_.empty() && samples_.back() != (changes.empty() ? 0 : changes.back()))
          changes.push_back(samples_.back());
        return changes.size() == 2;
      });
  EXPECT_EQ(changes, (std::vector<int>{LeftButton, 0}));
  EXPECT_LE(passes, 2);                // it blocked
  EXPECT_LT(returnedAfterPush_, 1.0);  // and the event, not a timeout, ended the wait
  EXPECT_EQ(lastSample_.x, 200);
}

// Pointer moves pushed while the loop is blocked, then a key: the moves alone do not hand
// the program a pump (it sees none of the places the pointer passed through), yet when
// the key ends the wait the pointer is where the last move left it.
TEST_F(IdleWaitTest, PointerMovesDuringABlockedWaitDoNotWakeTheProgram) {
  SDL_Window* window = window_;
  std::vector<int> placesSeen;
  WaitLongThen(
      [window] {
        for (int x = 10; x <= 200; x += 10) {
          sdltest::PushMotion(window, x, 100);
          SDL_Delay(10);
        }
        sdltest::PushText("y");
      },
      [this, &placesSeen] {
        if (keys_.empty() && (placesSeen.empty() || placesSeen.back() != lastSample_.x))
          placesSeen.push_back(lastSample_.x);
        return !keys_.empty();
      });
  EXPECT_EQ(keys_, "y");
  // A pass per move would show the program up to twenty places. On a loaded machine a
  // wait may time out between two moves and hand the program a pass, so a few are allowed.
  EXPECT_LE(placesSeen.size(), 6U) << "the program saw " << placesSeen.size() << " places of the pointer";
  EXPECT_EQ(lastSample_.x, 200);
  EXPECT_EQ(lastSample_.y, 100);
  EXPECT_LT(returnedAfterPush_, 1.0);
}

// A key typed during a long wait for input, then a blink-like deadline a third of a
// second ahead, polled with the clock between input passes: it is seen on time.
TEST_F(IdleWaitTest, ADeadlineSetAfterALongWaitIsMetOnTime) {
  WaitLongThen([] { sdltest::PushText("x"); }, [this] { return !keys_.empty(); });
  EXPECT_EQ(keys_, "x");

  backend_->Pump(screen_);
  const double deadline = backend_->SecondsSinceMidnight() + 0.3;
  double reading = 0;
  for (;;) {
    InputPass();
    backend_->Pump(screen_);
    reading = backend_->SecondsSinceMidnight();
    if (reading >= deadline) break;
  }
  // The reading that saw it lies a step or two of the clock past it, not a blocked wait.
  EXPECT_LT(reading - deadline, 0.03);
}

}  // namespace
}  // namespace vk
