// The window backend's waits: the program says what it waits for, and the backend blocks
// until that comes or the deadline, taking in everything else without waking it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/sdl/local_clock.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

// Long enough that a wait which did not block would have returned many times over; short
// enough for a test. A loaded machine stretches it, which only makes the wait longer.
constexpr double BlockedSeconds = 0.3;
// How long an event may take to end the wait it should end before the test gives up on
// it: far beyond any machine's delay, and the mark of a wait that the event did not end.
constexpr double GiveUpSeconds = 20.0;

class IdleWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    backend_.emplace();
    window_ = backend_->Window();
    SDL_SetWindowSize(window_, ScreenWidth, ScreenHeight);
    backend_->Pump(screen_);
  }

  // Runs one wait for `what` while another thread, once the wait has gone on for a while,
  // pushes the events of `push`. Should the wait not return within GiveUpSeconds of the
  // push, a quit ends it and the test fails. Returns the seconds from the push to the
  // wait's return.
  double WaitWhile(const Wait& wait, const std::function<void()>& push) {
    std::atomic<bool> returned = false;
    std::atomic<double> pushedAt = 0;
    std::thread pusher([&] {
      const double pushAt = SteadySeconds() + BlockedSeconds;
      while (SteadySeconds() < pushAt) SDL_Delay(5);
      pushedAt = SteadySeconds();
      push();
      while (!returned && SteadySeconds() < pushedAt + GiveUpSeconds) SDL_Delay(5);
      if (!returned) sdltest::PushQuit();
    });
    backend_->WaitFor(wait);
    const double after = SteadySeconds() - pushedAt;
    returned = true;
    pusher.join();
    EXPECT_FALSE(backend_->TakeQuitRequest()) << "the wait was not ended by what it waited for";
    return after;
  }

  Screen screen_;
  std::optional<SdlBackend> backend_;
  SDL_Window* window_ = nullptr;
};

// A click ends a wait for a click at once, however long it blocked, and the press and the
// release are both there for the program's polls.
TEST_F(IdleWaitTest, AClickEndsAWaitForAClickAndIsKept) {
  SDL_Window* window = window_;
  const double after = WaitWhile({Awaited::Command, std::nullopt, "Game screen"}, [window] {
    sdltest::PushButton(window, SDL_BUTTON_LEFT, true, 200, 100);
    sdltest::PushButton(window, SDL_BUTTON_LEFT, false, 200, 100);
  });
  EXPECT_GE(after, 0);
  backend_->Pump(screen_);
  const PointerSample press = backend_->SamplePointer();
  const PointerSample release = backend_->SamplePointer();
  EXPECT_EQ(press.buttons, LeftButton);
  EXPECT_EQ(press.x, 200);
  EXPECT_EQ(release.buttons, 0);
}

// Pointer moves do not end a wait: the backend moves the arrow itself. The key that ends
// it finds the pointer where the last move left it.
TEST_F(IdleWaitTest, PointerMovesDoNotEndAWaitButAKeyDoes) {
  SDL_Window* window = window_;
  WaitWhile({Awaited::Command, std::nullopt, "Game screen"}, [window] {
    for (int x = 10; x <= 200; x += 10) sdltest::PushMotion(window, x, 100);
    // Moves and the key arrive in one batch or several: either way one wait takes them all.
    sdltest::PushText("y");
  });
  backend_->Pump(screen_);
  EXPECT_EQ(backend_->NextKey(), "y");
  const PointerSample sample = backend_->SamplePointer();
  EXPECT_EQ(sample.x, 200);
  EXPECT_EQ(sample.y, 100);
}

// What ends which wait: a key ends every wait but the clock's; a click only the waits of
// the screens that take clicks. A wait not to be ended by the input ends at its deadline,
// a second on; the input is kept for afterwards either way: the keys typed, and the click
// while the program listens for one.
TEST_F(IdleWaitTest, EachWaitEndsForWhatItTakesAndKeepsTheRest) {
  struct WaitCase {
    Awaited what;
    bool click;  // the input: a click, or the keys "ab"
    bool ends;
  };
  const WaitCase cases[] = {
      {Awaited::Time, false, false}, {Awaited::AnyKey, false, true},     {Awaited::Answer, false, true},
      {Awaited::Line, false, true},  {Awaited::KeyOrClick, false, true}, {Awaited::Command, false, true},
      {Awaited::Time, true, false},  {Awaited::AnyKey, true, false},     {Awaited::Answer, true, false},
      {Awaited::Line, true, false},  {Awaited::KeyOrClick, true, true},  {Awaited::Command, true, true},
  };
  SDL_Window* window = window_;
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.what));
    SCOPED_TRACE(c.click ? "a click" : "keys");
    backend_->Pump(screen_);
    const auto now = static_cast<std::int64_t>(std::floor(backend_->SecondsSinceMidnight() * 100.0));
    const std::int64_t deadline = (now + 100 + static_cast<std::int64_t>(BlockedSeconds * 100)) % 8640000;
    WaitWhile({c.what, c.ends ? std::nullopt : std::optional(deadline), "a screen"}, [window, &c] {
      if (c.click) {
        sdltest::PushButton(window, SDL_BUTTON_LEFT, true, 200, 100);
        sdltest::PushButton(window, SDL_BUTTON_LEFT, false, 200, 100);
      } else {
        sdltest::PushText("ab");
      }
    });
    if (!c.ends) {
      const auto reading = static_cast<std::int64_t>(std::floor(backend_->SecondsSinceMidnight() * 100.0));
      EXPECT_LT((reading - deadline + 8640000) % 8640000, 4320000) << "ended before its deadline";
    }
    backend_->Pump(screen_);
    if (c.click) {
      EXPECT_EQ(backend_->SamplePointer().buttons, TakesClicks(c.what) ? LeftButton : 0);
      EXPECT_EQ(backend_->SamplePointer().buttons, 0);
    } else {
      EXPECT_EQ(backend_->NextKey(), "a");
      EXPECT_EQ(backend_->NextKey(), "b");
    }
    EXPECT_EQ(backend_->NextKey(), "");
  }
}

// After a long blocked wait a deadline a third of a second ahead is met on time: the wait
// for it ends within a step or two of the clock past it, not at the next event.
TEST_F(IdleWaitTest, ADeadlineSetAfterALongWaitIsMet) {
  WaitWhile({Awaited::AnyKey, std::nullopt, "Instructions"}, [] { sdltest::PushText("x"); });
  backend_->Pump(screen_);
  EXPECT_EQ(backend_->NextKey(), "x");
  const auto start = static_cast<std::int64_t>(backend_->SecondsSinceMidnight() * 100.0);
  const std::int64_t deadline = (start + 30) % 8640000;
  const double began = SteadySeconds();
  backend_->WaitFor({Awaited::Command, deadline, "Game screen"});
  // Not before the deadline; and far sooner than the give-up time of a wait the deadline did not end.
  EXPECT_GE(SteadySeconds() - began, 0.29);
  EXPECT_LT(SteadySeconds() - began, GiveUpSeconds);
}

}  // namespace
}  // namespace vk
