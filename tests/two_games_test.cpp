// Two games on one save file: the one that comes second stops at once with the lock
// message and its own exit status, and writes nothing; the other's record is exact.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/exit_status.h"
#include "scenario.h"
#include "tests/support/process.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

struct Start {
  const char* name;
  const char* first;   // the player of the game started first
  const char* second;  // and of the one started `apart` milliseconds later
  int apart;
  bool savedBefore;  // a save file with both players, or none at all
};

void PrintTo(const Start& start, std::ostream* out) {
  *out << start.name;
}

class TwoGamesTest : public test::ScenarioTest, public ::testing::WithParamInterface<Start> {
 protected:
  // A real-time run that holds the game for a while on the game screen, then cashes out.
  static std::string Session(const std::string& name) {
    return "type " + name + "\nkey Enter\nkey Enter\nkey Enter\nwait 0.6\nkey End\nwait 0.1\nkey Enter\n";
  }
  static int StatusIn(const std::string& file) {
    std::ifstream in(file);
    int status = -1;
    in >> status;
    return status;
  }
};

// Whichever of the two takes the lock first plays; the other is the second, whatever the
// order they were started in (at 0 ms apart either may be first, and a busy machine may
// start the later one faster).
TEST_P(TwoGamesTest, TheSecondStopsWithTheLockMessageAndTheFirstsRecordIsExact) {
  const Start& start = GetParam();
  const bool samePlayer = std::string(start.first) == start.second;
  const std::string stored = samePlayer ? "CAL" : start.second;
  if (start.savedBefore) {
    test::WritePlayerFile("KENOPLYR.DTR", {test::Player(start.first, 0.0f), test::Player(stored, 0.0f)});
  }
  std::ofstream("a.txt") << Session(start.first);
  std::ofstream("b.txt") << Session(start.second);
  const std::string runner = VK_HEADLESS_EXE;
  const std::string both = "(" + runner +
                           " --realtime --log a.log a.txt 2>a.err; echo $? >a.status) & sleep " +
                           std::to_string(start.apart / 1000.0) + "; (" + runner +
                           " --realtime --log b.log b.txt 2>b.err; echo $? >b.status); wait";
  ASSERT_EQ(test::ExitStatusOf("sh -c '" + both + "'"), 0);

  const bool aPlayed = StatusIn("a.status") == 0;
  const std::string winner = aPlayed ? "a" : "b", loser = aPlayed ? "b" : "a";
  const std::string winnerName = aPlayed ? start.first : start.second;
  EXPECT_EQ(StatusIn(winner + ".status"), 0);
  EXPECT_EQ(StatusIn(loser + ".status"), ExitAlreadyRunning);
  EXPECT_EQ(StatusIn(loser + ".status"), 4);
  const std::string message = "VASK KENO is already running with " + PathOf("KENOPLYR.DTR").string();
  EXPECT_EQ(test::ReadFile(loser + ".err"), "vaskkeno-headless: " + message + "\n");
  // Stopped before it read or wrote anything: no record, no complaint about the file.
  const std::string loserLog = test::ReadFile(loser + ".log");
  EXPECT_EQ(loserLog.find("record"), std::string::npos) << loserLog;
  EXPECT_EQ(loserLog.find("Invalid length"), std::string::npos) << loserLog;
  EXPECT_NE(loserLog.find("stop \"" + message + "\""), std::string::npos) << loserLog;
  EXPECT_NE(test::ReadFile(winner + ".log").find("end cashout"), std::string::npos);

  // The one who played has the record of a session that bought 200 credits and gave them
  // all back; the other player is as stored, or not there at all.
  PlayerRecord expected = test::Player(winnerName);
  expected.balance = static_cast<float>(200 * static_cast<double>(0.05f) + static_cast<double>(-10.0f));
  EXPECT_EQ(test::SavedRecord("KENOPLYR.DTR", 1), expected);
  const std::string otherName = samePlayer ? stored : aPlayed ? start.second : start.first;
  const PlayerRecord other = test::SavedRecord("KENOPLYR.DTR", 2);
  if (start.savedBefore) {
    EXPECT_EQ(other, test::Player(otherName, 0.0f));
  } else {
    EXPECT_EQ(other.Name(), "UNUSED    ");
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, TwoGamesTest,
                         ::testing::Values(Start{"DifferentPlayersAtOnce", "ANN", "BEN", 0, false},
                                           Start{"DifferentPlayers1msApart", "ANN", "BEN", 1, false},
                                           Start{"DifferentPlayers10msApart", "ANN", "BEN", 10, true},
                                           Start{"TheSamePlayerAtOnce", "ANN", "ANN", 0, true},
                                           Start{"TheSamePlayer1msApart", "ANN", "ANN", 1, false},
                                           Start{"TheSamePlayer10msApart", "ANN", "ANN", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk
