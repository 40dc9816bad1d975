// Cash out and quitting: the farewell screen, the balance handed back, and how each way out ends the run.
#include "frame/cash_out.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/text_readback.h"
#include "platform/screen.h"
#include "scenario.h"
#include "state/program_state.h"
#include "test_backend.h"
#include "tests/support/file_faults.h"

namespace vk {
namespace {

using test::ReadFile;
using test::ScenarioTest;
using test::ToTheGameScreen;

// The balance a text dump shows at row `row` from `column`, in the picture "#####.##".
double ShownBalance(const std::string& dump, int row, int column) {
  return std::stod(dump.substr(static_cast<std::size_t>((row - 1) * 81 + column - 1), 8));
}

std::string Padded(int column, const std::string& text) {
  std::string row(80, ' ');
  row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return row;
}

class CashOutTest : public ScenarioTest {};

// The End key and the cash-out switch give the same farewell: the first purchase's
// 10.00 dollars come back when the player cashes out at once, and record 1 holds them.
TEST_F(CashOutTest, ByTheEndKeyOrTheSwitchTheFirstPurchaseComesBack) {
  for (const std::string command : {"key End", "click 516 176"}) {
    SCOPED_TRACE(command);
    test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("ALICE", 42.5f)});
    const test::ScenarioResult result =
        Run(std::string("type ALICE\nkey Enter\nkey n\nkey Enter\nkey Enter\nwait 0.5\n") +
            "text game.txt\n" + command + "\nwait 0.5\ntext bye.txt\nkey x\nwait 0.5\n");
    EXPECT_EQ(result.Events().back(), "end cashout");
    EXPECT_EQ(result.run.ExitStatus(), 0);
    const double bought = ShownBalance(ReadFile(PathOf("game.txt")), 1, 72);
    EXPECT_NEAR(bought, 32.50, 0.001);
    const std::string bye = ReadFile(PathOf("bye.txt"));
    EXPECT_EQ(bye.substr(9 * 81, 80), Padded(38, "ALICE     "));
    EXPECT_EQ(bye.substr(11 * 81, 80),
              Padded(10, "Your account has been updated to a new balance of    42.50"));
    EXPECT_EQ(bye.substr(13 * 81, 80), Padded(20, "*** THANK YOU FOR PLAYING VASK KENO ***"));
    EXPECT_EQ(bye.substr(19 * 81, 80), Padded(32, "<Press any Key>"));
    // The purchase, then cash out's own write; the file is whole and holds the balance.
    EXPECT_EQ(result.RecordsWritten(), (std::vector<int>{1, 1}));
    EXPECT_EQ(std::filesystem::file_size(PathOf("KENOPLYR.DTR")), 1166u);
    EXPECT_EQ(test::SavedRecord(PathOf("KENOPLYR.DTR"), 1), test::Player("ALICE", 42.5f));
  }
}

// The record is on disk before the thank-you line shows: a run cut off at the key wait
// has already stored it.
TEST_F(CashOutTest, TheRecordIsStoredBeforeTheKeyWait) {
  const test::ScenarioResult result = Run(ToTheGameScreen + "key End\nwait 0.5\nkill\n");
  EXPECT_EQ(result.Events().back(), "end kill");
  EXPECT_NEAR(test::SavedRecord(PathOf("KENOPLYR.DTR"), 1).balance, 0.0f, 1e-6);
}

// A record that cannot be stored stops the run before the thanks: the farewell shows the
// new balance, but never thanks a player whose account was not kept.
TEST_F(CashOutTest, AFailingStoreStopsBeforeTheThanks) {
  int writesToTheGameScreen = 0;
  {
    const test::ScopedFileCallHook counter([&](FileCall call, std::string_view, std::size_t) {
      if (call == FileCall::Write) ++writesToTheGameScreen;
      return FileCallFault{};
    });
    Run(ToTheGameScreen);
  }
  ASSERT_GT(writesToTheGameScreen, 0);
  std::filesystem::remove(PathOf("KENOPLYR.DTR"));  // the same new player again, with the same writes
  int writes = 0;
  const test::ScopedFileCallHook failing([&](FileCall call, std::string_view, std::size_t) {
    if (call != FileCall::Write || ++writes <= writesToTheGameScreen) return FileCallFault{};
    return FileCallFault{.error = EIO};
  });
  const test::ScenarioResult result = Run(ToTheGameScreen + "key End\nwait 0.5\nkey x\nwait 0.5\n");
  EXPECT_EQ(result.run.stopMessage, std::optional<std::string>("Device I/O error"));
  EXPECT_EQ(result.run.ExitStatus(), 1);  // a stop
  const std::string text = ReadTextGrid(CurrentScreen());
  EXPECT_NE(text.find("Your account has been updated"), std::string::npos);
  EXPECT_EQ(text.find("THANK YOU"), std::string::npos);
  EXPECT_EQ(text.find("<Press any Key>"), std::string::npos);
}

// The farewell waits for a key; one already typed ends the wait at once.
TEST_F(CashOutTest, TheFarewellWaitsForAKeyAndTakesOneAlreadyTyped) {
  EXPECT_EQ(Run(ToTheGameScreen + "key End\nwait 5\n").Events().back(), "end script");
  EXPECT_EQ(Run(ToTheGameScreen + "key End\nkey x\nwait 0.01\n").Events().back(), "end cashout");
}

// The texts keep the colour last set: 15 from the game screen, 14 once the statistics
// screen has written its numbers.
TEST_F(CashOutTest, TheFarewellKeepsTheTextColourInForce) {
  struct Case {
    const char* before;
    int colour;
  };
  const Case cases[] = {
      {"", 15},
      {"key Esc\nwait 0.5\nkey x\nwait 0.5\n", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Run(ToTheGameScreen + c.before + "key End\nwait 0.5\n");
    EXPECT_EQ(CellColour(CurrentScreen(), 10, 38), c.colour);  // the name
    EXPECT_EQ(CellColour(CurrentScreen(), 12, 10), c.colour);  // the balance
    EXPECT_EQ(CellColour(CurrentScreen(), 14, 20), c.colour);  // the thanks
    EXPECT_EQ(CellColour(CurrentScreen(), 20, 32), c.colour);  // the prompt
  }
}

// The arithmetic of handing the credits back, on the services alone.
class CashOutArithmeticTest : public test::SaveFileTest {
 protected:
  // A fresh program state with the save file loaded, as start-up leaves them.
  void StartOver() {
    ClosePlayerFile();
    const std::string prefix = frame.pathPrefix;
    ResetProgramState();
    frame.pathPrefix = prefix;
    LoadPlayerFile();
  }
};

struct Refund {
  std::int16_t credits;
  float balance;
  float stored;       // as a literal: the double sum rounded once to single precision
  const char* shown;  // the farewell's picture "#####.##"
};

// 7 credits on 0.1 tell the arithmetic apart: single precision throughout would give
// 0.4499999881, the double sum stored as a single 0.4500000179.
constexpr Refund Refunds[] = {
    {7, 0.1f, 0.4500000178813934326171875f, "    0.45"},
    {200, -10.0f, 1.4901161193847656250e-07f, "    0.00"},  // single arithmetic would give 0
    {1, 3.0f, 3.0499999523162841796875f, "    3.05"},
    {3, -20.0f, -19.8500003814697265625f, "  -19.85"},
    {0, 12345.67f, 12345.669921875f, "12345.67"},
};

TEST_F(CashOutArithmeticTest, CreditsComeBackAtFiveCentsInDoublePrecision) {
  for (const Refund& refund : Refunds) {
    SCOPED_TRACE(refund.shown);
    StartOver();
    SetGraphicsMode();
    game.credits = refund.credits;
    game.balance = refund.balance;
    frame.stage = RunStage::Playing;
    mouse.cursorVisible = 1;
    backend.keys = {"x"};
    try {
      CashOut();
      ADD_FAILURE() << "cash out returned";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.reason, EndReason::CashOut);
    }
    EXPECT_EQ(game.balance, refund.stored);
    EXPECT_EQ(players.currentPlayer.balance, refund.stored);
    EXPECT_EQ(test::SavedRecord(PathOf(PlayerFileName), 1).balance, refund.stored);
    EXPECT_EQ(game.credits, refund.credits);  // the credits themselves stay
    EXPECT_EQ(ReadTextGrid(CurrentScreen()).substr(11 * 81 + 59, 8), refund.shown);
    EXPECT_EQ(mouse.cursorVisible, 0);
    EXPECT_FALSE(backend.pointerVisible);
  }
}

// What a quit owes the account depends on how far the run has come.
TEST_F(CashOutArithmeticTest, SettlingOnAQuitTurnsTheCreditsIntoDollarsOnlyWhilePlaying) {
  const std::pair<RunStage, float> cases[] = {
      {RunStage::StartingUp, 2.5f},  // no credits were bought yet: nothing is owed
      {RunStage::Playing, 12.5f},    // 200 credits give back 10.00
      {RunStage::CashedOut, 2.5f},   // cash out has already turned them back
  };
  for (const auto& [stage, expected] : cases) {
    StartOver();
    test::WritePlayerFile(PathOf(PlayerFileName), {});
    frame.stage = stage;
    game.credits = 200;
    game.balance = 2.5f;
    SettleAccountOnQuit();
    EXPECT_EQ(game.balance, expected) << static_cast<int>(stage);
    // Record 1 on disk: written only while playing.
    EXPECT_EQ(test::SavedRecord(PathOf(PlayerFileName), 1).balance,
              stage == RunStage::Playing ? expected : 0.0f);
    EXPECT_EQ(frame.stage, stage == RunStage::Playing ? RunStage::CashedOut : stage);
  }
}

}  // namespace
}  // namespace vk
