// The game in words, as the runner logs them with --speak: each screen with its text, each
// change of the game screen, the refusals, the erase steps, the draw, the way back from a
// screen laid over the game screen, and a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "scenario.h"

namespace vk {
namespace {

using test::ScenarioTest;

// Each test plays a key script through the scenario runner with speech on and compares the words
// the log records with the exact words expected. Said runs a script and keeps the spoken events in
// order; SaidOnTheGameScreen signs in a new player first and returns what follows the game
// screen's first line. The runs of a test share the files PathOf names, so a player saved by one
// run is met by the next unless the player file is removed. After a run, the global game state
// still holds its last draw, and the draw and pay table tests build their expected words from it.
class NarrationTest : public ScenarioTest {
 protected:
  // The words said, in order, as the runner logs them with --speak.
  std::vector<std::string> Said(const std::string& script) {
    const test::ScenarioResult result = Run(script, {.speak = true});
    std::vector<std::string> said;
    for (const std::string& event : result.Events()) {
      // The prefix takes five characters and the closing quote one, hence size minus 6: say "Bet
      // 2" has 11 characters, and the 5 from position 5 are Bet 2.
      if (event.starts_with("say \"")) said.push_back(event.substr(5, event.size() - 6));
    }
    return said;
  }

  // The words said after the game screen's first showing, for a new player each time.
  std::vector<std::string> SaidOnTheGameScreen(const std::string& keys) {
    // With ANN on file the sign-in would ask whether to reset her balance, a question NewPlayer
    // holds no Y or N for.
    std::filesystem::remove(PathOf("KENOPLYR.DTR"));
    std::vector<std::string> said = Said(NewPlayer + keys);
    const auto first = std::find(said.begin(), said.end(), FirstGameScreen);
    // EXPECT_NE records the failure but lets the function go on, so the return below must not step
    // past the end; it gives an empty list instead.
    EXPECT_NE(first, said.end());
    return {first == said.end() ? said.end() : first + 1, said.end()};
  }

  // The first Enter submits the name, the second leaves the welcome and the third the
  // instructions, which brings up the game screen.
  const std::string NewPlayer = "type ann\n" + Keys({"Enter", "Enter", "Enter"}) + "wait 0.5\n";
  // A new account starts at 0.00, and the first 200 credits cost 10.00 dollars, hence the negative
  // balance.
  static constexpr const char* FirstGameScreen =
      "Game screen. No numbers picked. Bet 1. Credits 200. Balance -10.00 dollars.";

  // Each key gets its own short wait: Keys({"Del"}) gives "key Del" and "wait 0.05" on two lines.
  static std::string Keys(const std::vector<std::string>& names) {
    std::string script;
    for (const std::string& name : names) script += "key " + name + "\nwait 0.05\n";
    return script;
  }
};

const std::string InstructionsWords =
    "Game instructions. DISPLAY PAYOFFS: Switch causes a display of payoff screen. Listing specific program "
    "payoffs. Keyboard = INS. DISPLAY STATS: Switch causes a display of current game statistics. Keyboard = "
    "ESC. CASH OUT: Switch saves account balance, and current game statistics, and ends game. Keyboard = "
    "END. "
    "CHANGE BET: Switch causes an increment/decrement of bet. Max. bet = 4. Keyboard = +/-. ERASE: Switch "
    "allows pick selection. 2nd depression erases all previously selected numbers. Keyboard = DEL. START: "
    "Switch causes a game to start. At start of game amount bet is deducted from your credits. At end of "
    "game "
    "any amounts won are either added to your credits or your account balance. Keyboard = SPC. NOTE: At "
    "initial start $10.00 is deducted from your account and you receive 200 credits. This process repeats "
    "when necessary. Press any key to continue.";

TEST_F(NarrationTest, SignInSaysEachLineAndTheAnswersEffect) {
  EXPECT_EQ(Said(NewPlayer), (std::vector<std::string>{
                                 "Sign in. Welcome to Vask Keno. Enter your name.",
                                 "Welcome ANN. Account balance 0.00 dollars.",
                                 "Press any key to continue.",
                                 InstructionsWords,
                                 FirstGameScreen,
                             }));
  struct Answer {
    const char* key;
    const char* effect;
    const char* balance;
  };
  // Both answers start from 25.00 and then pay 10.00 for credits: Y gives 0 - 10 = -10.00, N gives
  // 25 - 10 = 15.00.
  for (const Answer answer :
       {Answer{"y", "Balance reset to zero.", "-10.00"}, Answer{"n", "Balance kept.", "15.00"}}) {
    // Written anew for each answer, so that the second run does not start from the balance the
    // first one left.
    test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {test::Player("RICH", 25.0f)});
    EXPECT_EQ(Said("type rich\n" + Keys({"Enter", answer.key, "Enter", "Enter"}) + "wait 0.5\n"),
              (std::vector<std::string>{
                  "Sign in. Welcome to Vask Keno. Enter your name.",
                  "Welcome back RICH. Account balance 25.00 dollars.",
                  "Do you wish to reset your account balance to zero? Y or N.",
                  answer.effect,
                  "Press any key to continue.",
                  InstructionsWords,
                  "Game screen. No numbers picked. Bet 1. Credits 200. Balance " +
                      std::string(answer.balance) + " dollars.",
              }));
  }
  // Two different refusals: a name that may not be used repeats the request, while an entry with a
  // comma gets "Redo from start".
  const std::vector<std::string> refused =
      Said("type unused\nkey Enter\nwait 0.05\ntype a, b\nkey Enter\nwait 0.05\n");
  EXPECT_EQ(refused,
            (std::vector<std::string>{"Sign in. Welcome to Vask Keno. Enter your name.",
                                      "That name cannot be used. Enter your name.", "Redo from start"}));
}

// Picks and take-backs with the picks counted, the refusals, the erase steps, the bet, the
// cursor with whether its number is picked, the sound switch and the state on demand.
TEST_F(NarrationTest, TheGameScreensChangesAreSaidOnce) {
  // The second click on 12 takes it back, so Space meets a single pick and is refused. The bet
  // wraps at its lower end: from 1, minus leads to 4.
  EXPECT_EQ(
      SaidOnTheGameScreen(test::ClickNumbers({5, 12, 12}) + Keys({"Space", "Del", "Del", "+", "-", "-"})),
      (std::vector<std::string>{"Picked 5, 1 pick", "Picked 12, 2 picks", "Unpicked 12, 1 pick",
                                "Pick at least 2 numbers to start", "Picks erased", "No picks to erase",
                                "Bet 2", "Bet 1", "Bet 4"}));
  // The first arrow lands on 1, and Down moves a row of ten, to 11. Coming back to 11 adds
  // "picked", and F3 says the state without the words "Game screen".
  EXPECT_EQ(SaidOnTheGameScreen(Keys({"Right", "Down", "Enter", "Up", "Down", "F2", "F3", "F2"})),
            (std::vector<std::string>{"1", "11", "Picked 11, 1 pick", "1", "11, picked", "Sound off",
                                      "Picked 11. Bet 1. Credits 200. Balance -10.00 dollars.", "Sound on"}));
  const std::vector<std::string> eleventh =
      SaidOnTheGameScreen(test::ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  ASSERT_EQ(eleventh.size(), 11U);
  EXPECT_EQ(eleventh[9], "Picked 10, 10 picks");
  EXPECT_EQ(eleventh[10], "No more than 10 picks");
}

// A draw: the credits the bet leaves, each ball with its hit, the result, the credits the
// win brings; the first erase after it clears the draw and keeps the picks.
TEST_F(NarrationTest, TheDrawIsSaidBallByBall) {
  // This run only serves to learn the draw; 1 and 2 are picked because a game needs two numbers.
  // The test relies on the second run drawing the same numbers in spite of its different picks.
  Run(NewPlayer + test::ClickNumbers({1, 2}) + Keys({"Space"}) + "wait 4\n");
  // The balls are stored from index 1, so element 0 is left out and drawn[0] is ball 1.
  const std::vector<int> drawn(game.drawnNumbers.begin() + 1, game.drawnNumbers.end());
  const int first = drawn[0];
  const int second = drawn[1];
  std::filesystem::remove(PathOf("KENOPLYR.DTR"));
  const std::vector<std::string> said =
      SaidOnTheGameScreen(test::ClickNumbers({first, second}) + Keys({"Space"}) + "wait 4\n" + Keys({"Del"}));
  const int win = game.winAmount;
  // Two picks, the credits after the bet, twenty balls, the result, the credits after a win and
  // the erase: 26 lines with a win. The fixed indexes below depend on this count.
  ASSERT_EQ(said.size(), 2 + 1 + 20 + 1 + (win > 0 ? 1 : 0) + 1);
  EXPECT_EQ(said[2], "Credits 199");
  // Ball 1 is said[3] and ball 20 is said[22]. The picks are the first two balls drawn, so just
  // those two are hits.
  for (int ball = 1; ball <= 20; ++ball) {
    const int n = drawn[static_cast<std::size_t>(ball - 1)];
    EXPECT_EQ(said[static_cast<std::size_t>(2 + ball)],
              "Ball " + std::to_string(ball) + ": " + std::to_string(n) + (ball <= 2 ? ", a hit" : ""));
  }
  EXPECT_EQ(said[23], "2 hits, a win of " + std::to_string(win) + " credits");
  // At a bet of 1, two hits on two picks pay 15, which makes 199 + 15 = 214.
  EXPECT_EQ(said[24], "Credits " + std::to_string(199 + win));
  EXPECT_EQ(said.back(), "Last draw cleared, picks kept");
}

// The pay table as rows, the player's own pick count first; back on the game screen, one
// short line of its state, never the draw again.
TEST_F(NarrationTest, ThePayTableIsReadAsRowsAndTheWayBackInOneLine) {
  const std::vector<std::string> said = SaidOnTheGameScreen(
      test::ClickNumbers({5, 12, 30}) + Keys({"Space"}) + "wait 4\n" + Keys({"Ins", "x"}));
  ASSERT_GE(said.size(), 2U);
  const std::string payTable = said[said.size() - 2];
  // Cutting before the row for 4 picks leaves the heading and the first two rows: the player's 3
  // picks come ahead of 2. If that row were missing, the whole text would be compared and fail.
  EXPECT_EQ(payTable.substr(0, payTable.find(" 4 picks")),
            "Pay table, credits paid for each credit bet. 3 picks: 2 hits pay 2, 3 hits pay 46. 2 picks: 2 "
            "hits pay 15.");
  EXPECT_NE(
      payTable.find(" 10 picks: 5 hits pay 5, 6 hits pay 24, 7 hits pay 140, 8 hits pay 1000, 9 hits pay "
                    "4500, 10 hits pay 7400. Press any key to continue."),
      std::string::npos);
  // How many of 5, 12 and 30 are hit depends on the draw, so the expected words come from the
  // game's own state, with the singular for one hit.
  const std::string hits = std::to_string(game.hits) + (game.hits == 1 ? " hit" : " hits");
  const std::string result = game.winAmount > 0
                                 ? hits + ", a win of " + std::to_string(game.winAmount) + " credits"
                                 : hits + ", no win";
  EXPECT_EQ(said.back(), "Game screen. Picked 5, 12 and 30. Last game: " + result + ". Bet 1. Credits " +
                             std::to_string(game.credits) + ". Balance -10.00 dollars.");
}

TEST_F(NarrationTest, TheStatisticsTheFarewellAndTheWayOut) {
  const std::vector<std::string> stats = SaidOnTheGameScreen(Keys({"Esc", "x"}));
  EXPECT_EQ(stats,
            (std::vector<std::string>{
                "Game statistics. Total game cycles 0. 0 hits: never. 1 hit: never. 2 hits: never. 3 hits: "
                "never. 4 hits: never. 5 hits: never. 6 hits: never. 7 hits: never. 8 hits: never. 9 hits: "
                "never. 10 hits: never. The reset switch zeroes them; any key goes back.",
                FirstGameScreen}));
  // Cashing out turns the 200 unused credits back into 10.00 dollars, which brings the balance
  // from -10.00 to 0.00.
  EXPECT_EQ(
      SaidOnTheGameScreen(Keys({"End"})),
      std::vector<std::string>{"ANN, your account has been updated to a new balance of 0.00 dollars. Thank "
                               "you for playing Vask Keno. Press any key."});
}

// The pay file is looked for before the sign-in, so this screen's words are the only ones said.
TEST_F(NarrationTest, AMissingFileScreenIsSaid) {
  std::filesystem::remove(PathOf("KENOPAY.DTB"));
  EXPECT_EQ(
      Said("wait 0.5\n"),
      std::vector<std::string>{"Files missing from the run time directory: KENOPAY.DTB. All required files "
                               "must be in the same directory as the game, and that directory must be the "
                               "active directory at run time. Sorry. Press any key."});
}

TEST_F(NarrationTest, AStopIsSaidWithItsMessage) {
  std::filesystem::remove(PathOf("KENOSTSW.DTB"));  // met only at the game screen's set-up
  const std::vector<std::string> said = Said(NewPlayer);
  // back() on an empty vector is undefined, so the test must stop here if nothing was said.
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), "The game stopped: File not found");
}

// Without --speak the log is the same, line for line, as with it, but for the words.
TEST_F(NarrationTest, WithoutSpeakingTheLogIsTheGamesAlone) {
  const std::string script = NewPlayer + test::ClickNumbers({3, 4}) + Keys({"Right", "Enter", "Space"}) +
                             "wait 4\n" + Keys({"Ins", "x", "End"}) + "wait 0.5\n" + Keys({"x"});
  const test::ScenarioResult quiet = Run(script);
  // The first run cashed out and saved ANN; without the removal the second would greet her as a
  // returning player and the logs would differ.
  std::filesystem::remove(PathOf("KENOPLYR.DTR"));
  const test::ScenarioResult spoken = Run(script, {.speak = true});
  std::string withoutWords;
  std::istringstream lines(spoken.log);
  // In the raw log the event does not begin the line, so the mark is searched for inside it.
  // getline drops the line end, which is put back for the exact comparison.
  for (std::string line; std::getline(lines, line);)
    if (line.find(" say \"") == std::string::npos) withoutWords += line + "\n";
  EXPECT_EQ(quiet.log.find(" say "), std::string::npos);
  EXPECT_EQ(withoutWords, quiet.log);
}

}  // namespace
}  // namespace vk
