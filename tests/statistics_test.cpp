// Counting games into the statistics, the cycle limit, the printed table, and the pointer
// ranges of the statistics screen.
#include "players/statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "platform/display/text_readback.h"
#include "screens/statistics_screen.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace vk {
namespace {

using Counts = std::array<std::int32_t, 11>;

// Drives the counting, zeroing and printing functions directly on the shared
// players.currentPlayer, then checks the record itself or reads the characters back from the
// current screen. SetUp gives each test the same name and balance, and ExpectZeroed compares
// against those very values, so the two must be changed together.
class StatisticsTest : public test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    players.currentPlayer.SetName("ANN       ");
    // This value has an exact binary form, so ExpectZeroed can compare it with plain equality.
    players.currentPlayer.balance = -12.5f;
  }
  // Blanks are kept in the result, so an expected string must be padded to the full count of
  // cells.
  static std::string Cells(int row, int column, int count) {
    std::string text;
    for (int c = column; c < column + count; ++c) text += CellCharacter(CurrentScreen(), row, c);
    return text;
  }
  static void ExpectZeroed() {
    const PlayerRecord& player = players.currentPlayer;
    EXPECT_EQ(player.totalGameCycles, 0);
    EXPECT_EQ(player.timesHit, Counts{});
    EXPECT_EQ(player.lastHitCycle, Counts{});
    EXPECT_EQ(player.Name(), "ANN       ");
    EXPECT_EQ(player.balance, -12.5f);
  }
};

TEST_F(StatisticsTest, GamesWithTwoNoneAndTwoHits) {
  // The games are numbered 1, 2 and 3 as they are counted: 2 hits come in games 1 and 3, no hits
  // in game 2, hence last cycles of 3 and 2.
  for (const int hits : {2, 0, 2}) UpdateStatistics(hits);
  const PlayerRecord& player = players.currentPlayer;
  EXPECT_EQ(player.totalGameCycles, 3);
  EXPECT_EQ(player.timesHit, (Counts{1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(player.lastHitCycle, (Counts{2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));

  // The second field of a row is the total less the last cycle: 3 - 2 = 1 for no hits, 3 - 3 = 0
  // for two.
  PrintStatisticsTable();
  EXPECT_EQ(Cells(23, 45, 7), "      3");
  EXPECT_EQ(Cells(10, 18, 7), "      1");  // 0 hits: once, one game ago
  EXPECT_EQ(Cells(10, 31, 7), "      1");
  EXPECT_EQ(Cells(14, 18, 7), "      2");  // 2 hits: twice, in the last game
  EXPECT_EQ(Cells(14, 31, 7), "      0");
  for (const int h : {1, 3, 4, 5}) {
    EXPECT_EQ(Cells(10 + 2 * h, 18, 7), "      0") << h;
    // A hit count that never came up shows crosses, because a 0 here would mean it came in the
    // latest game.
    EXPECT_EQ(Cells(10 + 2 * h, 31, 7), "XXXXXXX") << h;
  }
  // The right table starts again at row 10, so 6 hits stand in row 10 and 10 hits in row 18.
  for (int h = 6; h <= 10; ++h) {
    EXPECT_EQ(Cells(10 + 2 * (h - 6), 56, 7), "      0") << h;
    EXPECT_EQ(Cells(10 + 2 * (h - 6), 69, 7), "XXXXXXX") << h;
  }
  EXPECT_EQ(CellColour(CurrentScreen(), 23, 51), 14);
  EXPECT_EQ(CellColour(CurrentScreen(), 16, 31), 14);
  EXPECT_EQ(CurrentText().colour, 14);
}

TEST_F(StatisticsTest, TheRightTableHoldsSixToTenHits) {
  // Seven digits fill the field completely. The differences expected below are 1234567 - 1234500 =
  // 67 and 1234567 - 7 = 1234560.
  players.currentPlayer.totalGameCycles = 1234567;
  players.currentPlayer.timesHit[6] = 10;
  players.currentPlayer.lastHitCycle[6] = 1234500;
  players.currentPlayer.timesHit[10] = 1;
  players.currentPlayer.lastHitCycle[10] = 7;
  PrintStatisticsTable();
  EXPECT_EQ(Cells(10, 56, 7), "     10");
  EXPECT_EQ(Cells(10, 69, 7), "     67");
  EXPECT_EQ(Cells(18, 56, 7), "      1");
  EXPECT_EQ(Cells(18, 69, 7), "1234560");
  EXPECT_EQ(Cells(20, 56, 7), "       ");  // no row for 11 hits
  EXPECT_EQ(Cells(23, 45, 7), "1234567");
}

TEST_F(StatisticsTest, PassingTheCycleLimitZeroesEverythingButNameAndBalance) {
  struct LimitCase {
    std::int32_t totalBefore;
    std::int32_t totalAfter;  // 0 when zeroed
  };
  const LimitCase cases[] = {
      {8'999'999, 9'000'000},                         // the limit itself stays
      {9'000'000, 0},                                 // the game that crosses it is not counted
      {std::numeric_limits<std::int32_t>::max(), 0},  // a damaged total does not overflow
      {-5, -4},                                       // a damaged total below 0 is counted on
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.totalBefore);
    players.currentPlayer.totalGameCycles = c.totalBefore;
    // Set afresh for each case, as the one before may have zeroed the record. Entry 3 starts at 0,
    // so a counted game must bring it to exactly 1.
    players.currentPlayer.timesHit = Counts{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    players.currentPlayer.lastHitCycle = Counts{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6};
    UpdateStatistics(3);
    // A total of 0 doubles as the mark for zeroing, so a case starting at -1 would be misread
    // here.
    if (c.totalAfter == 0) {
      ExpectZeroed();
    } else {
      EXPECT_EQ(players.currentPlayer.totalGameCycles, c.totalAfter);
      EXPECT_EQ(players.currentPlayer.timesHit[3], 1);
      EXPECT_EQ(players.currentPlayer.lastHitCycle[3], c.totalAfter);
      EXPECT_EQ(players.currentPlayer.timesHit[0], 9);
    }
  }
}

TEST_F(StatisticsTest, AHitCountOutsideZeroToTenCountsOnlyTheGame) {
  for (const int hits : {-1, 11}) {
    // Without this the total left by the first pass would make the second one end at 2.
    ZeroStatistics();
    UpdateStatistics(hits);
    EXPECT_EQ(players.currentPlayer.totalGameCycles, 1) << hits;
    EXPECT_EQ(players.currentPlayer.timesHit, Counts{}) << hits;
  }
}

TEST_F(StatisticsTest, ZeroingKeepsNameAndBalance) {
  // The counts 10 and 0 fill both ends of the arrays, so a zeroing that stops short of either
  // would show.
  for (const int hits : {10, 4, 0}) UpdateStatistics(hits);
  ZeroStatistics();
  ExpectZeroed();
}

// The screen takes the whole screen for the pointer and hands back the range of the
// pick mode in force: the board and switches while picking, the switches otherwise.
TEST_F(StatisticsTest, TheScreenHasTheWholeScreenAndGivesBackThePickModesRange) {
  struct RangeCase {
    PickMode mode;
    std::vector<int> after;
  };
  // Ranges read left, top, right, bottom; the two modes differ only in the left edge, 8 against
  // 484.
  const RangeCase cases[] = {
      {PickMode::Picking, {8, 40, 548, 379}},
      {PickMode::ShowingResult, {484, 40, 548, 379}},
  };
  for (const RangeCase& c : cases) {
    game.pickMode = c.mode;
    mouse.buttonMask = 3.0f;
    std::vector<int> during;
    backend.onPump = [&](int) {
      // Only the first pump is recorded, while the screen is still open, so a later range cannot
      // replace it.
      if (during.empty()) during = backend.range;
    };
    // Queued beforehand because ShowStatistics keeps control until something ends the screen; the
    // empty queue checked below shows that the key was taken.
    backend.keys = {"x"};
    ShowStatistics();
    EXPECT_EQ(during, (std::vector<int>{0, 0, 639, 479}));
    EXPECT_EQ(backend.range, c.after);
    EXPECT_TRUE(backend.keys.empty());
  }
}

}  // namespace
}  // namespace vk
