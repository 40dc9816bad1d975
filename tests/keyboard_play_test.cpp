// The whole game with the keyboard alone: the board cursor, typed numbers, Enter, F1 to F3.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "scenario.h"

namespace vk {
namespace {

using test::ScenarioTest;

class KeyboardPlayTest : public ScenarioTest {};

// Keys one after another, each after the one before has been acted on: a key typed while
// a key's action runs is thrown away, as every key of the game screen is.
std::string Keys(const std::vector<std::string>& names) {
  std::string script;
  for (const std::string& name : names) script += "key " + name + "\nwait 0.05\n";
  return script;
}

constexpr int CursorColour = 13;  // light magenta

// The top-left pixel of number n's cell picture: columns 40 pixels apart from x 9, rows
// from y 41 in the upper block and y 221 in the lower.
std::pair<int, int> CellCorner(int n) {
  const int column = (n - 1) % 10;
  const int row = (n - 1) / 10;
  return {9 + 40 * column, row < 4 ? 41 + 40 * row : 221 + 40 * (row - 4)};
}

// Whether number n's cell wears the cursor's frame: its two outermost rings of pixels in
// the cursor's colour, and the pixel inside them not.
bool FramedAt(int n) {
  const auto [x, y] = CellCorner(n);
  for (int ring = 0; ring < 2; ++ring) {
    for (int i = ring; i <= 38 - ring; ++i) {
      if (CurrentScreen().At(x + i, y + ring) != CursorColour) return false;
      if (CurrentScreen().At(x + i, y + 38 - ring) != CursorColour) return false;
      if (CurrentScreen().At(x + ring, y + i) != CursorColour) return false;
      if (CurrentScreen().At(x + 38 - ring, y + i) != CursorColour) return false;
    }
  }
  return CurrentScreen().At(x + 2, y + 2) != CursorColour;
}

std::vector<int> FramedNumbers() {
  std::vector<int> framed;
  for (int n = 1; n <= 80; ++n)
    if (FramedAt(n)) framed.push_back(n);
  return framed;
}

std::vector<int> PickedNumbers() {
  std::vector<int> picked;
  for (int n = 1; n <= 80; ++n)
    if (board[n].picked == 1) picked.push_back(n);
  return picked;
}

// Where the keys leave the cursor: the first arrow shows it at 1, whatever the arrow;
// Right and Left run round from 80 to 1 and back, Down and Up round within the column; a
// typed number goes there, its second digit within a second of the first.
TEST_F(KeyboardPlayTest, TheCursorFollowsTheArrowsAndTypedNumbers) {
  struct CursorCase {
    std::vector<std::string> keys;
    int cursor;  // 0: no cursor shown
  };
  const CursorCase cases[] = {
      {{"Right"}, 1},
      {{"Left"}, 1},
      {{"Up"}, 1},
      {{"Right", "Right"}, 2},
      {{"Right", "Left"}, 80},
      {{"Right", "Down"}, 11},
      {{"Right", "Up"}, 71},
      {{"8", "0"}, 80},
      {{"8", "0", "Right"}, 1},
      {{"7", "5", "Down"}, 5},
      {{"9", "5"}, 5},  // 95 is no number: 5 begins a number of its own
      {{"4", "2", "3"}, 3},
      {{"0"}, 0},
      {{"0", "7"}, 7},
      {{"Enter"}, 0},
      {{"5", "Right", "Right", "Down", "Down"}, 27},
  };
  for (const CursorCase& c : cases) {
    std::string keys;
    for (const std::string& k : c.keys) keys += k + " ";
    SCOPED_TRACE(keys);
    Run(test::ToTheGameScreen + Keys(c.keys));
    EXPECT_EQ(cursor.number, c.cursor);
    EXPECT_EQ(FramedNumbers(), c.cursor == 0 ? std::vector<int>{} : std::vector<int>{c.cursor});
  }
  // A second digit a second after the first begins a number of its own.
  Run(test::ToTheGameScreen + "key 1\nwait 1.1\nkey 2\nwait 0.05\n");
  EXPECT_EQ(cursor.number, 2);
}

// Before the first arrow or number nothing on the screen differs from the game screen
// without the cursor; Enter then does nothing at all.
TEST_F(KeyboardPlayTest, UntilTheCursorIsCalledNothingDiffers) {
  Run(test::ToTheGameScreen);
  const std::vector<std::uint8_t> before(CurrentScreen().pixels.begin(), CurrentScreen().pixels.end());
  Run(test::ToTheGameScreen + Keys({"Enter", "Enter"}));
  const std::vector<std::uint8_t> after(CurrentScreen().pixels.begin(), CurrentScreen().pixels.end());
  EXPECT_EQ(before, after);
  EXPECT_EQ(game.picks, 0);
}

// Enter does what a click on the cursor's number does: picks, takes back, refuses an
// eleventh pick with a beep, and after a game reopens picking first.
TEST_F(KeyboardPlayTest, EnterActsAsAClickOnTheCursorsNumber) {
  const std::string oneAndTwo = Keys({"Right", "Enter", "Right", "Enter", "Enter"});  // 1, 2 and back
  Run(test::ToTheGameScreen + oneAndTwo);
  EXPECT_EQ(PickedNumbers(), std::vector<int>{1});

  std::vector<std::string> more;
  for (const std::string n : {"3", "4", "5", "6", "7", "8", "9"}) more.insert(more.end(), {n, "Enter"});
  more.insert(more.end(), {"1", "0", "Enter", "1", "1", "Enter", "1", "2", "Enter"});  // 12 is an eleventh
  const test::ScenarioResult full = Run(test::ToTheGameScreen + oneAndTwo + Keys(more));
  EXPECT_EQ(PickedNumbers(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(full.Count("beep"), 1);

  // After a game, Enter on a number clears the draw, reopens picking and toggles it.
  Run(test::ToTheGameScreen + Keys({"5", "Enter", "6", "Enter", "Space"}) + "wait 4\n" +
      Keys({"7", "Enter"}));
  EXPECT_EQ(game.pickMode, PickMode::Picking);
  EXPECT_EQ(game.boardClean, 1);
  EXPECT_EQ(PickedNumbers(), (std::vector<int>{5, 6, 7}));
}

// A whole visit by keys alone: sign-in, picks by arrows and by typed numbers, the bet, a
// game, the pay table, the statistics, help, the sound switch and the state, cash out.
TEST_F(KeyboardPlayTest, AWholeVisitByKeysAloneIsStored) {
  const std::string script = "type ann\n" + Keys({"Enter", "Enter", "Enter"}) + "wait 0.5\n" +
                             Keys({"Right", "Right", "Enter", "2", "3", "Enter", "Down", "Enter", "+"}) +
                             Keys({"Space"}) + "wait 4\n" + Keys({"Ins", "x", "Esc", "x", "F1", "x"}) +
                             Keys({"F2", "F3", "F2", "End"}) + "wait 0.5\n" + Keys({"Enter"});
  const test::ScenarioResult result = Run(script);
  ASSERT_EQ(result.run.end, EndReason::CashOut) << result.log;
  EXPECT_EQ(PickedNumbers(), (std::vector<int>{2, 23, 33}));
  EXPECT_EQ(game.bet, 2);
  const PlayerRecord stored = test::SavedRecord(PathOf("KENOPLYR.DTR"), 1);
  EXPECT_EQ(stored.Name(), "ANN       ");
  EXPECT_EQ(stored.totalGameCycles, 1);
  const int credits = 200 - 2 + game.winAmount;
  EXPECT_EQ(stored.balance, static_cast<float>(-10.0 + credits * static_cast<double>(0.05f)));
}

// The frame is laid again over whatever the game draws in its cell: a pick, a drawn
// marker, a hit's blinking, the screens laid over the game screen and taken away, the
// erase steps. Under it the cell is always what it would be without it.
TEST_F(KeyboardPlayTest, TheFrameStaysOverItsCellThroughEveryRedraw) {
  // The draw at the runner's first clock: its first ball, picked, is a hit under the cursor.
  Run(test::ToTheGameScreen + test::ClickNumbers({1, 2}) + "key Space\nwait 4\n");
  const int hit = game.drawnNumbers[1];
  const int other = game.drawnNumbers[2];  // picked too, so that the draw has two hits
  const std::string number = std::to_string(hit);
  std::vector<std::string> toHit;
  for (const char digit : number) toHit.emplace_back(1, digit);
  toHit.emplace_back("Enter");
  const std::string pickBoth = Keys(toHit) + test::ClickNumbers({other});
  struct Stage {
    const char* what;
    std::string keys;
  };
  const Stage stages[] = {
      {"picked", ""},
      {"a hit of a draw", Keys({"Space"}) + "wait 4\n"},
      {"blinking", Keys({"Space"}) + "wait 4.1\n"},
      {"the pay table and back", Keys({"Space"}) + "wait 4\n" + Keys({"Ins", "x"})},
      {"the statistics and back", Keys({"Space"}) + "wait 4\n" + Keys({"Esc", "x"})},
      {"help and back", Keys({"Space"}) + "wait 4\n" + Keys({"F1", "x"})},
      {"the draw cleared", Keys({"Space"}) + "wait 4\n" + Keys({"Del"})},
      {"the picks erased", Keys({"Space"}) + "wait 4\n" + Keys({"Del", "Del"})},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.what);
    Run(test::ToTheGameScreen + pickBoth + stage.keys);
    ASSERT_EQ(cursor.number, hit);
    EXPECT_TRUE(FramedAt(hit));
    // Under the frame is the cell as the game drew it: its picture, with the drawn marker
    // laid over it for a number of the draw (a hit blinks between the pick mark and its
    // number). The same pictures put in a corner of the screen give what it must be.
    const bool blinkedToNumber = game.blinkActive == 1 && game.blinkPhase == 1;
    const int base =
        board[hit].picked == 1 && !(board[hit].drawn == 1 && blinkedToNumber) ? PickMarkImage : hit;
    PutImage(560, 400, pictures.cellImageStore, CellImageElement(base), PutAction::Replace);
    if (board[hit].drawn == 1)
      PutImage(560, 400, pictures.cellImageStore, CellImageElement(DrawnMarkerImage), PutAction::Or);
    const std::vector<Word> under(cursor.under.begin(), cursor.under.end());
    EXPECT_EQ(under, test::Capture(560, 400, 39, 39));
  }
}

// Help again gives the game screen back pixel for pixel, the text colour in force with it:
// a cash out afterwards shows the farewell in the same colours as without it.
TEST_F(KeyboardPlayTest, HelpAgainGivesTheGameScreenBackAsItWas) {
  const std::string toTheGame = test::ToTheGameScreen + test::ClickNumbers({4, 9}) + Keys({"Right"});
  Run(toTheGame);
  const std::vector<std::uint8_t> before(CurrentScreen().pixels.begin(), CurrentScreen().pixels.end());
  const test::ScenarioResult help = Run(toTheGame + Keys({"F1"}));
  EXPECT_NE(ReadTextGrid(CurrentScreen()).find("GAME  INSTRUCTIONS"), std::string::npos);
  EXPECT_EQ(help.run.lastWait.what, Awaited::KeyOrClick);
  Run(toTheGame + Keys({"F1"}) + "click 300 300\nwait 0.05\n");
  const std::vector<std::uint8_t> after(CurrentScreen().pixels.begin(), CurrentScreen().pixels.end());
  EXPECT_EQ(before, after);

  Run(toTheGame + Keys({"End"}));
  const std::vector<std::uint8_t> farewell(CurrentScreen().pixels.begin(), CurrentScreen().pixels.end());
  Run(toTheGame + Keys({"F1", "x", "End"}));
  const std::vector<std::uint8_t> farewellAfterHelp(CurrentScreen().pixels.begin(),
                                                    CurrentScreen().pixels.end());
  EXPECT_EQ(farewell, farewellAfterHelp);
}

// The sound switch keeps the game's pace and its log: the same beeps and tunes, at the
// same times, with the sound off as with it on.
TEST_F(KeyboardPlayTest, TheSoundSwitchChangesNeitherThePaceNorTheLog) {
  const std::string game = test::ClickNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + Keys({"Space"}) + "wait 4\n";
  const test::ScenarioResult on = Run(test::ToTheGameScreen + Keys({"F2", "F2"}) + game);
  std::filesystem::remove(PathOf("KENOPLYR.DTR"));  // the same new player
  const test::ScenarioResult off = Run(test::ToTheGameScreen + Keys({"F2", "F3"}) + game);
  EXPECT_NE(on.Count("beep"), 0);
  EXPECT_EQ(off.log, on.log);
}

}  // namespace
}  // namespace vk
