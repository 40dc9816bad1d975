// Tests of the draw: refusing to start, the twenty balls and their pace, hits, the bar, clearing.
#include "game/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/number_choice.h"
#include "game_fixture.h"
#include "platform/platform_state.h"
#include "screens/game_screen.h"
#include "tests/support/expect_stop.h"

namespace vk {
namespace {

using test::GameTest;

const std::vector<int> PickingRange{8, 40, 548, 379};
const std::vector<int> SwitchColumnRange{484, 40, 548, 379};

class DrawTest : public GameTest {
 protected:
  // The clock readings at which the ball being drawn changed, as the pumps saw them.
  void RecordBallStarts() {
    ballStarts.clear();
    lastBall_ = 0;
    backend.onPump = [this](int) {
      if (game.currentBall != lastBall_) {
        ballStarts.push_back(backend.clockSeconds);
        lastBall_ = game.currentBall;
      }
    };
  }
  std::vector<double> ballStarts;

 private:
  int lastBall_ = 0;
};

TEST_F(DrawTest, StartingWithFewerThanTwoPicksOnlyBeeps) {
  for (const int picks : {0, 1}) {
    SCOPED_TRACE(picks);
    StartAfresh();
    if (picks == 1) Pick({33});
    const Screen before = CurrentScreen();
    StartGame();
    EXPECT_EQ(backend.beeps, 1);
    EXPECT_EQ(game.credits, 200);
    EXPECT_EQ(game.pickMode, PickMode::Picking);
    EXPECT_EQ(game.boardClean, 1);
    EXPECT_TRUE(backend.range.empty());
    EXPECT_TRUE(backend.tunes.empty());
    EXPECT_EQ(CurrentScreen().pixels, before.pixels);
  }
}

TEST_F(DrawTest, AGameDrawsTwentyDistinctNumbersAndCountsItsHits) {
  const std::vector<int> picks = {3, 14, 25, 36, 47, 58, 69, 70, 1, 80};
  Pick({3, 14, 25, 36, 47, 58, 69, 70, 1, 80});
  StartGame();

  const std::vector<int> drawn = DrawnNumbers();
  const std::set<int> distinct(drawn.begin(), drawn.end());
  EXPECT_EQ(distinct.size(), 20u);
  EXPECT_GE(*distinct.begin(), 1);
  EXPECT_LE(*distinct.rbegin(), 80);

  std::vector<int> hitsInDrawOrder;
  for (const int n : drawn) {
    if (std::find(picks.begin(), picks.end(), n) != picks.end()) hitsInDrawOrder.push_back(n);
  }
  ASSERT_FALSE(hitsInDrawOrder.empty()) << "the fixed generator state gives hits";
  EXPECT_EQ(game.hits, static_cast<int>(hitsInDrawOrder.size()));
  EXPECT_EQ(std::vector<int>(game.hitNumbers.begin() + 1, game.hitNumbers.begin() + 1 + game.hits),
            hitsInDrawOrder);
  EXPECT_EQ(backend.beeps, game.hits);
  EXPECT_EQ(DigitAt(test::seen::HitsUnits), game.hits);

  for (int n = 1; n <= 80; ++n) {
    const bool wasDrawn = distinct.count(n) == 1;
    const bool picked = std::find(picks.begin(), picks.end(), n) != picks.end();
    EXPECT_EQ(board[n].drawn, wasDrawn ? 1 : 0) << n;
    const int resting = picked ? test::PickMarkColour : test::PlainColour(n);
    EXPECT_EQ(CellColour(n), wasDrawn ? (resting | test::DrawnMarkerColour) : resting) << n;
  }
  for (int b = 1; b <= 20; ++b) {
    const bool hit = std::find(picks.begin(), picks.end(), drawn[b - 1]) != picks.end();
    EXPECT_TRUE(
        AllColour(test::seen::BallSlot(b), hit ? test::seen::HitSlotColour : test::seen::MissSlotColour))
        << b;
    const int gapX = test::seen::BallSlot(b).x2 + 1;  // one pixel of the background between slots
    if (b < 20) {
      EXPECT_EQ(CurrentScreen().At(gapX, 400), 0) << b;
    }
  }
  EXPECT_EQ(game.currentBall, 20);
  EXPECT_EQ(game.currentNumber, drawn.back());
  EXPECT_EQ(game.boardClean, 0);
  EXPECT_EQ(game.pickMode, PickMode::ShowingResult);
  EXPECT_EQ(backend.range, SwitchColumnRange);
  EXPECT_EQ(game.blinkActive, 1);
  EXPECT_EQ(backend.tunes.size(), 1u);
}

TEST_F(DrawTest, TheHitsDisplayCountsUpAsTheHitsAreDrawn) {
  Pick({3, 14, 25, 36, 47, 58, 69, 70, 1, 80});
  std::vector<int> shown;
  backend.onPump = [&](int) {
    EXPECT_EQ(DigitAt(test::seen::HitsUnits), game.hits % 10);
    EXPECT_EQ(backend.beeps, game.hits);
    if (shown.empty() || shown.back() != game.hits) shown.push_back(game.hits);
  };
  StartGame();
  std::vector<int> countingUp;
  for (int h = 0; h <= game.hits; ++h) countingUp.push_back(h);
  EXPECT_EQ(shown, countingUp);
}

// The bet is taken without a check: the credits display shows -2 while the balls fall.
TEST_F(DrawTest, TheBetIsTakenEvenWhenTheCreditsAreShort) {
  Pick({10, 20});
  game.credits = 2;
  game.bet = 4;
  bool minusShown = false;
  backend.onPump = [&](int) {
    if (game.currentBall != 5) return;
    EXPECT_EQ(game.credits, -2);
    EXPECT_TRUE(AllColour(test::seen::CreditsMinusBar, test::seen::TextColour));
    EXPECT_EQ(DigitAt(test::seen::CreditsUnits), 2);
    EXPECT_EQ(DigitAt(test::seen::CreditsTens), test::NoDigit);
    minusShown = true;
  };
  StartGame();
  EXPECT_TRUE(minusShown);
}

// The message area is cleared before the balls, whatever it showed.
TEST_F(DrawTest, TheMessageAreaIsClearedForTheDraw) {
  Pick({10, 20});
  ShowMessage(MessageMode::WinMessage);
  bool checked = false;
  backend.onPump = [&](int) {
    if (game.currentBall != 1 || checked) return;
    EXPECT_TRUE(AllColour(test::seen::MessageArea, 0));
    checked = true;
  };
  StartGame();
  EXPECT_TRUE(checked);
}

// Each ball takes twelve steps of the clock from the reading before its number is drawn,
// at every time of day: late in the day a single-precision reading lies up to 0.004 s off
// its hundredth, which must not make a ball a step shorter or longer. Across midnight the
// clock falls back to 0 and the ball still ends on time.
TEST_F(DrawTest, EveryBallTakesTheBallIntervalAtAnyTimeOfDay) {
  for (const double start : {3600.0, 30000.004, 50000.0, 75000.007, 86399.5}) {
    SCOPED_TRACE(start);
    StartAfresh();
    Pick({10, 20});
    backend.clockSeconds = start;
    RecordBallStarts();
    StartGame();
    ASSERT_EQ(ballStarts.size(), 20u);
    for (std::size_t b = 1; b < ballStarts.size(); ++b) {
      double interval = ballStarts[b] - ballStarts[b - 1];
      if (interval < 0) interval += 86400.0;
      EXPECT_NEAR(interval, 0.12, 0.0015) << "ball " << b;
    }
  }
}

// From the start to the tune a draw takes at least twenty ball intervals, wherever in a
// hundredth of the clock it began, and not a hundredth more than it needs.
TEST_F(DrawTest, ADrawTakesTwentyBallIntervalsFromTheStart) {
  for (const double start : {50000.0, 50000.004, 50000.0095}) {
    SCOPED_TRACE(start);
    StartAfresh();
    Pick({10, 20});
    backend.clockSeconds = start;
    StartGame();
    ASSERT_EQ(backend.tunes.size(), 1u);
    const double took = backend.clockSeconds - start;
    EXPECT_GE(took, 2.40);
    EXPECT_LE(took, 2.42);
  }
}

// A coarse clock: the pumps come 0.05 s apart, so a ball ends at the first reading at or
// past its deadline, 0.15 s after the reading, and the next ball's reading is one pump
// later. The pace follows the clock, not the number of polls.
TEST_F(DrawTest, ADrawLastsAtLeastTwentyBallIntervalsOnACoarseClock) {
  Pick({10, 20});
  backend.secondsPerPump = 0.05;
  const double start = backend.clockSeconds;
  StartGame();
  const double took = backend.clockSeconds - start;
  EXPECT_GE(took, 2.4);
  EXPECT_LE(took, 20 * 0.2 + 0.2);  // and the wait for the draw's first step
}

// The number is floor(r x 80) + 1 with the product formed exactly. The generator states
// give r = 0.99999994 (the largest value below 1) and r = 0.2624999881, whose product
// rounded to single precision would be 21 and give number 22.
TEST_F(DrawTest, TheNumberIsTheExactProductOfTheRandomValue) {
  struct NumberCase {
    std::uint32_t state;
    int firstNumber;
  };
  for (const NumberCase c : {NumberCase{12895468, 80}, NumberCase{11909424, 21}, NumberCase{13497921, 1}}) {
    SCOPED_TRACE(c.firstNumber);
    StartAfresh();
    Pick({10, 20});
    Platform().randomState = c.state;
    StartGame();
    EXPECT_EQ(game.drawnNumbers[1], c.firstNumber);
  }
}

// The game shows the numbers that the choice the fairness count counts gives from the
// state the game begins with, in its order, and leaves the generator where the choice
// leaves it: the count's draws are the game's.
TEST_F(DrawTest, TheGameShowsTheNumbersChosenFromItsStartState) {
  backend.secondsPerPump = 0.05;
  Pick({10, 20});
  for (const std::uint32_t start : {0x50000u, 0u, 11909424u, 16777215u}) {
    SCOPED_TRACE(start);
    std::uint32_t state = start;
    const TwentyNumbers chosen = ChooseTwentyNumbers(state);
    Platform().randomState = start;
    StartGame();
    EXPECT_EQ(DrawnNumbers(), std::vector<int>(chosen.begin(), chosen.end()));
    EXPECT_EQ(Platform().randomState, state);
  }
}

// Whatever the generator gives, the twenty numbers are distinct and lie in 1 to 80.
TEST_F(DrawTest, DrawsAreAlwaysTwentyDistinctNumbersOnTheBoard) {
  backend.secondsPerPump = 0.05;
  Pick({10, 20});
  for (std::uint32_t state = 0; state < (1u << 24); state += 331777) {
    Platform().randomState = state;
    StartGame();
    const std::vector<int> drawn = DrawnNumbers();
    const std::set<int> distinct(drawn.begin(), drawn.end());
    ASSERT_EQ(distinct.size(), 20u) << state;
    ASSERT_GE(*distinct.begin(), 1) << state;
    ASSERT_LE(*distinct.rbegin(), 80) << state;
    int flagged = 0;
    for (int n = 1; n <= 80; ++n) flagged += board[n].drawn;
    ASSERT_EQ(flagged, 20) << state;
  }
}

TEST_F(DrawTest, TwoGamesInARowClearTheFirstAndPlayTheSamePicks) {
  Pick({3, 14, 25, 36, 47, 58, 69, 70, 1, 80});
  StartGame();
  const std::vector<int> first = DrawnNumbers();
  const int firstHits = game.hits;
  const int creditsAfterFirst = game.credits;
  mouse.cursorVisible = 1;
  StartGame();
  const std::vector<int> second = DrawnNumbers();
  ASSERT_NE(first, second);
  EXPECT_EQ(backend.beeps, firstHits + game.hits);
  EXPECT_EQ(game.credits, creditsAfterFirst - 1 + game.winAmount);
  EXPECT_EQ(game.picks, 10);
  for (int n = 1; n <= 80; ++n) {
    const bool inSecond = std::find(second.begin(), second.end(), n) != second.end();
    EXPECT_EQ(board[n].drawn, inSecond ? 1 : 0) << n;
    if (!inSecond && board[n].picked == 0) {
      EXPECT_EQ(CellColour(n), test::PlainColour(n)) << n;
    }
  }
  EXPECT_EQ(mouse.cursorVisible, 0);  // clearing the first draw hid the pointer
  EXPECT_EQ(backend.tunes.size(), 2u);
  // The pointer range was set once, when picking ended.
  EXPECT_EQ(backend.range, SwitchColumnRange);
}

TEST_F(DrawTest, ClearingTheLastDrawLeavesOnlyThePicks) {
  const std::vector<int> picks = {3, 14, 25, 36, 47, 58, 69, 70, 1, 80};
  Pick({3, 14, 25, 36, 47, 58, 69, 70, 1, 80});
  StartGame();
  game.blinkPhase = 1;
  mouse.cursorVisible = 1;
  ClearLastDraw();
  for (int n = 1; n <= 80; ++n) {
    const bool picked = std::find(picks.begin(), picks.end(), n) != picks.end();
    EXPECT_EQ(CellColour(n), picked ? test::PickMarkColour : test::PlainColour(n)) << n;
    EXPECT_EQ(board[n].drawn, 0) << n;
  }
  EXPECT_TRUE(AllColour(test::seen::BallBar, 0));
  EXPECT_EQ(DigitAt(test::seen::HitsUnits), 0);
  EXPECT_EQ(DigitAt(test::seen::HitsTens), test::NoDigit);
  EXPECT_EQ(game.hits, 0);
  EXPECT_EQ(DrawnNumbers(), std::vector<int>(20, 0));
  EXPECT_TRUE(std::all_of(game.hitNumbers.begin(), game.hitNumbers.end(), [](int n) { return n == 0; }));
  EXPECT_EQ(game.boardClean, 1);
  EXPECT_EQ(game.blinkActive, 0);
  EXPECT_EQ(game.blinkPhase, 1);
  EXPECT_EQ(game.picks, 10);
  EXPECT_EQ(game.pickMode, PickMode::ShowingResult);
  EXPECT_EQ(mouse.cursorVisible, 0);
}

// A hit count that disagrees with the board, or a list without a draw in it, stops the
// program instead of going on with a broken board.
TEST_F(DrawTest, ClearingStopsWhenTheDrawDisagreesWithTheBoard) {
  Pick({3, 14, 25, 36, 47, 58, 69, 70, 1, 80});
  StartGame();
  ++game.hits;
  EXPECT_TRUE(test::StopsWith("STOP", ClearLastDraw));

  StartAfresh();
  game.boardClean = 0;  // no numbers in the lists
  EXPECT_TRUE(test::StopsWith("STOP", ClearLastDraw));
}

}  // namespace
}  // namespace vk
