// What a stop tells on standard error, and the exit status it ends with: a table of the
// ways a player's files fail, each run through the whole program.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programs/program_end.h"
#include "scenario.h"
#include "tests/support/file_faults.h"
#include "tests/support/process.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using test::FileFault;

// A session that buys credits (record 1 is written) and plays a game: every kind of
// file the game touches is met on the way.
const std::string ToAGame =
    test::ToTheGameScreen + test::ClickNumber(5) + test::ClickNumber(6) + "key Space\nwait 4\n";

class StopReportTest : public test::ScenarioTest {
 protected:
  // The line ReportEnd puts on standard error for `run`, and the status it gives.
  static std::pair<std::string, int> Report(const test::ScenarioResult& result) {
    ::testing::internal::CaptureStderr();
    const int status = ReportEnd("vaskkeno", result.run.outcome);
    return {::testing::internal::GetCapturedStderr(), status};
  }
  std::string Here() const { return fs::current_path().string(); }
  // Whether the save file still holds the player ANN with her 12.50 dollars.
  static bool HoldsAnn() {
    for (int n = 1; n <= PlayerTableEntries; ++n) {
      const PlayerRecord record = test::SavedRecord("KENOPLYR.DTR", n);
      if (record.Name() == test::Player("ANN").Name() && record.balance == 12.5f) return true;
    }
    return false;
  }
};

// Each case: how the directory is spoiled (and which fault the disk has), the exit
// status, and the line on standard error after "vaskkeno: <directory>".
TEST_F(StopReportTest, EachFailingFileIsNamedWithItsReasonAndTheDocumentedStatus) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::vector<FileFault> faults;
    int status;
    std::string line;  // after "vaskkeno: " and the directory
  };
  const std::vector<Case> cases = {
      {"a missing data file", [] { fs::remove("KENOPAY.DTB"); }, {}, 3, ": missing data file KENOPAY.DTB\n"},
      {"two missing data files",
       [] {
         fs::remove("KENOBOTM.DTB");
         fs::remove("KENOSWCH.DTB");
       },
       {},
       3,
       ": missing data files KENOBOTM.DTB, KENOSWCH.DTB\n"},
      // The banner announces 10084 bytes after its 7-byte header.
      {"a truncated data file",
       [] { fs::resize_file("KENOBANR.DTB", 12); },
       {},
       1,
       "/KENOBANR.DTB: not a valid data file (length 12, expected at least 10091)\n"},
      {"a data file without its mark",
       [] {
         std::fstream file("KENOPAY.DTB", std::ios::in | std::ios::out | std::ios::binary);
         file.put('\x00');
       },
       {},
       1,
       "/KENOPAY.DTB: not a valid data file (it does not begin with the data-file mark)\n"},
      {"an unreadable save file",
       [] {},
       {{FileCall::Open, "KENOPLYR.DTR", EACCES}},
       1,
       "/KENOPLYR.DTR: permission denied\n"},
      {"a directory as the save file",
       [] {
         fs::remove("KENOPLYR.DTR");
         fs::create_directory("KENOPLYR.DTR");
       },
       {},
       1,
       "/KENOPLYR.DTR: is a directory\n"},
      {"a full disk at the first write",
       [] {},
       // No room for the draft beside the save file, nor for the record written in place.
       {{FileCall::Write, "KENOPLYR.DTR.new", ENOSPC}, {FileCall::Write, "KENOPLYR.DTR", ENOSPC}},
       1,
       "/KENOPLYR.DTR: disk full\n"},
      {"a failing disk at the first sync",
       [] {},
       {{FileCall::Sync, "KENOPLYR.DTR.new", EIO}},
       1,
       "/KENOPLYR.DTR.new: input/output error\n"},
  };
  // A save file with a player in it, which no failure may lose.
  test::WritePlayerFile("KENOPLYR.DTR", {test::Player("ANN", 12.5f)});
  const std::string saved = test::ReadFile("KENOPLYR.DTR");
  const fs::path data = fs::current_path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "data")) {
      fs::copy_file(entry.path(), data / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    fs::remove_all("KENOPLYR.DTR");
    test::WritePlayerFile("KENOPLYR.DTR", {test::Player("ANN", 12.5f)});
    c.spoil();
    test::ScenarioResult result;
    {
      const test::InjectedFileFaults faults(c.faults);
      result = Run("wait 1\nkey x\nwait 0.5\n" + ToAGame);
    }
    const auto [line, status] = Report(result);
    EXPECT_EQ(line, "vaskkeno: " + Here() + c.line);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(result.run.ExitStatus(), c.status);
    // Nothing of the existing save file is lost: untouched when the stop came before the
    // first write, and the player who was there still there with the balance she had.
    if (c.status == 3) {
      EXPECT_EQ(test::ReadFile("KENOPLYR.DTR"), saved);
    }
    if (fs::is_regular_file("KENOPLYR.DTR")) {
      EXPECT_TRUE(HoldsAnn());
    }
  }
}

// A stop that names no file names its message, with the meaning in plain words.
TEST_F(StopReportTest, AStopWithoutAFileSaysWhatItsMessageMeans) {
  struct Case {
    ProgramStop stop;
    const char* line;
  };
  const Case cases[] = {
      {{"STOP", "", ""}, "vaskkeno: STOP: an internal check failed (a fault of the game)"},
      {{"Illegal function call", "", ""},
       "vaskkeno: Illegal function call: a picture or a tune that cannot be shown or played (a damaged data "
       "file)"},
      {{"Cannot open the game window: no display", "", ""},
       "vaskkeno: Cannot open the game window: no display"},
      {{"File not found", "/g/KENOSTSW.DTB", ""}, "vaskkeno: /g/KENOSTSW.DTB: File not found"},
  };
  for (const Case& c : cases) EXPECT_EQ(StopLine("vaskkeno", c.stop), c.line);
}

// The runner's own executable reports the same way, under its own name.
TEST_F(StopReportTest, TheRunnerExecutableTellsTheFileAndExitsWithTheSameStatus) {
  struct Case {
    const char* spoiled;
    int status;
    std::string line;
  };
  const Case cases[] = {
      {"KENOHITS.DTB", 3, ": missing data file KENOHITS.DTB\n"},
      {"KENOSTSW.DTB", 1, "/KENOSTSW.DTB: no such file\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoiled);
    fs::copy_file(fs::path(VK_SOURCE_DIR) / "data" / "KENOHITS.DTB", "KENOHITS.DTB",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(VK_SOURCE_DIR) / "data" / "KENOSTSW.DTB", "KENOSTSW.DTB",
                  fs::copy_options::overwrite_existing);
    fs::remove(c.spoiled);
    std::ofstream("s.txt") << "wait 1\nkey x\nwait 0.5\n" << test::ToTheGameScreen;
    EXPECT_EQ(test::ExitStatusOf(std::string(VK_HEADLESS_EXE) + " --log run.log s.txt 2>err.txt"), c.status);
    EXPECT_EQ(test::ReadFile("err.txt"), "vaskkeno-headless: " + Here() + c.line);
  }
}

}  // namespace
}  // namespace vk
