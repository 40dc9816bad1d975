// Whole runs with strange or failing data files and save files: each ends in a logged stop with its own
// message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <functional>

#include "platform/screen.h"
#include "platform/stop.h"
#include "players/player_file.h"
#include "scenario.h"
#include "tests/support/file_faults.h"
#include "tests/support/named_pipe.h"
#include "tests/support/process.h"
#include "tests/support/screen_compare.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using test::ClickNumber;
using test::FileFault;
using test::InjectedFileFaults;
using test::ScenarioTest;
using test::ToTheGameScreen;

// A session from sign-in to cash out: the player is put first in the save file (which is
// made first when there is none), credits are bought, a game is played and settled, and
// the player cashes out. Between them they make every kind of record write the game has.
const std::string WholeSession =
    ToTheGameScreen + ClickNumber(5) + ClickNumber(6) + "key Space\nwait 4\nkey End\nwait 1\nkey Enter\n";

class FailingFilesTest : public ScenarioTest {
 protected:
  // Runs to the game screen and gives the stop the log ends with, or empty text.
  std::string StopOfRun() {
    const test::ScenarioResult result = Run(ToTheGameScreen);
    const std::vector<std::string> events = result.Events();
    EXPECT_EQ(result.run.ExitStatus(), result.run.stopMessage ? 1 : 0);
    if (!result.run.stopMessage) return "";
    EXPECT_GE(events.size(), 2u);
    EXPECT_EQ(events.at(events.size() - 2), "stop \"" + *result.run.stopMessage + "\"");
    return *result.run.stopMessage;
  }
  void RemoveFile(const char* name) { fs::remove(PathOf(name)); }
  void FailEveryRecordWrite(const fs::path& save, const std::function<void()>& prepare);
};

// A directory, a named pipe or a device where a data file should be is refused with its own
// message: no library exception, no hang on the pipe, no endless read of the device.
TEST_F(FailingFilesTest, WhatIsNoRegularFileInPlaceOfADataFileStops) {
  RemoveFile("KENOSTSW.DTB");
  fs::create_directory(PathOf("KENOSTSW.DTB"));
  EXPECT_EQ(StopOfRun(), FileAccessError);

  fs::remove(PathOf("KENOSTSW.DTB"));
  fs::copy_file(fs::path(VK_SOURCE_DIR) / "data" / "KENOSTSW.DTB", PathOf("KENOSTSW.DTB"));
  RemoveFile("KENOPAY.DTB");
  ASSERT_TRUE(test::MakeNamedPipe(PathOf("KENOPAY.DTB")));
  EXPECT_EQ(StopOfRun(), FileAccessError);

  RemoveFile("KENOPAY.DTB");
  fs::create_symlink("/dev/zero", PathOf("KENOPAY.DTB"));
  EXPECT_EQ(StopOfRun(), FileAccessError);
}

// The runner itself reports such a stop as any other: logged, on standard error, status 1.
TEST_F(FailingFilesTest, TheRunnerReportsADirectoryInPlaceOfADataFileAsAStop) {
  RemoveFile("KENOSTSW.DTB");
  fs::create_directory(PathOf("KENOSTSW.DTB"));
  std::ofstream(PathOf("run.txt")) << ToTheGameScreen;
  EXPECT_EQ(test::ExitStatusOf(std::string(VK_HEADLESS_EXE) + " --log run.log run.txt 2>err.txt"), 1);
  EXPECT_NE(test::ReadFile(PathOf("run.log")).find(" stop \"Path/File access error\"\n"), std::string::npos);
  EXPECT_EQ(test::ReadFile(PathOf("err.txt")),
            "vaskkeno-headless: " + PathOf("KENOSTSW.DTB").string() + ": is a directory\n");
}

TEST_F(FailingFilesTest, FailingDataFilesStopWithTheirOwnMessages) {
  struct Case {
    FileFault fault;
    std::string_view message;
  };
  const std::vector<Case> cases = {
      {{FileCall::Read, "KENOMN.DTB", EIO, 1}, DeviceError},
      {{FileCall::Open, "KENOMSG2.DTB", EMFILE}, FileAccessError},
      {{FileCall::Open, "KENONUMB.DTB", ENOENT}, FileNotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault.name);
    InjectedFileFaults faults({c.fault});
    EXPECT_EQ(StopOfRun(), c.message);
  }
}

// A data file that goes away after the start-up check and before its load is not found.
TEST_F(FailingFilesTest, ADataFileThatGoesBeforeItsLoadIsNotFound) {
  const fs::path hits = PathOf("KENOHITS.DTB");
  test::ScopedFileCallHook hook([&](FileCall call, std::string_view path, std::size_t) {
    if (call == FileCall::Open && path.ends_with("KENOHITS.DTB")) fs::remove(hits);
    return FileCallFault{};
  });
  EXPECT_EQ(StopOfRun(), FileNotFound);
}

// Data files whose names are in lower case, or mixed, are found as DOS found them and give
// the same game screen as the files under their own names.
TEST_F(FailingFilesTest, DataFileNamesAreFoundWithoutRegardToCase) {
  ASSERT_EQ(StopOfRun(), "");
  const Screen expected = CurrentScreen();
  bool mixed = false;
  for (const auto& entry : fs::directory_iterator(PathOf("."))) {
    std::string name = entry.path().filename().string();
    if (!name.ends_with(".DTB")) continue;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (mixed) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    mixed = !mixed;
    fs::rename(entry.path(), PathOf(name));
  }
  ASSERT_FALSE(fs::exists(PathOf("KENOPAY.DTB")));
  EXPECT_EQ(StopOfRun(), "");
  EXPECT_TRUE(test::SameScreen(CurrentScreen(), expected));
}

// Every commit of the save file in a whole session, made to fail in every way a disk
// fails: each run stops with "Device I/O error", and the save file holds what it held
// before the failed commit, never a part of one, never fewer bytes. Each commit writes
// the whole file into the draft beside it; a disk with no room for the draft has a single
// record written in place, so "no room" fails the in-place write as well. The states of
// the file before each commit come from a run without faults. The sessions start without
// a save file, and with one of five players where the fifth signs in, so that moving the
// players down rewrites records with other bytes.
TEST_F(FailingFilesTest, EveryRecordWriteThatFailsLeavesTheFileBeforeOrAfterIt) {
  const fs::path save = PathOf(std::string(PlayerFileName));
  const std::vector<PlayerRecord> five = {test::Player("ANN", 10.0f), test::Player("BEN", 20.0f),
                                          test::Player("CAT", 30.0f), test::Player("DAN", 40.0f),
                                          test::Player("PLAYER", 50.0f)};
  for (const bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "no save file" : "five players");
    const auto prepare = [&] {
      fs::remove(save);
      fs::remove(PathOf(std::string(PlayerFileName) + ".new"));
      if (!fresh) test::WritePlayerFile(save, five);
    };
    prepare();
    FailEveryRecordWrite(save, prepare);
  }
}

void FailingFilesTest::FailEveryRecordWrite(const fs::path& save, const std::function<void()>& prepare) {
  const std::string draftName = std::string(PlayerFileName) + ".new";
  std::vector<std::string> before;  // the file's contents before each commit
  std::vector<int> cleanRecords;
  {
    test::ScopedFileCallHook hook([&](FileCall call, std::string_view path, std::size_t) {
      if (call == FileCall::Write && path.ends_with(draftName)) before.push_back(test::ReadFile(save));
      return FileCallFault{.skip = call == FileCall::Sync};
    });
    const test::ScenarioResult clean = Run(WholeSession);
    ASSERT_FALSE(clean.run.stopMessage);
    cleanRecords = clean.RecordsWritten();
  }
  before.push_back(test::ReadFile(save));
  ASSERT_GE(before.size(), 3u);  // the player put first and charged, at least

  // Each kind fails commit k: `draftFaults` are the faults of its draft's write calls in
  // turn, `inPlaceFaults` those of the record's write calls in place when the draft found
  // no room, and a sync fault fails the draft's sync.
  struct Kind {
    const char* what;
    std::vector<FileCallFault> draftFaults;
    std::vector<FileCallFault> inPlaceFaults;
    int syncError;
  };
  // A write cut short is the one that could leave a mix, so every commit meets it; the
  // other kinds take the commits in turn, which keeps the runs few.
  const Kind cutShort = {
      "no room for the draft; cut short in place, then no room", {{ENOSPC, 0}}, {{0, 50}, {ENOSPC, 0}}, 0};
  const std::vector<Kind> others = {
      {"the draft is cut short, then the device fails", {{0, 50}, {EIO, 0}}, {}, 0},
      {"no room for the draft nor in place", {{ENOSPC, 0}}, {{ENOSPC, 0}}, 0},
      {"the device fails part-way in place", {{ENOSPC, 0}}, {{0, 1}, {EIO, 0}}, 0},
      {"the draft's sync fails", {}, {}, EIO},
  };
  for (std::size_t k = 0; k + 1 < before.size(); ++k) {
    for (const Kind& kind : {cutShort, others[k % others.size()]}) {
      SCOPED_TRACE("commit " + std::to_string(k + 1) + ": " + kind.what);
      prepare();
      std::size_t draftWrites = 0, inPlaceWrites = 0;
      bool synced = false;
      test::ScopedFileCallHook hook([&](FileCall call, std::string_view path, std::size_t) -> FileCallFault {
        const FileCallFault goOn{.skip = call == FileCall::Sync};  // the many runs need not wait for the disk
        const bool inCommit = draftWrites > k;
        if (call == FileCall::Write && path.ends_with(draftName)) {
          if (draftWrites++ >= k && draftWrites - 1 - k < kind.draftFaults.size())
            return kind.draftFaults[draftWrites - 1 - k];
          return goOn;
        }
        if (call == FileCall::Write && path.ends_with(PlayerFileName) && inCommit) {
          if (inPlaceWrites < kind.inPlaceFaults.size()) return kind.inPlaceFaults[inPlaceWrites++];
          return goOn;
        }
        if (call == FileCall::Sync && path.ends_with(draftName) && kind.syncError != 0 &&
            draftWrites == k + 1 && !synced) {
          synced = true;
          return {kind.syncError, 0};
        }
        return goOn;
      });
      const test::ScenarioResult result = Run(WholeSession);
      ASSERT_EQ(result.run.stopMessage, std::optional<std::string>(DeviceError));
      EXPECT_EQ(result.run.ExitStatus(), 1);
      const std::vector<int> written = result.RecordsWritten();
      ASSERT_LE(written.size(), cleanRecords.size());
      EXPECT_TRUE(std::equal(written.begin(), written.end(), cleanRecords.begin()));
      EXPECT_EQ(test::ReadFile(save), before[k]);
    }
  }
}

// The peak memory, in kilobytes, of the runner executable running `script` here.
long PeakKilobytesOfRunner(const std::string& script) {
  std::ofstream("peak.txt") << script;
  return test::PeakKilobytesOf(std::string(VK_HEADLESS_EXE) + " peak.txt >/dev/null");
}

// A data file with a valid header and 800 MB behind its data (sparse, so it costs no disk)
// loads in the memory of an ordinary one: only the header and the data are read.
TEST_F(FailingFilesTest, AHugeDataFileCostsNoMoreMemoryThanItsData) {
  const long ordinary = PeakKilobytesOfRunner(ToTheGameScreen);
  ASSERT_GT(ordinary, 0);
  fs::resize_file(PathOf("KENOMN.DTB"), 800'000'000);
  const long huge = PeakKilobytesOfRunner(ToTheGameScreen);
  ASSERT_GT(huge, 0);
  EXPECT_LT(huge, ordinary + 50'000) << "ordinary run " << ordinary << " kB";
}

}  // namespace
}  // namespace vk
