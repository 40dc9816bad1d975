// The save file through whole runs: a damaged file set aside and replaced, and a record
// kept when the run is cut off right after it was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scenario.h"

namespace vk {
namespace {

using test::Player;
using test::ReadFile;
using test::SavedRecord;
using test::ScenarioResult;
using test::ToTheGameScreen;

class SaveFileScenarioTest : public test::ScenarioTest {};

TEST_F(SaveFileScenarioTest, AFileOfTheWrongLengthIsSetAsideAndTheRunGoesOn) {
  std::string damaged(1167, 'k');
  damaged.replace(0, 10, "ANN       ");
  std::ofstream(PathOf("KENOPLYR.DTR"), std::ios::binary) << damaged;
  const ScenarioResult result =
      Run("type ann\nkey Enter\nwait 0.1\ntext greet.txt\nkey Enter\nkey Enter\nwait 0.5\n");
  const std::vector<std::string> events = result.Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "text \"Invalid length of PLAYER SAVE FILE (KENOPLYR.DTR).\"");
  EXPECT_EQ(events[1], "text \"Creating new PLAYER SAVE FILE.\"");
  EXPECT_EQ(ReadFile(PathOf("KENOPLYR.BAK")), damaged);
  EXPECT_EQ(test::TextFileRow(PathOf("greet.txt"), 10).substr(9, 15), "Welcome ANN !!!");  // a new player now
  EXPECT_EQ(std::filesystem::file_size(PathOf("KENOPLYR.DTR")), 1166u);
  EXPECT_EQ(SavedRecord(PathOf("KENOPLYR.DTR"), 1), Player("ANN", -10.0f));
}

TEST_F(SaveFileScenarioTest, ARunCutOffRightAfterTheCreditPurchaseKeepsItsRecord) {
  const ScenarioResult result = Run(ToTheGameScreen + "kill\n");
  EXPECT_EQ(result.Events().back(), "end kill");
  EXPECT_EQ(SavedRecord(PathOf("KENOPLYR.DTR"), 1), Player("PLAYER", -10.0f));
  EXPECT_FALSE(std::filesystem::exists(PathOf("KENOPLYR.BAK")));  // a missing file leaves nothing to keep
}

// A link left at the spare's name is never written through: after a whole run the file
// it leads to (here in a directory of its own, as outside the game's) holds what it
// held, and a player's backup made with ln keeps the players it had.
TEST_F(SaveFileScenarioTest, ALinkAtTheSpareIsNeverWrittenThrough) {
  namespace fs = std::filesystem;
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {Player("ANN", 5.0f)});
  fs::create_directory(PathOf("elsewhere"));
  std::ofstream(PathOf("elsewhere/precious"), std::ios::binary) << "precious";
  fs::create_hard_link(PathOf("elsewhere/precious"), PathOf("KENOPLYR.DTR.new"));
  fs::create_hard_link(PathOf("KENOPLYR.DTR"), PathOf("copy"));
  const std::string before = ReadFile(PathOf("KENOPLYR.DTR"));
  for (const char* name : {"ann", "zed"}) {
    const ScenarioResult result = Run(test::SignInAs(name) + "wait 0.5\nquit\n");
    EXPECT_EQ(result.Events().back(), "end quit");
  }
  EXPECT_EQ(ReadFile(PathOf("elsewhere/precious")), "precious");
  EXPECT_EQ(ReadFile(PathOf("copy")), before);
  EXPECT_EQ(SavedRecord(PathOf("KENOPLYR.DTR"), 1).Name(), "ZED       ");
  EXPECT_EQ(SavedRecord(PathOf("KENOPLYR.DTR"), 2).Name(), "ANN       ");
}

// A symbolic link at the lock's name, leading out of the game's directory to no file,
// stops the run before the save file is touched, and nothing is made where it leads.
TEST_F(SaveFileScenarioTest, ALinkAtTheLockStopsTheRunAndMakesNothingThroughIt) {
  namespace fs = std::filesystem;
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {Player("ANN", 5.0f)});
  const std::string before = ReadFile(PathOf("KENOPLYR.DTR"));
  fs::create_directory(PathOf("elsewhere"));
  fs::create_symlink(PathOf("elsewhere/LEAK"), PathOf("KENOPLYR.LCK"));
  const ScenarioResult result = Run(test::SignInAs("ann") + "wait 0.5\nquit\n");
  EXPECT_EQ(result.run.stopMessage, "Path/File access error");
  EXPECT_EQ(result.run.ExitStatus(), 1);
  EXPECT_FALSE(fs::exists(PathOf("elsewhere/LEAK")));
  EXPECT_TRUE(fs::is_symlink(PathOf("KENOPLYR.LCK")));
  EXPECT_EQ(ReadFile(PathOf("KENOPLYR.DTR")), before);
}

}  // namespace
}  // namespace vk
