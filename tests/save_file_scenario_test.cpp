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

}  // namespace
}  // namespace vk
