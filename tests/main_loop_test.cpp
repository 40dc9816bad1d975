// The main loop's order of input: clicks before keys, keys discarded after a key-started action.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/run_program.h"
#include "platform/headless/script.h"
#include "platform/stop.h"
#include "scenario.h"
#include "state/layout.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace vk {
namespace {

const std::string DelKey("\0S", 2);

// The middle of the erase switch.
constexpr layout::Point ErasePoint{(layout::SwitchColumnLow + layout::SwitchColumnHigh) / 2,
                                   (layout::EraseBand.low + layout::EraseBand.high) / 2};

// A picking game with no picks on a blank screen: every erase command beeps once, which
// makes each dispatched erase visible in the backend's events.
class MainLoopTest : public test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    game.pickMode = PickMode::Picking;
    game.boardClean = 1;
    game.bet = 1;
    mouse.buttonMask = 3.0f;
  }

  // Runs the loop until `pumps` input and clock calls have been made.
  void RunLoop(int pumps) {
    const auto previous = backend.onPump;
    backend.onPump = [previous, pumps](int pump) {
      if (previous) previous(pump);
      if (pump > pumps) throw ProgramEnd{EndReason::Kill};
    };
    EXPECT_THROW(MainLoop(), ProgramEnd);
  }

  // Presses and releases the left button over (x, y) at the given pumps.
  void ClickAt(int x, int y, int pressPump, int releasePump) {
    backend.pointer = PointerSample{x, y, 0};
    backend.onPump = [=, this](int pump) {
      if (pump == pressPump) backend.pointer.buttons = LeftButton;
      if (pump == releasePump) backend.pointer.buttons = 0;
    };
  }
};

TEST_F(MainLoopTest, AKeyStartedActionDiscardsTheKeysTypedBehindIt) {
  backend.keys = {DelKey, DelKey, DelKey};
  RunLoop(40);
  EXPECT_EQ(backend.beeps, 1);
  EXPECT_TRUE(backend.keys.empty());
}

TEST_F(MainLoopTest, AKeyWithoutACommandStillDiscardsTheKeysBehindIt) {
  backend.keys = {"a", DelKey, DelKey};
  RunLoop(40);
  EXPECT_EQ(backend.beeps, 0);
  EXPECT_TRUE(backend.keys.empty());
}

// The erase switch is clicked; a Del typed while that action was running is read after it.
TEST_F(MainLoopTest, KeysTypedDuringAClickStartedActionAreReadAfterIt) {
  ClickAt(ErasePoint.x, ErasePoint.y, 1, 3);
  const auto click = backend.onPump;
  backend.onPump = [=, this](int pump) {
    click(pump);
    if (pump == 3) backend.keys.push_back(DelKey);
  };
  RunLoop(40);
  EXPECT_EQ(backend.beeps, 2);
}

TEST_F(MainLoopTest, APassThatReportsAClickReadsNoKey) {
  ClickAt(450, 300, 1, 3);  // beside the board: no command
  RunLoop(12);
  // Pass 1: sample (pressed), key; pass 2: sample (released: the click), straight back to a sample.
  const std::vector<std::string> expected = {"show", "sample", "key", "sample", "sample", "key"};
  ASSERT_GE(backend.events.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(backend.events.begin(), backend.events.begin() + 6), expected);
}

TEST_F(MainLoopTest, APointerHiddenByAnActionIsShownByTheNextPoll) {
  ClickAt(28, 60, 1, 3);  // number 1
  RunLoop(12);
  const auto hide = std::find(backend.events.begin(), backend.events.end(), "hide");
  ASSERT_NE(hide, backend.events.end());
  EXPECT_EQ(*(hide + 1), "show");
  EXPECT_EQ(*(hide + 2), "sample");
  EXPECT_EQ(std::count(backend.events.begin(), backend.events.end(), "hide"), 1);
  EXPECT_EQ(game.picks, 1);
  EXPECT_EQ(frame.command, NoCommand);
}

// The blinking ticks once the clock has passed the next blink time, not when it stands at
// it; across midnight the clock's fall back to 0 counts as time going on. A game without
// hits is armed, so that a tick shows as the blinking switched off.
TEST_F(MainLoopTest, ABlinkTicksOnlyOnceTheClockHasPassedItsTime) {
  struct Case {
    double clock;
    float nextBlink;
    bool ticks;
  };
  const Case cases[] = {
      {50000.24, 50000.25f, false}, {50000.25, 50000.25f, false},  // the clock at the blink time: not yet
      {50000.26, 50000.25f, true},  {86399.95, 0.1f, false},       // the blink time lies past midnight
      {0.11, 86399.99f, true},                                     // the clock has wrapped past it
  };
  for (const Case& c : cases) {
    backend.clockSeconds = c.clock;
    backend.pumps = 0;
    backend.onPump = nullptr;
    game.hits = 0;
    game.blinkActive = 1;
    game.nextBlinkTime = c.nextBlink;
    RunLoop(12);
    EXPECT_EQ(game.blinkActive, c.ticks ? 0 : 1) << "clock " << c.clock << ", next blink " << c.nextBlink;
  }
}

class MainLoopScenarioTest : public test::ScenarioTest {};

// The main loop upper-cases a key before it maps it, both characters of an extended key
// included: the scan codes 111, 114 and 115 (the codes of o, r and s) become those of
// End, Ins and Del, and do what those keys do.
TEST_F(MainLoopScenarioTest, AnExtendedKeyIsUpperCasedBeforeItIsMapped) {
  enum class Does { CashOut, PayTable, Erase };
  struct Case {
    int scanCode;
    Does does;
  };
  const Case cases[] = {{111, Does::CashOut}, {114, Does::PayTable}, {115, Does::Erase}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scanCode);
    Script script = ParseScript(test::ToTheGameScreen + test::ClickNumber(5) + "wait 0.5\n");
    ScriptCommand key;
    key.keys = {std::string{'\0', static_cast<char>(c.scanCode)}};
    script.commands.push_back(key);
    // The farewell waits for a key; the pay table is left open to be seen.
    const std::string after = c.does == Does::CashOut ? "wait 0.5\nkey Enter\nwait 0.5\n" : "wait 0.5\n";
    for (const ScriptCommand& command : ParseScript(after).commands) script.commands.push_back(command);
    const test::ScenarioResult result = Run(script);
    EXPECT_EQ(result.Events().back(), c.does == Does::CashOut ? "end cashout" : "end script");
    EXPECT_EQ(ReadTextGrid(CurrentScreen()).find("NUMBERS  PICKED") != std::string::npos,
              c.does == Does::PayTable);
    EXPECT_EQ(game.picks, c.does == Does::Erase ? 0 : 1);
  }
}

}  // namespace
}  // namespace vk
