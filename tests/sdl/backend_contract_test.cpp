// What every backend must do alike, run against the SDL backend and the headless one.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

// One thing a player does. Keys carry both their script name and their scan code.
struct Action {
  enum class Kind { Text, Key, Move, Press, Release, Quit } kind;
  std::string text = {};
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  int x = 0, y = 0;
};

Action TypeText(std::string text) {
  return {Action::Kind::Text, std::move(text)};
}
Action PressKey(std::string name, SDL_Scancode scancode) {
  return {Action::Kind::Key, std::move(name), scancode};
}
Action MoveTo(int x, int y) {
  return {Action::Kind::Move, {}, SDL_SCANCODE_UNKNOWN, x, y};
}
Action PressLeft() {
  return {Action::Kind::Press};
}
Action ReleaseAll() {
  return {Action::Kind::Release};
}
Action CloseWindow() {
  return {Action::Kind::Quit};
}

// A backend with a way to make the player's actions happen to it.
class Machine {
 public:
  virtual ~Machine() = default;
  virtual Backend& Get() = 0;
  virtual void Perform(const std::vector<Action>& actions) = 0;
  void Pump() { Get().Pump(screen_); }

 private:
  Screen screen_;
};

// The headless backend is fed the actions by a driver of its own, one at each pump, and
// each pointer change only once a poll has seen the one before, as the script runner does.
class HeadlessMachine : public Machine, private HeadlessDriver {
 public:
  HeadlessMachine() { backend_.SetDriver(this); }
  Backend& Get() override { return backend_; }
  void Perform(const std::vector<Action>& actions) override {
    pending_.insert(pending_.end(), actions.begin(), actions.end());
  }

 private:
  void Pumped(HeadlessBackend& machine, const Screen&) override {
    while (!pending_.empty() && !machine.PointerChangeUnseen()) {
      Apply(pending_.front());
      pending_.pop_front();
    }
  }
  void Happened(HeadlessBackend&, std::string_view) override {}

  void Apply(const Action& action) {
    switch (action.kind) {
      case Action::Kind::Text:
        for (const char c : action.text) backend_.Type(std::string(1, c));
        break;
      case Action::Kind::Key:
        backend_.Type(KeyFromName(action.text));
        break;
      case Action::Kind::Move:
        backend_.MovePointer(action.x, action.y);
        break;
      case Action::Kind::Press:
        backend_.Press(LeftButton);
        break;
      case Action::Kind::Release:
        backend_.Release(0);
        break;
      case Action::Kind::Quit:
        backend_.RequestQuit();
        break;
    }
  }
  HeadlessBackend backend_;
  std::deque<Action> pending_;
};

// The SDL backend gets the actions as events, all at once, in a window at scale 1 so
// that window pixels are screen pixels.
class SdlMachine : public Machine {
 public:
  SdlMachine() {
    sdltest::UseDummyDrivers();
    backend_.emplace();
    SDL_SetWindowSize(backend_->Window(), ScreenWidth, ScreenHeight);
    Pump();
  }
  Backend& Get() override { return *backend_; }
  void Perform(const std::vector<Action>& actions) override {
    for (const Action& action : actions) Push(action);
  }

 private:
  void Push(const Action& action) {
    SDL_Window* window = backend_->Window();
    switch (action.kind) {
      case Action::Kind::Text:
        sdltest::PushText(action.text.c_str());
        break;
      case Action::Kind::Key:
        sdltest::PushKeyDown(action.scancode);
        break;
      case Action::Kind::Move:
        x_ = action.x;
        y_ = action.y;
        sdltest::PushMotion(window, x_, y_);
        break;
      case Action::Kind::Press:
        sdltest::PushButton(window, SDL_BUTTON_LEFT, true, x_, y_);
        break;
      case Action::Kind::Release:
        sdltest::PushButton(window, SDL_BUTTON_LEFT, false, x_, y_);
        break;
      case Action::Kind::Quit:
        sdltest::PushQuit();
        break;
    }
  }
  std::optional<SdlBackend> backend_;
  int x_ = 0, y_ = 0;
};

using MachineFactory = std::unique_ptr<Machine> (*)();

class BackendContractTest : public ::testing::TestWithParam<MachineFactory> {
 protected:
  void SetUp() override { machine_ = GetParam()(); }

  // The keys the backend hands out over a few pumps, in order.
  std::vector<std::string> KeysAfterPumps() {
    std::vector<std::string> keys;
    for (int pump = 0; pump < 10; ++pump) {
      machine_->Pump();
      for (std::string key = machine_->Get().NextKey(); !key.empty(); key = machine_->Get().NextKey()) {
        keys.push_back(key);
      }
    }
    return keys;
  }

  // The samples of a run of polls, each one kept only when it differs from the one before.
  std::vector<PointerSample> ChangingSamples(int polls) {
    std::vector<PointerSample> samples;
    for (int poll = 0; poll < polls; ++poll) {
      machine_->Pump();
      const PointerSample sample = machine_->Get().SamplePointer();
      if (samples.empty() || sample.x != samples.back().x || sample.y != samples.back().y ||
          sample.buttons != samples.back().buttons) {
        samples.push_back(sample);
      }
    }
    return samples;
  }

  std::unique_ptr<Machine> machine_;
};

TEST_P(BackendContractTest, EveryKeyComesOnceInTheOrderTyped) {
  machine_->Perform({TypeText("a+"), PressKey("Del", SDL_SCANCODE_DELETE),
                     PressKey("Enter", SDL_SCANCODE_RETURN), TypeText("Z"), PressKey("F1", SDL_SCANCODE_F1),
                     PressKey("End", SDL_SCANCODE_END)});
  const std::vector<std::string> expected = {
      "a", "+", std::string("\0S", 2), "\r", "Z", std::string("\0;", 2), std::string("\0O", 2)};
  EXPECT_EQ(KeysAfterPumps(), expected);
  EXPECT_EQ(machine_->Get().NextKey(), "");
}

TEST_P(BackendContractTest, ThePointerStaysInsideItsRange) {
  Backend& backend = machine_->Get();
  EXPECT_TRUE(backend.PointerPresent());
  machine_->Perform({MoveTo(600, 10)});
  backend.ConfinePointer(8, 40, 548, 379);
  const std::vector<PointerSample> samples = ChangingSamples(5);
  EXPECT_EQ(samples.back().x, 548);
  EXPECT_EQ(samples.back().y, 40);
  backend.ConfinePointer(484, 40, 548, 379);
  machine_->Perform({MoveTo(100, 300)});
  const PointerSample last = ChangingSamples(5).back();
  EXPECT_EQ(last.x, 484);  // moved inside the new range, which started right of 100
  EXPECT_EQ(last.y, 300);
}

// The program is polling when the click comes: a click made while nothing polls may be
// lost, as it would be with a real mouse driver.
TEST_P(BackendContractTest, AQuickClickWhilePollingIsSeenAsAPressThenARelease) {
  ChangingSamples(1);
  machine_->Perform({MoveTo(200, 150), PressLeft(), ReleaseAll()});
  std::vector<int> buttonsAtTheClick;
  for (const PointerSample& sample : ChangingSamples(10)) {
    if (sample.x == 200 && sample.y == 150) buttonsAtTheClick.push_back(sample.buttons);
  }
  ASSERT_GE(buttonsAtTheClick.size(), 2u);
  EXPECT_EQ(buttonsAtTheClick[buttonsAtTheClick.size() - 2], LeftButton);
  EXPECT_EQ(buttonsAtTheClick.back(), 0);
}

TEST_P(BackendContractTest, AForegroundTuneTakesItsLengthAndTheBellNoTime) {
  Backend& backend = machine_->Get();
  machine_->Pump();
  const double before = backend.SecondsSinceMidnight();
  backend.PlayTones("L8 C", {Tone{1047, 0.21875, 0.03125}}, true);
  const double afterTune = backend.SecondsSinceMidnight();
  EXPECT_GE(afterTune - before, 0.25 - 0.001);
  EXPECT_LT(afterTune - before, 0.5);
  backend.Beep();
  EXPECT_LT(backend.SecondsSinceMidnight() - afterTune, 0.02);
}

// The backend only reports the request, once; the program decides where it ends.
TEST_P(BackendContractTest, ClosingTheWindowIsReportedOnceAsAQuitRequest) {
  EXPECT_FALSE(machine_->Get().TakeQuitRequest());
  machine_->Perform({CloseWindow()});
  int requests = 0;
  for (int pump = 0; pump < 10; ++pump) {
    machine_->Pump();
    requests += machine_->Get().TakeQuitRequest();
  }
  EXPECT_EQ(requests, 1);
}

TEST_P(BackendContractTest, TheClockReadsTimeOfDayAndRuns) {
  machine_->Pump();
  const double first = machine_->Get().SecondsSinceMidnight();
  EXPECT_GE(first, 0.0);
  EXPECT_LT(first, 86400.0);
  for (int pump = 0; pump < 20; ++pump) machine_->Pump();
  EXPECT_GT(machine_->Get().SecondsSinceMidnight(), first);
}

INSTANTIATE_TEST_SUITE_P(Backends, BackendContractTest,
                         ::testing::Values(
                             +[]() -> std::unique_ptr<Machine> { return std::make_unique<SdlMachine>(); },
                             +[]() -> std::unique_ptr<Machine> {
                               return std::make_unique<HeadlessMachine>();
                             }),
                         [](const ::testing::TestParamInfo<MachineFactory>& info) {
                           return info.index == 0 ? std::string("Sdl") : std::string("Headless");
                         });

}  // namespace
}  // namespace vk
