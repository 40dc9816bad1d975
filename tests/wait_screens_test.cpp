// What the program says it waits for on each of its screens, which a browser turns into a
// tap that goes on, a phone's keyboard, or taps that click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/text_readback.h"
#include "platform/screen.h"
#include "scenario.h"

namespace vk {
namespace {

using test::ScenarioTest;

class WaitScreensTest : public ScenarioTest {};

struct WaitCase {
  const char* where;
  std::string script;  // ends where the program waits
  const char* shows;   // a text of that screen, to be sure the run got there
  Awaited what;
  const char* screen;
  bool deadline;  // whether the wait ends at a time as well
};

// A fault shows as a keyboard where a tap should go on, a tap that answers the Y/N, a
// screen a listener hears named wrongly, or a game screen that waits for no blink.
TEST_F(WaitScreensTest, EachScreenSaysWhatItWaitsForAndWhere) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("RICH", 25.0f)});
  const std::string toTheGame = test::ToTheGameScreen;
  // The draw at the runner's first clock is the same in every run: its first ten balls
  // picked make hits that blink.
  Run(toTheGame + test::ClickNumbers({1, 2}) + "key Space\nwait 5\n");
  std::vector<int> drawn(game.drawnNumbers.begin() + 1, game.drawnNumbers.begin() + 11);
  const WaitCase cases[] = {
      {"the name prompt", "wait 0.5\n", "ENTER YOUR NAME:  _", Awaited::Line, "Sign in", false},
      {"the name half typed", "type NEW\nwait 0.5\n", "ENTER YOUR NAME:  NEW_", Awaited::Line, "Sign in",
       false},
      {"the greeting of a new player", "type NEW\nkey Enter\nwait 0.5\n", "Welcome NEW !!!", Awaited::AnyKey,
       "Sign in", false},
      {"the reset offer", "type RICH\nkey Enter\nwait 0.5\n", "<Y/N>", Awaited::Answer, "Sign in", false},
      {"the greeting after the offer", "type RICH\nkey Enter\nkey n\nwait 0.5\n", "Welcome back RICH !!!",
       Awaited::AnyKey, "Sign in", false},
      {"the instructions", "type NEW\nkey Enter\nkey Enter\nwait 0.5\n", "GAME  INSTRUCTIONS",
       Awaited::AnyKey, "Instructions", false},
      {"the game screen", toTheGame, "ACCT. BAL.", Awaited::Command, "Game screen", false},
      {"the game screen with the hits blinking",
       toTheGame + test::ClickNumbers(drawn) + "key Space\nwait 5\n", "ACCT. BAL.", Awaited::Command,
       "Game screen", true},
      {"the pay table", toTheGame + "key Ins\nwait 0.5\n", "NUMBERS  PICKED", Awaited::KeyOrClick,
       "Pay table", false},
      {"the statistics", toTheGame + "key Esc\nwait 0.5\n", "GAME  STATISTICS", Awaited::KeyOrClick,
       "Statistics", false},
      {"the farewell", toTheGame + "key End\nwait 0.5\n", "THANK YOU FOR PLAYING", Awaited::AnyKey,
       "Farewell", false},
  };
  for (const WaitCase& c : cases) {
    const test::ScenarioResult result = Run(c.script);
    const std::string shown = ReadTextGrid(CurrentScreen());
    ASSERT_NE(shown.find(c.shows), std::string::npos) << c.where << ":\n" << shown;
    EXPECT_EQ(result.run.lastWait.what, c.what) << c.where;
    EXPECT_EQ(result.run.lastWait.screen, c.screen) << c.where;
    EXPECT_EQ(result.run.lastWait.untilHundredth.has_value(), c.deadline) << c.where;
  }
}

// With a data file missing the program waits for any key on the text screen.
TEST_F(WaitScreensTest, TheMissingFilesScreenWaitsForAnyKey) {
  std::filesystem::remove(PathOf("KENOPAY.DTB"));
  const test::ScenarioResult result = Run("wait 0.5\n");
  EXPECT_EQ(result.run.lastWait.what, Awaited::AnyKey);
  EXPECT_EQ(result.run.lastWait.screen, "Missing files");
}

}  // namespace
}  // namespace vk
