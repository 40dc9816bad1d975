// Quitting through whole runs: nothing lost and nothing more written, wherever the program stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"
#include "state/program_state.h"

namespace vk {
namespace {

using test::ClickNumbers;
using test::ReadFile;
using test::SavedRecord;
using test::ScenarioResult;
using test::ToTheGameScreen;

// The balance a text dump shows at row 1 from column 72, in the picture "#####.##".
double GameScreenBalance(const std::string& dump) {
  return std::stod(dump.substr(71, 8));
}

// The credits handed back on top of the balance, as cash out works them out.
float Settled(float balance, int credits) {
  return static_cast<float>(credits * static_cast<double>(DollarsPerCredit) + static_cast<double>(balance));
}

class QuitScenarioTest : public test::ScenarioTest {
 protected:
  PlayerRecord Saved(int n) const { return SavedRecord(PathOf("KENOPLYR.DTR"), n); }
};

// A quit on the game screen hands the credits back as cash out would, but shows no farewell.
TEST_F(QuitScenarioTest, AQuitWhilePlayingHandsTheCreditsBackWithoutAFarewell) {
  const ScenarioResult result = Run(ToTheGameScreen + "text game.txt\nquit\ntext last.txt\n");
  EXPECT_EQ(result.Events().back(), "end quit");
  EXPECT_EQ(result.run.ExitStatus(), 0);
  const double bought = GameScreenBalance(ReadFile(PathOf("game.txt")));
  EXPECT_NEAR(Saved(1).balance, bought + 10.00, 0.001);
  EXPECT_EQ(Saved(1).balance, Settled(-10.0f, 200));
  EXPECT_EQ(result.RecordsWritten().back(), 1);
  EXPECT_EQ(ReadFile(PathOf("last.txt")), ReadFile(PathOf("game.txt")));  // still the game screen
}

// A draw under way when the window closes runs to its end and is settled; then the
// credits, win included, go back into the account.
TEST_F(QuitScenarioTest, AQuitDuringTheDrawSettlesTheGameFirst) {
  const ScenarioResult result =
      Run("clock 45000.00\n" + ToTheGameScreen + ClickNumbers({1, 2, 13, 24, 35, 46, 57, 68, 79, 80}) +
          "key Space\nwait 0.5\nquit\n");
  EXPECT_EQ(result.Events().back(), "end quit");
  for (int b = 1; b <= 20; ++b) EXPECT_NE(game.drawnNumbers[static_cast<std::size_t>(b)], 0) << "ball " << b;
  const std::vector<std::string> events = result.Events();
  ASSERT_GE(events.size(), 3u);
  EXPECT_TRUE(events[events.size() - 3].starts_with("tune ")) << "the settlement played its tune";
  EXPECT_EQ(events[events.size() - 2], "record KENOPLYR.DTR 1");
  EXPECT_EQ(game.credits, 200 - 1 + game.winAmount);
  EXPECT_EQ(Saved(1).balance, Settled(-10.0f, game.credits));
  EXPECT_EQ(Saved(1).totalGameCycles, 1);  // the game's statistics are kept too
}

// Before the game screen stands, a quit ends the run with nothing more written.
TEST_F(QuitScenarioTest, AQuitAtSignInOrOnTheInstructionsWritesNothingMore) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("ALICE", 42.5f), test::Player("BOB", 7.0f)});
  const std::string before = ReadFile(PathOf("KENOPLYR.DTR"));
  const ScenarioResult atSignIn = Run("type BO\nwait 0.2\nquit\n");
  EXPECT_EQ(atSignIn.Events().back(), "end quit");
  EXPECT_EQ(atSignIn.RecordsWritten(), std::vector<int>{});
  EXPECT_EQ(ReadFile(PathOf("KENOPLYR.DTR")), before);
  // Signing in moves BOB to the front; the instructions screen then buys nothing.
  const ScenarioResult onInstructions = Run("type BOB\nkey Enter\nkey n\nkey Enter\nwait 0.2\nquit\n");
  EXPECT_EQ(onInstructions.Events().back(), "end quit");
  EXPECT_EQ(onInstructions.RecordsWritten(), (std::vector<int>{2, 1}));
  EXPECT_EQ(Saved(1).balance, 7.0f);
  EXPECT_EQ(game.credits, 0);
}

// Cash out has stored the record; a quit at its key wait only ends the run.
TEST_F(QuitScenarioTest, AQuitDuringTheFarewellEndsAtOnce) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {});
  const ScenarioResult result = Run(ToTheGameScreen + "key End\nwait 0.5\nquit\n");
  EXPECT_EQ(result.Events().back(), "end quit");
  // Sign-in makes room for the new player and writes it; then the purchase and cash out,
  // not a fourth.
  EXPECT_EQ(result.RecordsWritten(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1}));
  EXPECT_EQ(Saved(1).balance, Settled(-10.0f, 200));
}

}  // namespace
}  // namespace vk
