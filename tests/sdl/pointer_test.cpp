// The SDL backend's pointer: mapping into screen pixels, confinement, buttons and latched clicks.
#include <gtest/gtest.h>

#include <optional>

#include "platform/pointer/pointer_latch.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/sdl_test_support.h"

namespace vk {
namespace {

using sdltest::PushButton;
using sdltest::PushMotion;

// The window at twice the screen's size, so window pixels and screen pixels differ.
class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdltest::UseDummyDrivers();
    backend_.emplace();
    window_ = backend_->Window();
    Resize(2 * ScreenWidth, 2 * ScreenHeight);
  }
  void Resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    backend_->Pump(screen_);
  }
  PointerSample Poll() {
    backend_->Pump(screen_);
    return backend_->SamplePointer();
  }

  Screen screen_;
  std::optional<SdlBackend> backend_;
  SDL_Window* window_ = nullptr;
};

TEST_F(PointerTest, IsPresentOnceTheWindowIsOpen) {
  EXPECT_TRUE(backend_->PointerPresent());
}

struct MappingCase {
  const char* name;
  int windowX, windowY;
  int expectedX, expectedY;
};

// Window pixels at scale 2 and the screen pixels they fall on, with the full screen as
// the range: the edges land on 0 and 639 / 479, and beyond them the position stays there.
const MappingCase MappingCases[] = {
    {"TopLeft", 0, 0, 0, 0},
    {"OddPixelsRoundDown", 201, 101, 100, 50},
    {"BottomRight", 1279, 959, 639, 479},
    {"AsymmetricPoint", 1000, 20, 500, 10},
};

TEST_F(PointerTest, WindowPixelsMapToScreenPixels) {
  for (const MappingCase& c : MappingCases) {
    PushMotion(window_, c.windowX, c.windowY);
    const PointerSample sample = Poll();
    EXPECT_EQ(sample.x, c.expectedX) << c.name;
    EXPECT_EQ(sample.y, c.expectedY) << c.name;
  }
}

// A window wider than 4:3 shows the picture between borders; pointer positions over the
// borders lie off the screen and are held at its edge.
TEST_F(PointerTest, PositionsOverTheBordersStayOnTheScreen) {
  Resize(2 * ScreenWidth + 200, 2 * ScreenHeight);  // borders of 100 window pixels left and right
  PushMotion(window_, 40, 300);
  PointerSample sample = Poll();
  EXPECT_EQ(sample.x, 0);
  EXPECT_EQ(sample.y, 150);
  PushMotion(window_, 2 * ScreenWidth + 190, 300);
  sample = Poll();
  EXPECT_EQ(sample.x, ScreenWidth - 1);
  PushMotion(window_, 100 + 2 * 320, 300);
  EXPECT_EQ(Poll().x, 320);
}

struct ConfineCase {
  const char* name;
  int screenX, screenY;  // where the system pointer is
  int expectedX, expectedY;
};

// The game's picking range, x 8 to 548 and y 40 to 379, both edges included.
const ConfineCase ConfineCases[] = {
    {"Inside", 300, 200, 300, 200},           {"OnTheMinimaStays", 8, 40, 8, 40},
    {"OnTheMaximaStays", 548, 379, 548, 379}, {"LeftAndAbove", 0, 0, 8, 40},
    {"RightAndBelow", 639, 479, 548, 379},    {"OnlyXOutside", 600, 100, 548, 100},
    {"OnlyYOutside", 100, 20, 100, 40},
};

TEST_F(PointerTest, ConfinementHoldsThePointerInsideTheRange) {
  backend_->ConfinePointer(8, 40, 548, 379);
  for (const ConfineCase& c : ConfineCases) {
    PushMotion(window_, 2 * c.screenX, 2 * c.screenY);
    const PointerSample sample = Poll();
    EXPECT_EQ(sample.x, c.expectedX) << c.name;
    EXPECT_EQ(sample.y, c.expectedY) << c.name;
  }
}

// Setting a range moves a pointer that lies outside it at once, before it moves again,
// and widening the range again lets it go back to where the system pointer is.
TEST_F(PointerTest, SettingTheRangeClampsThePointerAgain) {
  PushMotion(window_, 2 * 300, 2 * 420);
  EXPECT_EQ(Poll().x, 300);
  backend_->ConfinePointer(484, 40, 548, 379);
  PointerSample sample = backend_->SamplePointer();
  EXPECT_EQ(sample.x, 484);
  EXPECT_EQ(sample.y, 379);
  backend_->ConfinePointer(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  sample = backend_->SamplePointer();
  EXPECT_EQ(sample.x, 300);
  EXPECT_EQ(sample.y, 420);
}

struct ButtonCase {
  const char* name;
  Uint8 sdlButton;
  int expectedBits;
};

const ButtonCase ButtonCases[] = {
    {"Left", SDL_BUTTON_LEFT, LeftButton},
    {"Right", SDL_BUTTON_RIGHT, RightButton},
    {"Middle", SDL_BUTTON_MIDDLE, MiddleButton},
    {"SideButtonIgnored", SDL_BUTTON_X1, 0},
};

TEST_F(PointerTest, EachButtonHasItsBit) {
  for (const ButtonCase& c : ButtonCases) {
    Poll();
    PushButton(window_, c.sdlButton, true, 100, 100);
    EXPECT_EQ(Poll().buttons, c.expectedBits) << c.name;
    PushButton(window_, c.sdlButton, false, 100, 100);
    EXPECT_EQ(Poll().buttons, 0) << c.name;
  }
}

TEST_F(PointerTest, ButtonsHeldTogetherAddUp) {
  Poll();
  PushButton(window_, SDL_BUTTON_LEFT, true, 100, 100);
  Poll();
  PushButton(window_, SDL_BUTTON_RIGHT, true, 100, 100);
  EXPECT_EQ(Poll().buttons, LeftButton | RightButton);
}

// A quick click delivers its press and release in one batch of events; a program that
// samples once per poll must still see the press, then the release, at the click's place.
TEST_F(PointerTest, QuickClickInOneBatchIsSeenAsPressThenRelease) {
  Poll();
  PushButton(window_, SDL_BUTTON_LEFT, true, 2 * 120, 2 * 80);
  PushButton(window_, SDL_BUTTON_LEFT, false, 2 * 120, 2 * 80);
  PushMotion(window_, 2 * 400, 2 * 300);
  PointerSample sample = Poll();
  EXPECT_EQ(sample.buttons, LeftButton);
  EXPECT_EQ(sample.x, 120);
  EXPECT_EQ(sample.y, 80);
  sample = Poll();
  EXPECT_EQ(sample.buttons, 0);
  EXPECT_EQ(sample.x, 120);
  sample = Poll();
  EXPECT_EQ(sample.buttons, 0);
  EXPECT_EQ(sample.x, 400);
  EXPECT_EQ(sample.y, 300);
}

TEST_F(PointerTest, DoubleClickInOneBatchGivesTwoPresses) {
  Poll();
  for (int i = 0; i < 2; ++i) {
    PushButton(window_, SDL_BUTTON_RIGHT, true, 100, 100);
    PushButton(window_, SDL_BUTTON_RIGHT, false, 100, 100);
  }
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) seen.push_back(Poll().buttons);
  EXPECT_EQ(seen, (std::vector<int>{RightButton, 0, RightButton, 0, 0}));
}

// The latch on its own, told when the program listens for clicks.
TEST(PointerLatchTest, ClickWhileListeningIsKept) {
  PointerLatch latch;
  latch.Listen(true);
  latch.SetButton(LeftButton, true, 10, 10);
  latch.SetButton(LeftButton, false, 10, 10);
  EXPECT_TRUE(latch.ChangeWaiting());
  EXPECT_EQ(latch.Sample().buttons, LeftButton);
  EXPECT_EQ(latch.Sample().buttons, 0);
  EXPECT_FALSE(latch.ChangeWaiting());
}

// While an action runs the program waits for something else than a click; a click made
// and let go meanwhile is not handed over afterwards (the action would otherwise be
// followed by a stale one), while a button still held when it listens again is seen held.
TEST(PointerLatchTest, ClickMadeWhileNotListeningIsDropped) {
  PointerLatch latch;
  latch.Listen(true);
  latch.SetButton(MiddleButton, true, 10, 10);
  latch.Listen(false);  // the action's first wait drops what the last wait left
  EXPECT_FALSE(latch.ChangeWaiting());
  latch.SetButton(LeftButton, true, 10, 10);
  latch.SetButton(LeftButton, false, 10, 10);
  latch.SetButton(RightButton, true, 10, 10);
  EXPECT_FALSE(latch.ChangeWaiting());
  latch.Listen(true);
  EXPECT_EQ(latch.Sample().buttons, MiddleButton | RightButton);
  EXPECT_EQ(latch.Sample().buttons, MiddleButton | RightButton);
}

TEST(PointerLatchTest, ReversedRangeIsTakenCornerToCorner) {
  PointerLatch latch;
  latch.Confine(548, 379, 8, 40);
  latch.MoveTo(0, 479);
  EXPECT_EQ(latch.X(), 8);
  EXPECT_EQ(latch.Y(), 379);
}

}  // namespace
}  // namespace vk
