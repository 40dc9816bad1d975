// The statistics screen through whole runs: its layout, the reset switch and its edges,
// and the game screen given back as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/number_format.h"
#include "platform/display/text_readback.h"
#include "platform/png/png_file.h"
#include "scenario.h"
#include "state/program_state.h"
#include "tests/support/golden.h"

namespace vk {
namespace {

using test::Capture;
using test::Player;
using test::ScenarioResult;
using test::StoredBlock;
using test::ToTheGameScreen;

const std::string ToTheStatistics = ToTheGameScreen + "key Esc\nwait 0.2\n";

// A returning player with a balance of 0, so the reset offer is not made, and the
// statistics of games with 2, 0 and 2 hits.
PlayerRecord PlayerWithStatistics() {
  PlayerRecord ann = Player("ANN");
  ann.totalGameCycles = 3;
  ann.timesHit[0] = 1;
  ann.lastHitCycle[0] = 2;
  ann.timesHit[2] = 2;
  ann.lastHitCycle[2] = 3;
  return ann;
}
const std::string AnnToTheStatistics =
    "type ann\nkey Enter\nkey Enter\nkey Enter\nwait 0.5\nkey Esc\nwait 0.2\n";

class StatisticsScreenTest : public test::ScenarioTest {
 protected:
  std::string Row(const std::string& file, int row) const { return test::TextFileRow(PathOf(file), row); }
  // The characters of row r from column c on (both from 1).
  std::string Field(const std::string& file, int row, int column, int length) const {
    return Row(file, row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
  }
  // The "# OF TIMES" and "SINCE LAST" fields of hit count h, joined by a blank.
  std::string Counts(const std::string& file, int h) const {
    const int row = h <= 5 ? 10 + 2 * h : 10 + 2 * (h - 6);
    return Field(file, row, h <= 5 ? 18 : 56, 7) + " " + Field(file, row, h <= 5 ? 31 : 69, 7);
  }
  static std::vector<std::uint8_t> ScreenPixels() {
    return {CurrentScreen().pixels.begin(), CurrentScreen().pixels.end()};
  }
};

TEST_F(StatisticsScreenTest, ANewPlayersScreenRowByRow) {
  Run(ToTheStatistics + "text stats.txt\n");
  const auto row = [&](int r) { return Row("stats.txt", r); };
  EXPECT_EQ(row(5).substr(30, 16), "GAME  STATISTICS");
  EXPECT_EQ(row(7), std::string(29, ' ') + "CYCLES" + std::string(32, ' ') + "CYCLES" + std::string(7, ' '));
  // Row 8 is crossed by the tops of the grid's columns, so only its words are compared.
  const std::pair<int, const char*> headings[] = {{7, "HITS"},  {15, "# OF TIMES"}, {28, "SINCE LAST"},
                                                  {45, "HITS"}, {53, "# OF TIMES"}, {66, "SINCE LAST"}};
  for (const auto& [column, word] : headings)
    EXPECT_EQ(Field("stats.txt", 8, column, 10).find(word), 0u) << word;
  const char* labels[] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
  for (int h = 0; h <= 10; ++h) {
    const int r = h <= 5 ? 10 + 2 * h : 10 + 2 * (h - 6);
    EXPECT_EQ(Field("stats.txt", r, h <= 5 ? 8 : 46, 2), labels[h]);
    EXPECT_EQ(Counts("stats.txt", h), "      0 XXXXXXX") << h;
  }
  EXPECT_EQ(Field("stats.txt", 20, 46, 30), std::string(30, ' '));  // the right table has five rows
  EXPECT_EQ(row(23).substr(24, 27), "Total Game Cycles =       0");
  EXPECT_EQ(row(29).substr(32, 15), "<Press any key>");
  const Screen& screen = CurrentScreen();
  EXPECT_EQ(CellColour(screen, 5, 31), 15);
  EXPECT_EQ(CellColour(screen, 8, 7), 15);
  EXPECT_EQ(CellColour(screen, 10, 9), 15);  // a hits label
  EXPECT_EQ(CellColour(screen, 10, 24), 14);
  EXPECT_EQ(CellColour(screen, 23, 25), 15);
  EXPECT_EQ(CellColour(screen, 23, 51), 14);
  EXPECT_EQ(CellColour(screen, 29, 33), 14);
}

TEST_F(StatisticsScreenTest, GridLinesAndTheSwitchStandInPlace) {
  Run(ToTheStatistics);
  struct PixelCase {
    int x, y, colour;
  };
  const PixelCase cases[] = {
      {48, 134, 7},  {308, 134, 7}, {47, 134, 0},  {309, 134, 0},  // left top line and its ends
      {48, 326, 7},  {200, 326, 7}, {100, 114, 7}, {100, 113, 0},  // left bottom line; a column's top
      {204, 250, 7}, {308, 326, 7}, {308, 327, 0},                 // left columns end at 326
      {352, 134, 7}, {612, 294, 7}, {351, 294, 0}, {613, 294, 0},  // right lines and their ends
      {400, 326, 0},                                               // no seventh line on the right
      {404, 114, 7}, {508, 200, 7}, {612, 295, 0}, {404, 300, 0},  // right columns end at 294
      {48, 150, 0},                                                // no line down the left side
  };
  for (const PixelCase& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  const std::vector<Word> stored = StoredBlock(pictures.statsSwitchImage, 0);
  EXPECT_EQ(Capture(16, 416, stored[0], stored[1]), stored);
}

TEST_F(StatisticsScreenTest, AStoredPlayersScreenMatchesItsGoldenPicture) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {PlayerWithStatistics()});
  Run(AnnToTheStatistics);
  EXPECT_TRUE(test::MatchesGoldenScreen(CurrentScreen(), "statistics.png"));
}

TEST_F(StatisticsScreenTest, AStoredPlayersStatisticsAreShown) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {PlayerWithStatistics()});
  Run(AnnToTheStatistics + "text stats.txt\n");
  EXPECT_EQ(Counts("stats.txt", 0), "      1       1");
  EXPECT_EQ(Counts("stats.txt", 1), "      0 XXXXXXX");
  EXPECT_EQ(Counts("stats.txt", 2), "      2       0");
  EXPECT_EQ(Row("stats.txt", 23).substr(44, 7), "      3");
}

// x 21 to 60 and y 421 to 452 zero the statistics and keep the screen; one pixel outside
// leaves it like a key.
TEST_F(StatisticsScreenTest, TheResetSwitchZeroesOnlyInsideItsEdges) {
  struct ClickCase {
    int x, y;
    bool zeroes;
  };
  const ClickCase cases[] = {
      {20, 430, false}, {61, 430, false}, {40, 420, false}, {40, 453, false},
      {21, 421, true},  {60, 452, true},  {21, 452, true},  {60, 421, true},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {PlayerWithStatistics()});
    const ScenarioResult result = Run(AnnToTheStatistics + "click " + std::to_string(c.x) + " " +
                                      std::to_string(c.y) + "\nwait 0.2\ntext after.txt\n");
    const std::string after = test::ReadFile(PathOf("after.txt"));
    EXPECT_EQ(after.find("GAME  STATISTICS") != std::string::npos, c.zeroes);
    PlayerRecord expected = PlayerWithStatistics();
    if (c.zeroes) {
      expected = Player("ANN");
      EXPECT_EQ(Counts("after.txt", 0), "      0 XXXXXXX");
      EXPECT_EQ(Counts("after.txt", 2), "      0 XXXXXXX");
      EXPECT_EQ(Row("after.txt", 23).substr(44, 7), "      0");
    }
    expected.balance = -10.0f;  // the credit purchase
    EXPECT_EQ(players.currentPlayer, expected);
    EXPECT_EQ(result.RecordsWritten(), std::vector<int>{1});  // a zeroing is not written at once
  }
}

TEST_F(StatisticsScreenTest, AKeyAndASwitchClickInOnePassZeroAndStay) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {PlayerWithStatistics()});
  Run(AnnToTheStatistics + "move 30 430\ndown left\nwait 0.1\nkey x\nup left\nwait 0.2\ntext after.txt\n");
  EXPECT_EQ(Row("after.txt", 5).substr(30, 16), "GAME  STATISTICS");
  EXPECT_EQ(players.currentPlayer.totalGameCycles, 0);
}

TEST_F(StatisticsScreenTest, LeavingGivesBackTheGameScreenAndThePickingRange) {
  const char* leave[] = {"key x\n", "key Del\n", "click 300 300\n", "click 600 10 right\n"};
  for (const char* way : leave) {
    SCOPED_TRACE(way);
    const std::string picks = "click 30 60\nclick 230 260\nwait 0.1\n";  // numbers 1 and 56 marked
    Run(ToTheGameScreen + picks + "snap before.png\nkey Esc\nwait 0.2\n" + way +
        "wait 0.2\nsnap after.png\nclick 0 0\nwait 0.1\n");
    const auto before = ReadIndexedPng(PathOf("before.png").string());
    const auto after = ReadIndexedPng(PathOf("after.png").string());
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->indices, before->indices);
    EXPECT_EQ(mouse.pointerX, 8);  // the click far off to the upper left was held to the board
    EXPECT_EQ(mouse.pointerY, 40);
    EXPECT_EQ(board[1].picked, 0);  // so it took number 1 off again
    EXPECT_EQ(game.picks, 1);
  }
}

// Picks the ten numbers of the board's top row.
std::string PickTopRow() {
  std::string script;
  for (int column = 0; column < 10; ++column) script += "click " + std::to_string(28 + 40 * column) + " 60\n";
  return script;
}

// The hits of each game played in a run, counted from the log: a beep for every hit ball,
// and a tune at the end of every game.
std::vector<int> HitsPerGame(const ScenarioResult& result) {
  std::vector<int> hits;
  int beeps = 0;
  for (const std::string& event : result.Events()) {
    if (event == "beep") ++beeps;
    if (event.starts_with("tune ")) {
      hits.push_back(beeps);
      beeps = 0;
    }
  }
  return hits;
}

TEST_F(StatisticsScreenTest, EveryGamePlayedIsCountedWithItsHits) {
  const std::string game = "key Space\nwait 4\n";
  const ScenarioResult result =
      Run(ToTheGameScreen + PickTopRow() + game + game + game + "key Esc\nwait 0.2\ntext stats.txt\n");
  const std::vector<int> hits = HitsPerGame(result);
  ASSERT_EQ(hits.size(), 3u);
  PlayerRecord expected = Player("PLAYER");
  for (int i = 0; i < 3; ++i) {
    const auto h = static_cast<std::size_t>(hits[static_cast<std::size_t>(i)]);
    ++expected.timesHit[h];
    expected.lastHitCycle[h] = i + 1;
  }
  expected.totalGameCycles = 3;
  const PlayerRecord& player = players.currentPlayer;
  EXPECT_EQ(player.totalGameCycles, 3);
  EXPECT_EQ(player.timesHit, expected.timesHit);
  EXPECT_EQ(player.lastHitCycle, expected.lastHitCycle);
  EXPECT_EQ(Field("stats.txt", 23, 45, 7), "      3");
  for (int h = 0; h <= 10; ++h) {
    const std::int32_t times = expected.timesHit[static_cast<std::size_t>(h)];
    const std::string since =
        times == 0 ? "XXXXXXX"
                   : FormatNumber("#######", 3 - expected.lastHitCycle[static_cast<std::size_t>(h)]);
    EXPECT_EQ(Counts("stats.txt", h), FormatNumber("#######", times) + " " + since) << h;
  }
}

// After a game the pointer is held to the switch column, and so it is again after the
// statistics.
TEST_F(StatisticsScreenTest, AfterAGameTheSwitchColumnRangeComesBack) {
  Run(ToTheGameScreen + PickTopRow() +
      "key Space\nwait 4\nkey Esc\nwait 0.2\nkey x\nwait 0.2\nclick 0 0\nwait 0.1\n");
  EXPECT_EQ(game.pickMode, PickMode::ShowingResult);
  EXPECT_EQ(mouse.pointerX, 484);
  EXPECT_EQ(mouse.pointerY, 40);
  EXPECT_EQ(players.currentPlayer.totalGameCycles, 1);
}

// The statistics reach the save file with record 1 at cash out, and come back with the
// player in the next run; a zeroing is stored the same way.
TEST_F(StatisticsScreenTest, TheStatisticsTravelWithThePlayerThroughCashOut) {
  const std::string game = "key Space\nwait 4\n";
  const std::string cashOut = "key End\nwait 0.5\nkey x\nwait 0.5\n";
  const ScenarioResult played = Run(ToTheGameScreen + PickTopRow() + game + game + cashOut);
  ASSERT_EQ(played.Events().back(), "end cashout");
  const PlayerRecord afterPlay = players.currentPlayer;
  EXPECT_EQ(afterPlay.totalGameCycles, 2);
  EXPECT_EQ(test::SavedRecord(PathOf("KENOPLYR.DTR"), 1), afterPlay);

  Run(ToTheStatistics + "text stats.txt\n");
  EXPECT_EQ(Field("stats.txt", 23, 45, 7), "      2");
  EXPECT_EQ(players.currentPlayer.timesHit, afterPlay.timesHit);

  const ScenarioResult zeroed = Run(ToTheStatistics + "click 40 440\nwait 0.2\nkey x\nwait 0.2\n" + cashOut);
  ASSERT_EQ(zeroed.Events().back(), "end cashout");
  const PlayerRecord stored = test::SavedRecord(PathOf("KENOPLYR.DTR"), 1);
  EXPECT_EQ(stored.Name(), "PLAYER    ");
  EXPECT_EQ(stored.totalGameCycles, 0);
  EXPECT_EQ(stored.timesHit, PlayerRecord{}.timesHit);
}

}  // namespace
}  // namespace vk
