// The browser's judgement of a key wait, on the game's own screens where it waits.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "platform/text_readback.h"
#include "platform/web/key_wait.h"
#include "scenario.h"

namespace vk {
namespace {

using test::ScenarioTest;

class KeyWaitScreensTest : public ScenarioTest {};

struct WaitCase {
  const char* where;
  std::string script;  // ends where the program waits for keys alone
  const char* shows;   // a text of that screen, to be sure the run got there
  KeyWait expected;
};

// A tap goes on from the screens that take any key; the name and the Y/N need the
// phone's keyboard. A fault shows as a tap that answers the Y/N, or a keyboard that
// opens where a tap should do.
TEST_F(KeyWaitScreensTest, AnyKeyScreensTakeATapAndQuestionsAKeyboard) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("RICH", 25.0f)});
  const WaitCase cases[] = {
      {"the name prompt", "wait 0.5\n", "ENTER YOUR NAME:  _", KeyWait::Typed},
      {"the name half typed", "type NEW\nwait 0.5\n", "ENTER YOUR NAME:  NEW_", KeyWait::Typed},
      {"the greeting of a new player", "type NEW\nkey Enter\nwait 0.5\n", "Welcome NEW !!!", KeyWait::AnyKey},
      {"the reset offer", "type RICH\nkey Enter\nwait 0.5\n", "<Y/N>", KeyWait::Typed},
      {"the greeting after the offer", "type RICH\nkey Enter\nkey n\nwait 0.5\n", "Welcome back RICH !!!",
       KeyWait::AnyKey},
      {"the instructions", "type NEW\nkey Enter\nkey Enter\nwait 0.5\n", "GAME  INSTRUCTIONS",
       KeyWait::AnyKey},
      {"the farewell", "type NEW\nkey Enter\nkey Enter\nkey Enter\nwait 0.5\nkey End\nwait 0.5\n",
       "THANK YOU FOR PLAYING", KeyWait::AnyKey},
  };
  for (const WaitCase& c : cases) {
    Run(c.script);
    const std::string shown = ReadTextGrid(CurrentScreen());
    ASSERT_NE(shown.find(c.shows), std::string::npos) << c.where << ":\n" << shown;
    EXPECT_EQ(KeyWaitFor(shown), c.expected) << c.where;
  }
}

}  // namespace
}  // namespace vk
