// The required-file check at start-up: the missing files named in order, the key wait, nothing written.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "scenario.h"
#include "state/program_state.h"

namespace vk {
namespace {

using test::ScenarioTest;

const std::vector<std::string> RequiredInOrder = {"KENOBANR.DTB", "KENOBOTM.DTB", "KENOHITS.DTB",
                                                  "KENOMN.DTB",   "KENOMSG1.DTB", "KENOMSG2.DTB",
                                                  "KENONUMB.DTB", "KENOPAY.DTB",  "KENOSWCH.DTB"};

const std::vector<std::string> ClosingBlock = {
    "",
    "ALL REQUIRED FILES MUST BE IN SAME DIRECTORY AS VASKKENO.EXE,",
    "AND THAT DIRECTORY MUST BE THE ACTIVE DIRECTORY AT RUN TIME.",
    "                     ---Sorry---",
    "",
    "                 <Press any key>",
};

std::string MissingLine(const std::string& name) {
  return "FILE MISSING FROM RUN TIME DIRECTORY :   " + name;
}

std::string Padded(const std::string& line) {
  return line + std::string(80 - line.size(), ' ');
}

class RequiredFilesTest : public ScenarioTest {
 protected:
  void Remove(const std::string& name) { std::filesystem::remove(PathOf(name)); }

  // The text-screen lines the log reports, in order.
  static std::vector<std::string> TextLines(const test::ScenarioResult& result) {
    std::vector<std::string> lines;
    for (const std::string& event : result.Events()) {
      if (event.starts_with("text \"")) lines.push_back(event.substr(6, event.size() - 7));
    }
    return lines;
  }
};

TEST_F(RequiredFilesTest, OneMissingFileIsNamedAloneAndTheProgramEndsAtAKey) {
  Remove("KENOPAY.DTB");
  const test::ScenarioResult result = Run("wait 1\nkey x\nwait 0.5\n");
  std::vector<std::string> expected = {MissingLine("KENOPAY.DTB")};  // the bare name, no directory
  expected.insert(expected.end(), ClosingBlock.begin(), ClosingBlock.end());
  EXPECT_EQ(TextLines(result), expected);
  // The key ends the program; it has not gone on to the graphics screen.
  ASSERT_FALSE(result.Events().empty());
  EXPECT_EQ(result.Events().back(), "end exit");
  EXPECT_EQ(result.log.substr(result.log.rfind('\n', result.log.size() - 2) + 1), "43201.00 end exit\n");
  EXPECT_FALSE(CurrentScreen().graphicsMode);
  EXPECT_EQ(result.run.ExitStatus(), 3);  // missing data files
  // Nothing was opened or written: no save file appears.
  EXPECT_FALSE(std::filesystem::exists(PathOf("KENOPLYR.DTR")));
}

// Every file missing: nine lines in list order, then the closing block; fifteen lines
// in all from row 1, and nothing below.
TEST_F(RequiredFilesTest, EveryFileMissingGivesFifteenLinesFromTheTop) {
  for (const std::string& name : RequiredInOrder) Remove(name);
  Run("wait 1\ntext t.txt\n");
  std::vector<std::string> expected;
  for (const std::string& name : RequiredInOrder) expected.push_back(MissingLine(name));
  expected.insert(expected.end(), ClosingBlock.begin(), ClosingBlock.end());
  ASSERT_EQ(expected.size(), 15u);
  for (int row = 1; row <= 30; ++row) {
    const std::string want =
        row <= 15 ? Padded(expected[static_cast<std::size_t>(row - 1)]) : std::string(80, ' ');
    EXPECT_EQ(TextRow(row), want) << "row " << row;
  }
}

// Without a key the program waits; any key ends the wait, an extended one too, and is used up.
TEST_F(RequiredFilesTest, TheWaitEndsAtAnyKeyAndOnlyThere) {
  Remove("KENOMN.DTB");
  EXPECT_EQ(Run("wait 5\n").Events().back(), "end script");
  for (const std::string key : {"key Enter", "key F1", "key End", "type 7"}) {
    const test::ScenarioResult result = Run("wait 1\n" + key + "\nwait 1\n");
    EXPECT_EQ(result.Events().back(), "end exit") << key;
  }
}

// With every file there the check says nothing; the save file's own messages follow.
TEST_F(RequiredFilesTest, WithEveryFilePresentTheCheckPrintsNothing) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {});
  const test::ScenarioResult result = Run("wait 0.5\n");
  EXPECT_EQ(TextLines(result), std::vector<std::string>{});
  EXPECT_TRUE(CurrentScreen().graphicsMode);
}

// Data files are found whatever the case of their names, as on the system the game was made for.
TEST_F(RequiredFilesTest, FilesNamedInAnyCaseArePresent) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {});
  for (const std::string& name : RequiredInOrder) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::filesystem::rename(PathOf(name), PathOf(lower == "kenopay.dtb" ? "KenoPay.Dtb" : lower));
  }
  const test::ScenarioResult result = Run(test::ToTheGameScreen);
  EXPECT_EQ(TextLines(result), std::vector<std::string>{});
  EXPECT_FALSE(result.run.stopMessage);
  EXPECT_EQ(game.credits, 200);  // the game screen was set up from them
}

// The statistics switch's picture is not checked at start-up; set-up misses it.
TEST_F(RequiredFilesTest, AMissingStatisticsSwitchPictureStopsTheSetUp) {
  test::WritePlayerFile(PathOf("KENOPLYR.DTR"), {});
  Remove("KENOSTSW.DTB");
  const test::ScenarioResult result = Run(test::ToTheGameScreen);
  EXPECT_EQ(TextLines(result), std::vector<std::string>{});
  ASSERT_TRUE(result.run.stopMessage);
  EXPECT_EQ(*result.run.stopMessage, "File not found");
  EXPECT_EQ(result.run.ExitStatus(), 1);
  // Stopped before the first purchase, which would have written record 1 again: the
  // sign-in wrote the new player there with the move of the others.
  EXPECT_EQ(result.RecordsWritten(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

}  // namespace
}  // namespace vk
