// Tests of the mouse protocol: click detection over sequences of samples, masking, hiding, ranges.
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/services.h"
#include "state/program_state.h"
#include "test_backend.h"
#include "tests/support/installed_backend.h"

namespace vk {
namespace {

using Range = test::PointerRange;

// A machine whose pointer and clock the test sets before each call.
class MouseBackend : public test::PointerRecordingBackend {
 public:
  PointerSample sample;

  // The clock reads a millisecond into the given hundredth, so that the service's rounding
  // down to hundredths gives exactly that hundredth.
  void SetClock(double seconds) { clock_ = seconds + 0.001; }

  double SecondsSinceMidnight() override { return clock_; }
  PointerSample SamplePointer() override { return sample; }

 private:
  double clock_ = 43200.0;
};

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override { StartAfresh(); }

  // Also called between the cases of a table, so that each case begins as a fresh program.
  void StartAfresh() {
    test::ResetStores();
    backend = MouseBackend{};
  }

  void PollAt(int buttons, double clock) {
    backend.sample.buttons = buttons;
    backend.SetClock(clock);
    MouseControl(MouseMode::Poll);
  }

  MouseBackend backend;
  test::InstalledBackend installed{backend};
};

constexpr int L = LeftButton;
constexpr int R = RightButton;
constexpr int M = MiddleButton;
constexpr double Noon = 43200.0;

// One step of a click sequence: a poll of the given buttons at the given clock reading, or
// hiding the pointer, followed by the `clicked` and `held` the step must leave.
struct Step {
  bool hide;
  int buttons;
  double clock;
  int clicked;
  int held;
};

Step Poll(int buttons, double clock, int clicked, int held) {
  return {false, buttons, clock, clicked, held};
}
Step Hide() {
  return {true, 0, 0.0, 0, 0};
}

struct ClickCase {
  std::string name;
  std::vector<Step> steps;
};

const std::vector<ClickCase> ClickCases = {
    {"quick left click, reported once",
     {Poll(L, Noon, 0, 1), Poll(L, Noon + 0.30, 0, 1), Poll(0, Noon + 0.40, 1, 0),
      Poll(0, Noon + 0.50, 0, 0)}},
    {"quick right click", {Poll(R, Noon, 0, 2), Poll(0, Noon + 0.10, 2, 0)}},
    // Exactly at the deadline is already a long hold: a > in place of >= lets it click.
    {"held until the limit gives no click",
     {Poll(L, Noon, 0, 1), Poll(L, Noon + 0.70, 0, 9), Poll(0, Noon + 0.80, 0, 0)}},
    {"released a hundredth before the limit clicks",
     {Poll(L, Noon, 0, 1), Poll(L, Noon + 0.69, 0, 1), Poll(0, Noon + 0.75, 1, 0)}},
    // Only polls during the press judge the hold; timing the release instead loses this click.
    {"deadline passed only after the last poll with the button down",
     {Poll(L, Noon, 0, 1), Poll(L, Noon + 0.50, 0, 1), Poll(0, Noon + 1.50, 1, 0)}},
    {"left, then right as well, both released together",
     {Poll(L, Noon, 0, 1), Poll(L | R, Noon + 0.10, 0, 3), Poll(0, Noon + 0.20, 3, 0)}},
    {"left, right, right released, left released",
     {Poll(L, Noon, 0, 1), Poll(L | R, Noon + 0.10, 0, 3), Poll(L, Noon + 0.20, 0, 1),
      Poll(0, Noon + 0.30, 1, 0)}},
    // The deadline belongs to the first button down; a second button must not restart it.
    {"a second button does not restart the hold",
     {Poll(L, Noon, 0, 1), Poll(L | R, Noon + 0.50, 0, 3), Poll(R, Noon + 0.75, 0, 10),
      Poll(0, Noon + 0.80, 0, 0)}},
    {"middle alone is no press",
     {Poll(M, Noon, 0, 0), Poll(M, Noon + 1.00, 0, 0), Poll(0, Noon + 1.10, 0, 0)}},
    {"middle beside left is dropped", {Poll(L | M, Noon, 0, 1), Poll(0, Noon + 0.10, 1, 0)}},
    // With the middle button counted, the press would not end when left goes up.
    {"left released while middle stays down clicks",
     {Poll(L, Noon, 0, 1), Poll(L | M, Noon + 0.10, 0, 1), Poll(M, Noon + 0.20, 1, 0),
      Poll(0, Noon + 0.30, 0, 0)}},
    // A long hold must not leave its deadline behind for the next press.
    {"a quick click after a long hold counts",
     {Poll(L, Noon, 0, 1), Poll(L, Noon + 0.80, 0, 9), Poll(0, Noon + 0.90, 0, 0), Poll(0, Noon + 0.95, 0, 0),
      Poll(L, Noon + 1.00, 0, 1), Poll(0, Noon + 1.10, 1, 0)}},
    // Hiding forgets the press; the next poll starts a new one with its own deadline (1.70),
    // so 1.60 is no long hold although the first press began 1.60 s before.
    {"a press kept down while the pointer was hidden starts anew",
     {Poll(L, Noon, 0, 1), Poll(L, Noon + 0.50, 0, 1), Hide(), Poll(L, Noon + 1.00, 0, 1),
      Poll(L, Noon + 1.60, 0, 1), Poll(0, Noon + 1.65, 1, 0)}},
    // The deadline lies past midnight (86400.45) while the clock has fallen back to 0.
    {"a hold across midnight",
     {Poll(L, 86399.75, 0, 1), Poll(L, 0.25, 0, 1), Poll(L, 0.50, 0, 9), Poll(0, 0.60, 0, 0)}},
    {"a quick click across midnight", {Poll(L, 86399.75, 0, 1), Poll(0, 0.25, 1, 0)}},
};

TEST_F(MouseTest, ClickDetectionFollowsTheSamples) {
  for (const ClickCase& clickCase : ClickCases) {
    StartAfresh();
    mouse.buttonMask = 3.0f;
    for (std::size_t i = 0; i < clickCase.steps.size(); ++i) {
      SCOPED_TRACE(clickCase.name + ", step " + std::to_string(i + 1));
      const Step& step = clickCase.steps[i];
      if (step.hide) {
        MouseControl(MouseMode::ToggleCursor);
      } else {
        PollAt(step.buttons, step.clock);
      }
      EXPECT_EQ(mouse.clicked, step.clicked);
      EXPECT_EQ(mouse.held, step.held);
    }
  }
}

TEST_F(MouseTest, PollShowsAHiddenPointerOnlyOnce) {
  PollAt(0, Noon);
  PollAt(0, Noon + 0.01);
  EXPECT_EQ(backend.visibility, std::vector<bool>{true});
  EXPECT_EQ(mouse.cursorVisible, 1);

  MouseControl(MouseMode::ToggleCursor);
  PollAt(0, Noon + 0.02);
  EXPECT_EQ(backend.visibility, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(mouse.cursorVisible, 1);
}

TEST_F(MouseTest, PollTakesThePointerPosition) {
  backend.sample.x = 412;
  backend.sample.y = 377;
  PollAt(0, Noon);
  EXPECT_EQ(mouse.pointerX, 412);
  EXPECT_EQ(mouse.pointerY, 377);
}

// The mask is buttonMask rounded to the nearest integer; 0.6 and 2.6 tell rounding from truncation.
struct MaskCase {
  float buttonMask;
  int buttons;
  int held;
  int clicked;
};

TEST_F(MouseTest, MaskLimitsHeldAndClicked) {
  const std::vector<MaskCase> cases = {
      {0.0f, L, 0, 0},     {0.0f, L | R, 0, 0}, {0.6f, L | R, 1, 1}, {1.4f, L | R, 1, 1},
      {2.0f, L | R, 2, 2}, {2.6f, L | R, 3, 3}, {3.0f, R, 2, 2},
  };
  for (const MaskCase& maskCase : cases) {
    SCOPED_TRACE("buttonMask " + std::to_string(maskCase.buttonMask) + ", buttons " +
                 std::to_string(maskCase.buttons));
    StartAfresh();
    mouse.buttonMask = maskCase.buttonMask;
    PollAt(maskCase.buttons, Noon);
    EXPECT_EQ(mouse.held, maskCase.held);
    PollAt(maskCase.buttons, Noon + 0.10);
    PollAt(0, Noon + 0.20);
    EXPECT_EQ(mouse.clicked, maskCase.clicked);
  }
}

TEST_F(MouseTest, NoClickAtAllWhileTheMaskIsZero) {
  PollAt(L, Noon);
  PollAt(L, Noon + 0.90);
  EXPECT_EQ(mouse.held, 0);
  PollAt(0, Noon + 1.00);
  EXPECT_EQ(mouse.clicked, 0);
}

TEST_F(MouseTest, MaskKeepsTheLongHoldMark) {
  mouse.held = 9;
  MouseControl(MouseMode::SetRange);
  EXPECT_EQ(mouse.held, 8);
}

TEST_F(MouseTest, ToggleCursorClearsTheClickAndPressAndAppliesNoMask) {
  mouse.cursorVisible = 1;
  mouse.clicked = 3;
  mouse.held = 9;
  mouse.holdDeadline = 43200.7f;
  MouseControl(MouseMode::ToggleCursor);
  EXPECT_EQ(mouse.clicked, 0);
  EXPECT_EQ(mouse.held, 0);
  EXPECT_EQ(mouse.holdDeadline, 43200.7f);
  EXPECT_EQ(mouse.cursorVisible, 0);
  MouseControl(MouseMode::ToggleCursor);
  EXPECT_EQ(mouse.cursorVisible, 1);
  EXPECT_EQ(backend.visibility, (std::vector<bool>{false, true}));
}

TEST_F(MouseTest, SetRangeConfinesAndLeavesTheMinimaInPointerXY) {
  mouse.pointerX = 100;
  mouse.pointerY = 50;
  mouse.rangeXMax = 200;
  mouse.rangeYMax = 300;
  MouseControl(MouseMode::SetRange);
  EXPECT_EQ(backend.ranges, (std::vector<Range>{Range{100, 50, 200, 300}}));
  EXPECT_EQ(mouse.pointerX, 100);
  EXPECT_EQ(mouse.pointerY, 50);
  EXPECT_TRUE(backend.visibility.empty());
}

TEST_F(MouseTest, SetPointerRangeFollowsPickMode) {
  const std::vector<std::pair<PickMode, Range>> cases = {
      {PickMode::Picking, {8, 40, 548, 379}},
      {PickMode::ShowingResult, {484, 40, 548, 379}},
  };
  for (const auto& [pickMode, range] : cases) {
    StartAfresh();
    game.pickMode = pickMode;
    SetPointerRange();
    EXPECT_EQ(backend.ranges, std::vector<Range>{range});
    EXPECT_EQ((Range{mouse.pointerX, mouse.pointerY, mouse.rangeXMax, mouse.rangeYMax}), range);
  }
}

TEST_F(MouseTest, MousePresentAsksThePointerService) {
  for (const bool present : {true, false}) {
    backend.present = present;
    EXPECT_EQ(MousePresent(), present);
  }
  EXPECT_TRUE(backend.visibility.empty());
}

}  // namespace
}  // namespace vk
