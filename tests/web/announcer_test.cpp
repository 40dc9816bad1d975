// What the live region tells a screen reader as the game changes.
#include "platform/web/announcer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

using Lines = std::vector<std::string>;

// The defaults are 200 credits, a bet of 1 and a balance of -1000 cents, so a case spells out what
// it changes and the rest stays equal in both views.
GameView OnGameScreen(std::vector<int> picks, std::vector<int> drawn, int credits = 200, int bet = 1,
                      long balanceCents = -1000, int win = 0) {
  GameView view;
  view.screen = "Game screen";
  view.picks = std::move(picks);
  view.drawn = std::move(drawn);
  view.credits = credits;
  view.bet = bet;
  view.balanceCents = balanceCents;
  view.winOfTheDraw = win;
  return view;
}

// Both ends are included: Balls(1, 19) is a draw one ball short, Balls(1, 20) a finished one.
std::vector<int> Balls(int from, int to) {
  std::vector<int> balls;
  for (int n = from; n <= to; ++n) balls.push_back(n);
  return balls;
}

// Two looks at the game and the lines owed for the difference, in order; an empty list means there
// is nothing to say.
struct AnnounceCase {
  const char* what;
  GameView before;
  GameView now;
  Lines expected;
};

TEST(AnnouncementsTest, TellEveryChangeAPlayerSees) {
  GameView signIn;
  signIn.screen = "Sign in";
  GameView payTable;
  payTable.screen = "Pay table";
  // Balls are numbered by their place in the draw: going from {3} to {3, 7, 5} tells balls 2 and
  // 3, and a fresh draw starts again at ball 1. The twentieth ball adds the result: with 1 and 2
  // picked and 1 to 20 drawn that is 2 hits, and 198 credits plus the win of 30 make 228. A
  // balance of -5 cents must keep its sign, which whole dollars alone would lose, as -5 / 100 is
  // 0.
  const AnnounceCase cases[] = {
      {"the game screen comes up",
       signIn,
       OnGameScreen({}, {}),
       {"Game screen", "Bet 1", "Credits 200", "Balance -10.00 dollars"}},
      {"a pick", OnGameScreen({5}, {}), OnGameScreen({5, 44}, {}), {"Picked 5, 44"}},
      {"the last pick taken back", OnGameScreen({5}, {}), OnGameScreen({}, {}), {"No numbers picked"}},
      {"a ball that hits, with the bet taken",
       OnGameScreen({5, 44}, {}),
       OnGameScreen({5, 44}, {44}, 199),
       {"Ball 1: 44, a hit", "Credits 199"}},
      {"two balls between two looks",
       OnGameScreen({5, 44}, {3}),
       OnGameScreen({5, 44}, {3, 7, 5}),
       {"Ball 2: 7", "Ball 3: 5, a hit"}},
      {"the twentieth ball and the win",
       OnGameScreen({1, 2}, Balls(1, 19), 198, 2),
       OnGameScreen({1, 2}, Balls(1, 20), 228, 2, -1000, 30),
       {"Ball 20: 20", "2 hits, a win of 30 credits", "Credits 228"}},
      {"a draw without a win",
       OnGameScreen({79, 80}, Balls(1, 19)),
       OnGameScreen({79, 80}, Balls(1, 20)),
       {"Ball 20: 20", "0 hits, no win"}},
      {"a new draw of the same picks",
       OnGameScreen({1, 2}, Balls(1, 20)),
       OnGameScreen({1, 2}, {9}),
       {"Ball 1: 9"}},
      {"the bet and a balance under a dollar",
       OnGameScreen({}, {}, 200, 4, 5),
       OnGameScreen({}, {}, 200, 1, -5),
       {"Bet 1", "Balance -0.05 dollars"}},
      {"the pay table over the game", OnGameScreen({5}, {}), payTable, {"Pay table"}},
      {"back from the pay table",
       payTable,
       OnGameScreen({5}, {}, 200, 1, 1234),
       {"Game screen", "Picked 5", "Bet 1", "Credits 200", "Balance 12.34 dollars"}},
      {"nothing new", OnGameScreen({5}, {}), OnGameScreen({5}, {}), {}},
  };
  for (const AnnounceCase& c : cases) EXPECT_EQ(Announcements(c.before, c.now), c.expected) << c.what;
}

TEST(ScreenShownTest, NamesEachScreenByItsTitle) {
  // The game screen's row has no title, just a player's name and balance; empty text gives an
  // empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"                           WELCOME TO VASK KENO!!", "Sign in"},
      {"                        VASK KENO  GAME  INSTRUCTIONS", "Instructions"},
      {"   NUMBERS  PICKED", "Pay table"},
      {"                              GAME  STATISTICS", "Statistics"},
      {"*** THANK YOU FOR PLAYING VASK KENO ***", "Farewell"},
      {"BOB        ACCT. BAL.    -10.00", "Game screen"},
      {"", ""},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(ScreenShown(text), name) << text;
}

}  // namespace
}  // namespace vk
