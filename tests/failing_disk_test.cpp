// Real failing disks: a full and a read-only small file system, mounted in a namespace of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/headless/runner.h"
#include "platform/stop.h"
#include "players/player_file.h"
#include "scenario.h"
#include "tests/support/installed_backend.h"
#include "tests/support/null_backend.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

constexpr int SkipStatus = 77;

bool WriteText(const char* path, const std::string& text) {
  const int descriptor = ::open(path, O_WRONLY);
  if (descriptor < 0) return false;
  const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(descriptor);
  return written;
}

// Gives the calling process a mount namespace of its own; a process that is not root gets a
// user namespace too, in which it may mount. False when the system permits neither.
bool EnterOwnMountNamespace() {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid == 0) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
  } else {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A file system of `kilobytes` in memory at `directory`, seen only by a child process: runs
// `body` there (the child's current directory) and gives what the body reports, empty text
// when all went as it should. Nothing when this system does not let the test mount one.
std::optional<std::string> InSmallFileSystem(const fs::path& directory, int kilobytes,
                                             const std::function<std::string()>& body) {
  fs::create_directories(directory);
  int report[2];
  if (::pipe(report) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (!EnterOwnMountNamespace() || ::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0)
      ::_exit(SkipStatus);
    std::string result;
    try {
      if (::chdir(directory.c_str()) != 0) throw std::runtime_error("cannot enter the file system");
      result = body();
    } catch (const ProgramStop& stop) {
      result = "unexpected stop \"" + stop.message + "\"";
    } catch (const std::exception& error) {
      result = std::string("unexpected exception: ") + error.what();
    }
    const ssize_t ignored = ::write(report[1], result.data(), result.size());
    static_cast<void>(ignored);
    ::_exit(0);
  }
  ::close(report[1]);
  std::string result;
  char buffer[512];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
  ::close(report[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return "no child process";
  if (WIFEXITED(status) && WEXITSTATUS(status) == SkipStatus) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed";
  return result;
}

// Writes until the file system is full, in pieces smaller than a page so that only the
// room inside the files' last pages is left.
void FillTheDisk() {
  std::ofstream filler("FILLER", std::ios::binary);
  const std::string piece(512, 'f');
  while (filler.write(piece.data(), piece.size()) && filler.flush()) {
  }
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The message of the stop `action` ends in, or empty text.
std::string StopOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramStop& stop) {
    return stop.message;
  }
  return "";
}

// Collects what went wrong in a child process, one line per check that failed.
struct Report {
  std::string text;
  void Check(bool good, const std::string& what) {
    if (!good) text += what + "\n";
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
  test::NullBackend backend;
  test::InstalledBackend installed(backend);
  Expect(InSmallFileSystem(Disk(), 16, [] {
    Report report;
    const std::string old(38 * 106, 'o');  // 4028 bytes: record 39 would reach into a second page
    std::ofstream("RECORDS", std::ios::binary) << old;
    FillTheDisk();
    RecordFile file;
    file.Open("RECORDS", 106);
    const std::vector<std::uint8_t> record(106, 'n');
    report.Check(StopOf([&] { file.Write(2, record); }).empty(), "the write in place failed");
    const std::string stop = StopOf([&] { file.Write(39, record); });
    report.Check(stop == DeviceError, "the write that needs room gave \"" + stop + "\"");
    std::string expected = old;
    expected.replace(106, 106, std::string(106, 'n'));
    report.Check(Contents("RECORDS") == expected, "the file holds " +
                                                      std::to_string(Contents("RECORDS").size()) +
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
    report.Check(first.run.ExitStatus() == 3, "the first run's exit status is not 3");
    report.Check(Contents(std::string(PlayerFileName)).empty(), "the new save file holds bytes");

    fs::remove("FILLER");
    fs::remove(PlayerFileName);
    test::WritePlayerFile(PlayerFileName, {test::Player("PLAYER", 50.0f)});
    FillTheDisk();
    const test::ScenarioResult second = RunHere(test::ToTheGameScreen);
    report.Check(!second.run.stopMessage, "the run with a save file stopped: " + second.log);
    report.Check(test::SavedRecord(PlayerFileName, 1) == test::Player("PLAYER", -10.0f),
                 "record 1 does not hold the charged player");
    report.Check(Contents(std::string(PlayerFileName)).size() == PlayerFileSize,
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
    const std::string saved = Contents(std::string(PlayerFileName));
    if (::mount(nullptr, ".", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0 &&
        ::mount(nullptr, Disk().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return std::string("cannot make the file system read-only: ") + std::strerror(errno);
    const test::ScenarioResult kept = RunHere(test::ToTheGameScreen);
    report.Check(kept.run.stopMessage == std::optional<std::string>(FileAccessError),
                 "the run with a save file ended with " + kept.log);
    report.Check(Contents(std::string(PlayerFileName)) == saved, "the save file changed");
    RecordFile made;
    const std::string stop = StopOf([&] { made.Open("NEW.DTR", 106); });
    report.Check(stop == FileAccessError, "making a file gave \"" + stop + "\"");
    return report.text;
  }));
}

}  // namespace
}  // namespace vk
