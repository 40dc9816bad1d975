// The page learns when the program waits for keys alone, and whether any key will do.
#include "platform/web/key_wait.h"

#include <gtest/gtest.h>

#include <string>

namespace vk {
namespace {

struct PromptCase {
  const char* shown;
  KeyWait expected;
};

TEST(KeyWaitForTest, TellsAnyKeyPromptsFromQuestionsAndLines) {
  const PromptCase cases[] = {
      {"                        <Press any key to continue>", KeyWait::AnyKey},
      {"                 <Press any key>", KeyWait::AnyKey},
      {"*** THANK YOU FOR PLAYING VASK KENO ***\n\n<Press any Key>", KeyWait::AnyKey},
      {"Welcome back BOB !!!\nDo you wish to reset your account balance to zero ? <Y/N> ", KeyWait::Typed},
      {"WELCOME TO VASK KENO!!\n\n         ENTER YOUR NAME:  BO_", KeyWait::Typed},
      {"Redo from start\nENTER YOUR NAME:  ", KeyWait::Typed},
      {"", KeyWait::Typed},
  };
  for (const PromptCase& c : cases) EXPECT_EQ(KeyWaitFor(c.shown), c.expected) << c.shown;
}

// Polls in order: 'e' a key read that found none, 'k' one that found a key, 'p' a pointer
// sample. The result has a 'B' where a wait began, an 'E' where one ended, '.' elsewhere.
std::string Events(std::string_view polls) {
  KeyWaitWatch watch;
  std::string events;
  for (const char poll : polls) {
    bool event = false;
    if (poll == 'p') {
      event = watch.PointerSampled();
      events += event ? 'E' : '.';
    } else {
      event = watch.KeyRead(poll == 'k');
      events += event ? 'B' : '.';
    }
  }
  return events;
}

struct PollCase {
  const char* what;
  const char* polls;
  const char* events;
};

TEST(KeyWaitWatchTest, FindsTheWaitsInTheProgramsPolling) {
  const PollCase cases[] = {
      {"the main loop, pointer and keys in turn", "pepepepepepe", "............"},
      {"the main loop emptying the key buffer after a key", "pkkepepe", "........"},
      {"a wait for a key", "peeeeeee", "...B...."},
      {"a key taken, then another wait", "eeeeekeeee", "..B.....B."},
      {"a line typed key by key", "eeekeeekeee", "..B...B...B"},
      {"the pointer polled again ends the wait, once", "eeeepp", "..B.E."},
      {"a new wait after the pointer", "eeepeee", "..BE..B"},
  };
  for (const PollCase& c : cases) EXPECT_EQ(Events(c.polls), c.events) << c.what;
}

}  // namespace
}  // namespace vk
