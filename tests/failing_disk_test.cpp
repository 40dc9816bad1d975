// Real failing disks: a full and a read-only small file system, mounted in a namespace of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/files/files.h"
#include "platform/headless/runner.h"
#include "platform/null_backend.h"
#include "platform/stop.h"
#include "players/player_file.h"
#include "scenario.h"
#include "tests/support/expect_stop.h"
#include "tests/support/file_text.h"
#include "tests/support/installed_backend.h"
#include "tests/support/small_file_system.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using test::InSmallFileSystem;

// Writes until the file system is full, in pieces smaller than a page so that only the
// room inside the files' last pages is left.
void FillTheDisk() {
  std::ofstream filler("FILLER", std::ios::binary);
  const std::string piece(512, 'f');
  while (filler.write(piece.data(), std::ssize(piece)) && filler.flush()) {
  }
}

// Collects what went wrong in a child process, one line per check that failed.
struct Report {
  std::string text;
  void Check(bool good, const std::string& what) {
    if (!good) text += what + "\n";
  }
  void Check(const ::testing::AssertionResult& result, const std::string& what) {
    if (!result) text += what + ": " + result.message() + "\n";
  }
};

class FailingDiskTest : public test::ScenarioTest {
 protected:
  // Copies the game's data files into the current directory (the small file system).
  static void CopyDataFiles() {
    for (const auto& entry : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "data")) {
      if (entry.path().extension() == ".DTB") fs::copy_file(entry.path(), entry.path().filename());
    }
  }
  static test::ScenarioResult RunHere(const std::string& script) {
    std::ostringstream log;
    test::ScenarioResult result;
    result.run = RunHeadless(ParseScript(script), {}, log);
    result.log = log.str();
    return result;
  }
  void Expect(const std::optional<std::string>& outcome) {
    if (!outcome) GTEST_SKIP() << "this system does not let the test mount a small file system";
    EXPECT_EQ(*outcome, "");
  }
  fs::path Disk() const { return PathOf("disk"); }
};

// On a full disk, a record written over bytes the file holds needs no room and goes
// through; one that makes the file longer is cut short, and the file keeps its old bytes
// and length.
TEST_F(FailingDiskTest, AFullDiskStopsOnlyTheRecordThatNeedsRoom) {
  NullBackend backend;
  test::InstalledBackend installed(backend);
  Expect(InSmallFileSystem(Disk(), 16, [] {
    Report report;
    const std::string old(38 * 106, 'o');  // 4028 bytes: record 39 would reach into a second page
    std::ofstream("RECORDS", std::ios::binary) << old;
    FillTheDisk();
    RecordFile file;
    file.Open("RECORDS", 106);
    const std::vector<std::uint8_t> record(106, 'n');
    file.Write(2, record);
    report.Check(test::StopsWith(DeviceError, [&] { file.Write(39, record); }), "the write that needs room");
    std::string expected = old;
    expected.replace(106, 106, std::string(106, 'n'));
    report.Check(test::FileText("RECORDS") == expected, "the file holds " +
                                                            std::to_string(test::FileText("RECORDS").size()) +
                                                            " bytes, not the old ones with record 2 new");
    return report.text;
  }));
}

// A first run on a full disk cannot fill the new save file: it stops with the device error
// and leaves no half-written records. A run with the save file in place goes on as usual,
// since every record it writes lies inside the file.
TEST_F(FailingDiskTest, AFullDiskStopsAFirstRunAndLetsARunWithItsSaveFileGoOn) {
  Expect(InSmallFileSystem(Disk(), 512, [] {
    Report report;
    CopyDataFiles();
    FillTheDisk();
    const test::ScenarioResult first = RunHere(test::ToTheGameScreen);
    report.Check(
        first.run.stopMessage == std::optional<std::string>(DeviceError),
        "the first run ended with " + first.log.substr(first.log.rfind('\n', first.log.size() - 2) + 1));
    report.Check(first.run.ExitStatus() == 1, "the first run's exit status is not 1");
    report.Check(test::FileText(std::string(PlayerFileName)).empty(), "the new save file holds bytes");

    fs::remove("FILLER");
    fs::remove(PlayerFileName);
    test::WritePlayerFile(PlayerFileName, {test::Player("PLAYER", 50.0f)});
    FillTheDisk();
    const test::ScenarioResult second = RunHere(test::ToTheGameScreen);
    report.Check(!second.run.stopMessage, "the run with a save file stopped: " + second.log);
    report.Check(test::SavedRecord(PlayerFileName, 1) == test::Player("PLAYER", -10.0f),
                 "record 1 does not hold the charged player");
    report.Check(test::FileText(std::string(PlayerFileName)).size() == PlayerFileSize,
                 "the save file's length changed");
    return report.text;
  }));
}

// On a read-only disk the save file cannot be opened for writing, nor made: the run stops
// with the access error before anything is written, and the file is as it was.
TEST_F(FailingDiskTest, AReadOnlyDiskStopsWithTheAccessErrorAndKeepsTheSaveFile) {
  Expect(InSmallFileSystem(Disk(), 512, [&] {
    Report report;
    CopyDataFiles();
    test::WritePlayerFile(PlayerFileName, {test::Player("PLAYER", 50.0f)});
    const std::string saved = test::FileText(std::string(PlayerFileName));
    if (!test::MakeReadOnly(Disk())) return std::string("cannot make the file system read-only");
    const test::ScenarioResult kept = RunHere(test::ToTheGameScreen);
    report.Check(kept.run.stopMessage == std::optional<std::string>(FileAccessError),
                 "the run with a save file ended with " + kept.log);
    report.Check(test::FileText(std::string(PlayerFileName)) == saved, "the save file changed");
    RecordFile made;
    report.Check(test::StopsWith(FileAccessError, [&] { made.Open("NEW.DTR", 106); }), "making a file");
    return report.text;
  }));
}

}  // namespace
}  // namespace vk
