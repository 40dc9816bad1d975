// Quit requests: raised at the next input or clock call, held back by deferrals, settled by the frame.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "frame/run_program.h"
#include "platform/quit.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace vk {
namespace {

// A test backend on which the test can close the window.
struct ClosableBackend : test::TestBackend {
  bool TakeQuitRequest() override { return std::exchange(closeRequested, false); }
  bool closeRequested = false;
};

class QuitRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBackend(backend);
    ResetPlatformState();
    ResetProgramState();
  }
  void TearDown() override { ResetPlatformState(); }

  // Whether `call` ended the program with a quit.
  template <typename Call>
  static bool EndsAsAQuit(Call call) {
    try {
      call();
    } catch (const ProgramEnd& end) {
      return end.reason == EndReason::Quit;
    }
    return false;
  }

  ClosableBackend backend;
};

TEST_F(QuitRequestTest, EveryInputAndClockCallRaisesTheRequestOnce) {
  const std::pair<const char*, void (*)()> calls[] = {
      {"ReadKey", [] { ReadKey(); }},
      {"ClockSeconds", [] { ClockSeconds(); }},
      {"SamplePointer", [] { SamplePointer(); }},
  };
  for (const auto& [name, call] : calls) {
    EXPECT_FALSE(EndsAsAQuit(call)) << name << " without a request";
    backend.closeRequested = true;
    EXPECT_TRUE(EndsAsAQuit(call)) << name;
    EXPECT_FALSE(EndsAsAQuit(call)) << name << ": the request is used up";
  }
}

TEST_F(QuitRequestTest, DeferralsHoldTheRequestUntilTheOutermostEnds) {
  {
    const QuitDeferral draw;
    backend.closeRequested = true;
    EXPECT_FALSE(EndsAsAQuit([] { ClockSeconds(); }));
    {
      const QuitDeferral inner;
      EXPECT_FALSE(EndsAsAQuit([] { ClockSeconds(); }));
    }
    EXPECT_FALSE(EndsAsAQuit([] { ClockSeconds(); }));  // the outer deferral still holds
    EXPECT_TRUE(QuitPending());
  }
  EXPECT_TRUE(EndsAsAQuit([] { ReadKey(); }));
  EXPECT_FALSE(QuitPending());
}

// A stop that leaves a deferred scope must not leave later quits held back for ever.
TEST_F(QuitRequestTest, AStopLeavingADeferralEndsIt) {
  try {
    const QuitDeferral draw;
    Stop(FailedCheck);
  } catch (const ProgramStop&) {
  }
  backend.closeRequested = true;
  EXPECT_TRUE(EndsAsAQuit([] { ReadKey(); }));
}

// Every way out of a run becomes its outcome; the runner never sees an exception.
class RunToEndTest : public test::ServicesTest {};

TEST_F(RunToEndTest, AnyExceptionBecomesAStopMessage) {
  backend.onPump = [](int) { throw std::runtime_error("out of memory"); };
  const RunOutcome failed = RunToEnd();
  ASSERT_TRUE(failed.stopMessage);
  EXPECT_EQ(*failed.stopMessage, "out of memory");
  backend.onPump = [](int) { throw 42; };
  const RunOutcome odd = RunToEnd();
  ASSERT_TRUE(odd.stopMessage);
  EXPECT_EQ(*odd.stopMessage, "Unexpected error");
}

TEST_F(RunToEndTest, AnOrdinaryEndFinishesTheTextLine) {
  backend.pointerPresent = false;  // the program writes its message without a line end and ends
  const RunOutcome ended = RunToEnd();
  EXPECT_EQ(ended.end, EndReason::Exit);
  EXPECT_FALSE(ended.stopMessage);
  EXPECT_EQ(backend.textLines, std::vector<std::string>{"MOUSE NOT PRESENT"});
}

TEST_F(RunToEndTest, TheStoresAreResetBeforeTheRun) {
  game.credits = 77;
  frame.stage = RunStage::CashedOut;
  backend.onPump = [](int) { throw ProgramEnd{EndReason::Kill}; };
  const RunOutcome cut = RunToEnd();
  EXPECT_EQ(cut.end, EndReason::Kill);
  EXPECT_EQ(game.credits, 0);
  EXPECT_EQ(frame.stage, RunStage::StartingUp);
}

}  // namespace
}  // namespace vk
