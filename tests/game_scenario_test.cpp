// Whole-program runs of games: the draw on the board and the bar, hits, tunes, blinking, the bet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "scenario.h"
#include "state/layout.h"
#include "state/program_state.h"
#include "tests/support/golden.h"
#include "tests/support/seen_places.h"
#include "tests/support/tunes.h"

namespace vk {
namespace {

using test::Capture;
using test::CellShows;
using test::CellShowsBlock;
using test::ClickNumbers;
using test::ScenarioResult;
using test::ScenarioTest;
using test::ShowsDigit;
using test::StoredBlock;
using test::ToTheGameScreen;

const std::string WinTune = "tune \"" + std::string(test::WinTuneMusic) + "\" 1.125";
const std::string NoWinTune = "tune \"" + std::string(test::LoseTuneMusic) + "\" 0.458";

const std::vector<int> TenPicks = {1, 2, 13, 24, 35, 46, 57, 68, 79, 80};
const std::string ClickStart = "click 516 356\n";
// Longer than a draw (2.4 s) and the longer tune (1.125 s) together.
const std::string WaitForTheGame = "wait 4\n";

std::string OneGame(const std::string& clock, const std::vector<int>& picks = TenPicks) {
  return "clock " + clock + "\n" + ToTheGameScreen + ClickNumbers(picks) + ClickStart + WaitForTheGame;
}

// The picture a cell shows when image `over` was put with Or over image `under`: Or-ing
// colour numbers is Or-ing the words of their bit planes.
std::vector<Word> OrOf(int under, int over) {
  std::vector<Word> block = StoredBlock(pictures.cellImageStore, CellImageElement(under));
  const std::vector<Word> top = StoredBlock(pictures.cellImageStore, CellImageElement(over));
  for (std::size_t i = 2; i < block.size(); ++i) block[i] |= top[i];
  return block;
}

std::vector<int> DrawnNumbers() {
  return {game.drawnNumbers.begin() + 1, game.drawnNumbers.end()};
}

bool Picked(int n) {
  return std::find(TenPicks.begin(), TenPicks.end(), n) != TenPicks.end();
}

// The twenty numbers the reference generator gives after the program has seeded it with
// its first clock reading (`clockSeconds`, a whole number of hundredths exact in binary, so
// that its reading is beyond doubt), worked out here in whole numbers: the seed replaces bits 8 to 23
// of the starting state 0x50000 with the exclusive-or of the top two 16-bit words of the
// reading's double form, and number n is (s x 80) div 2^24 + 1.
std::vector<int> ReferenceDraw(double clockSeconds) {
  const auto reading = static_cast<float>(clockSeconds);
  const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(reading));
  std::uint32_t s =
      static_cast<std::uint32_t>((((bits >> 48) ^ (bits >> 32)) & 0xFFFF) << 8) | (0x50000 & 0xFF);
  std::vector<int> drawn;
  while (drawn.size() < 20) {
    s = static_cast<std::uint32_t>((std::uint64_t{s} * 16598013 + 12820163) % (1u << 24));
    const int n = static_cast<int>((std::uint64_t{s} * 80) >> 24) + 1;
    if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
  }
  return drawn;
}

class GameScenarioTest : public ScenarioTest {};

TEST_F(GameScenarioTest, AGameMarksTwentyNumbersFillsTheBarAndBeepsEachHit) {
  const ScenarioResult result = Run(OneGame("45000.00"));
  ASSERT_EQ(result.run.ExitStatus(), 0) << result.log;
  const std::vector<int> drawn = DrawnNumbers();
  ASSERT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);

  int hits = 0;
  for (int b = 1; b <= 20; ++b) {
    const int n = drawn[static_cast<std::size_t>(b - 1)];
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 80);
    hits += Picked(n);
    const int slotColour = Picked(n) ? test::seen::HitSlotColour : test::seen::MissSlotColour;
    const layout::Rect slot = test::seen::BallSlot(b);
    EXPECT_EQ(Pixel(slot.x1, slot.y1), slotColour) << "ball " << b;
    EXPECT_EQ(Pixel(slot.x2, slot.y2), slotColour) << "ball " << b;
    EXPECT_EQ(Pixel(slot.x1 - 1, slot.y1), 0) << "ball " << b;  // the pixel between slots
  }
  EXPECT_GE(hits, 1) << "the clock was chosen for a game with hits";
  EXPECT_EQ(game.hits, hits);
  EXPECT_EQ(result.Count("beep"), hits);
  EXPECT_TRUE(ShowsDigit(test::seen::HitsUnits, hits));

  // A hit shows the number over the marker after a tick of phase 0 (the next tick's phase
  // is then 1), the pick mark over it otherwise, as the draw left it.
  for (int n = 1; n <= 80; ++n) {
    const bool wasDrawn = std::find(drawn.begin(), drawn.end(), n) != drawn.end();
    if (wasDrawn && Picked(n)) {
      EXPECT_TRUE(CellShowsBlock(n, OrOf(DrawnMarkerImage, game.blinkPhase == 1 ? n : PickMarkImage))) << n;
    } else if (wasDrawn) {
      EXPECT_TRUE(CellShowsBlock(n, OrOf(n, DrawnMarkerImage))) << n;
    } else {
      EXPECT_TRUE(CellShows(n, Picked(n) ? PickMarkImage : n)) << n;
    }
  }
  const std::vector<std::string> events = result.Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), game.winAmount > 0 ? WinTune : NoWinTune), 1)
      << result.log;
  EXPECT_EQ(result.Count(game.winAmount > 0 ? NoWinTune : WinTune), 0);
}

TEST_F(GameScenarioTest, TheSameClockDrawsTheSameNumbersInTheSameOrder) {
  for (const char* clock : {"45000.00", "3725.25", "80000.50"}) {
    SCOPED_TRACE(clock);
    Run(OneGame(clock));
    const std::vector<int> first = DrawnNumbers();
    EXPECT_EQ(first, ReferenceDraw(std::stod(clock)));
    Run(OneGame(clock));
    EXPECT_EQ(DrawnNumbers(), first);
  }
  // The seed keeps only the top of the reading's bits: a second later is another draw.
  Run(OneGame("45001.00"));
  EXPECT_NE(DrawnNumbers(), ReferenceDraw(45000.00));
  EXPECT_EQ(DrawnNumbers(), ReferenceDraw(45001.00));
}

TEST_F(GameScenarioTest, TwoGamesInARowPlayTheSamePicksAgain) {
  const ScenarioResult once = Run(OneGame("45000.00"));
  const int firstHits = game.hits;
  const int creditsAfterOne = game.credits;
  const std::vector<int> firstDraw = DrawnNumbers();

  const ScenarioResult twice = Run(OneGame("45000.00") + ClickStart + WaitForTheGame);
  ASSERT_EQ(twice.run.ExitStatus(), 0) << twice.log;
  const std::vector<int> secondDraw = DrawnNumbers();
  EXPECT_NE(secondDraw, firstDraw);
  EXPECT_EQ(twice.Count("beep"), firstHits + game.hits);
  EXPECT_EQ(twice.Count(WinTune) + twice.Count(NoWinTune), 2);
  EXPECT_EQ(game.credits, creditsAfterOne - 1 + game.winAmount);
  EXPECT_EQ(game.picks, 10);
  for (int n = 1; n <= 80; ++n) {
    const bool inSecond = std::find(secondDraw.begin(), secondDraw.end(), n) != secondDraw.end();
    EXPECT_EQ(board[n].drawn, inSecond ? 1 : 0) << n;
    if (!inSecond) {
      EXPECT_TRUE(CellShows(n, Picked(n) ? PickMarkImage : n)) << n;
    }
  }
  EXPECT_TRUE(ShowsDigit(test::seen::HitsUnits, game.hits));
}

TEST_F(GameScenarioTest, StartingWithFewerThanTwoPicksOnlyBeeps) {
  for (const std::vector<int>& picks : {std::vector<int>{}, std::vector<int>{40}}) {
    SCOPED_TRACE(picks.size());
    const ScenarioResult result = Run(OneGame("45000.00", picks));
    EXPECT_EQ(result.Count("beep"), 1);
    EXPECT_EQ(result.Count(WinTune) + result.Count(NoWinTune), 0);
    EXPECT_EQ(game.credits, 200);
    EXPECT_EQ(game.pickMode, PickMode::Picking);
    EXPECT_TRUE(ShowsDigit(test::seen::CreditsHundreds, 2));
    for (int b = 1; b <= 20; ++b) EXPECT_EQ(Pixel(test::seen::BallSlot(b).x1, 400), 0) << b;
  }
}

// The bet steps by "+" and "-" and by left and right clicks on its switch, and wraps at
// both ends. Each key is waited for, since keys typed while one is acted on are dropped.
TEST_F(GameScenarioTest, TheBetWrapsByKeyAndByClick) {
  const std::string plus = "key +\nwait 0.1\n", minus = "key -\nwait 0.1\n";
  const std::string left = "click 516 236 left\n", right = "click 516 236 right\n";
  struct BetCase {
    std::string name;
    std::string script;
    int bet;
  };
  const BetCase cases[] = {
      {"ThreePluses", plus + plus + plus, 4},
      {"FourPlusesWrap", plus + plus + plus + plus, 1},
      {"MinusWrapsToFour", minus, 4},
      {"ThreeLeftClicks", left + left + left, 4},
      {"FourLeftClicksWrap", left + left + left + left, 1},
      {"RightClickWrapsToFour", right, 4},
      {"BothButtonsStay", "click 516 236 both\n", 1},
  };
  for (const BetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Run(ToTheGameScreen + c.script);
    EXPECT_EQ(game.bet, c.bet);
    EXPECT_TRUE(ShowsDigit(test::seen::BetUnits, c.bet));
  }
}

// After a game with hits, every blink tick lays the number, then the pick mark, over the
// marker of each hit. Runs that end at different times after the game see both phases.
TEST_F(GameScenarioTest, TheHitsBlinkInBothPhases) {
  std::set<int> phasesSeen;
  for (const char* wait : {"0.05", "0.15", "0.25", "0.35", "0.45"}) {
    SCOPED_TRACE(wait);
    Run(OneGame("45000.00") + "wait " + wait + "\n");
    ASSERT_GE(game.hits, 1);
    ASSERT_EQ(game.blinkActive, 1);
    phasesSeen.insert(game.blinkPhase);
    for (int i = 1; i <= game.hits; ++i) {
      const int n = game.hitNumbers[static_cast<std::size_t>(i)];
      const int shown = game.blinkPhase == 1 ? n : PickMarkImage;  // the phase is that of the next tick
      EXPECT_TRUE(CellShowsBlock(n, OrOf(DrawnMarkerImage, shown))) << n;
    }
  }
  EXPECT_EQ(phasesSeen, (std::set<int>{0, 1}));
}

// A game without hits arms the blinking too; its first tick switches it off and draws
// nothing.
TEST_F(GameScenarioTest, WithoutHitsTheBlinkingEndsAtItsFirstTick) {
  const std::vector<int> picks = {1, 2};
  for (const char* clock :
       {"45000.00", "45000.25", "45000.50", "45000.75", "45001.00", "45001.25", "45001.50", "45001.75"}) {
    const std::vector<int> draw = ReferenceDraw(std::stod(clock));
    if (std::find(draw.begin(), draw.end(), 1) != draw.end() ||
        std::find(draw.begin(), draw.end(), 2) != draw.end())
      continue;
    SCOPED_TRACE(clock);
    const ScenarioResult result = Run(OneGame(clock, picks));
    EXPECT_EQ(game.hits, 0);
    EXPECT_EQ(game.blinkActive, 0);
    EXPECT_EQ(result.Count(NoWinTune), 1);
    for (const int n : draw) EXPECT_TRUE(CellShowsBlock(n, OrOf(n, DrawnMarkerImage))) << n;
    return;
  }
  FAIL() << "no clock among those tried gives a draw without 1 and 2";
}

// This clock gives five hits of the ten picks: a win.
const std::string WinningClock = "45011.00";

TEST_F(GameScenarioTest, AWinIsPaidAndShownInLargeDigits) {
  const ScenarioResult result = Run(OneGame(WinningClock));
  ASSERT_EQ(game.hits, 5);
  const int win = payTable.At(10, 5);
  ASSERT_GT(win, 0);
  EXPECT_EQ(game.winAmount, win);
  EXPECT_EQ(game.credits, 199 + win);
  EXPECT_EQ(result.Count(WinTune), 1);
  // Five hits of ten picks pay 5 a credit: one digit, at the right end of the message area.
  ASSERT_EQ(win, 5);
  EXPECT_TRUE(ShowsDigit({360, 0}, 5));
  // Left of the digit the message area shows message image 2: putting it again changes
  // no pixel there.
  const int digitsLeft = 360;
  const Screen shown = CurrentScreen();
  PutImage(104, 0, pictures.messageImage2, 0, PutAction::Replace);
  int changedLeftOfDigits = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 104; x < digitsLeft; ++x) changedLeftOfDigits += shown.At(x, y) != Pixel(x, y);
  }
  EXPECT_EQ(changedLeftOfDigits, 0);
  EXPECT_NE(shown.pixels, CurrentScreen().pixels);  // the digits stood over the image
}

// The whole log of two seeded games, a win and then another draw: the hits' beeps at
// their times, the tunes, the end.
TEST_F(GameScenarioTest, TheLogOfSeededGamesIsAsRecorded) {
  const ScenarioResult result = Run(OneGame(WinningClock) + ClickStart + WaitForTheGame + "quit\n");
  EXPECT_TRUE(test::MatchesGoldenText(result.log, "seeded_games.log"));
}

}  // namespace
}  // namespace vk
