// The save file under kills and failing writes: the runner is cut off (or its call made to
// fail) at every write, sync, rename and link in turn, and the next start must find every
// player who was there, once, with the balance of before or after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "players/player_file.h"
#include "scenario.h"
#include "tests/support/file_faults.h"
#include "tests/support/process.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

// Ten stored players, P01 to P10, each with a balance of its own.
std::vector<PlayerRecord> StoredPlayers(int count) {
  std::vector<PlayerRecord> players;
  for (int i = 1; i <= count; ++i) {
    const std::string name = (i < 10 ? "P0" : "P") + std::to_string(i);
    players.push_back(test::Player(name, 1.25f * static_cast<float>(i)));
  }
  return players;
}

// Signs in `name` (answering N when the reset is offered), goes to the game screen, plays
// `games` games with the same ten picks at bet 4 (so that the credits run out and are
// bought again), and cashes out.
std::string Session(const std::string& name, bool offered, int games = 0) {
  std::string script =
      "type " + name + "\nkey Enter\n" + (offered ? "key n\n" : "") + "key Enter\nkey Enter\nwait 0.5\n";
  if (games > 0) {
    script += test::ClickNumbers({7, 8, 17, 18, 27, 28, 37, 38, 47, 48}) + "key +\nkey +\nkey +\n";
    for (int g = 0; g < games; ++g) script += "key Space\nwait 4\n";
  }
  return script + "key End\nwait 0.5\nkey Enter\n";
}

struct Scenario {
  const char* name;
  std::vector<PlayerRecord> players;  // the save file before the run, or
  std::size_t damagedLength;          // when above 0, a file of this many bytes instead
  std::string script;
  bool manyRecordWrites = false;  // purchases and banked wins during play
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

const std::string SaveName(PlayerFileName);

// strace, for a runner traced by it. A sanitizer's leak check cannot work in a traced
// process, so it is left out there (and only there).
const std::string Strace = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -qq ";
const std::string DamagedBackup = "an older backup";

class CrashConsistencyTest : public test::ScenarioTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    if (test::ExitStatusOf("strace -qq -o /dev/null true >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "strace cannot trace here";
    std::ofstream("script.txt") << GetParam().script;
    std::ofstream("next.txt") << "wait 0.5\nquit\n";  // quits at the name prompt
  }

  static std::string Damaged() {
    std::string bytes(GetParam().damagedLength, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
  }

  // The directory as the run starts: the save file (or a damaged one beside an older
  // backup), and nothing a run before has left.
  void Prepare() {
    for (const char* name : {"KENOPLYR.DTR", "KENOPLYR.DTR.new", "KENOPLYR.DTR.old", "KENOPLYR.BAK",
                             "KENOPLYR.BA1", "KENOPLYR.BA2", "KENOPLYR.LCK"})
      fs::remove(name);
    if (GetParam().damagedLength > 0) {
      std::ofstream(SaveName, std::ios::binary) << Damaged();
      std::ofstream("KENOPLYR.BAK", std::ios::binary) << DamagedBackup;
    } else {
      test::WritePlayerFile(SaveName, GetParam().players);
    }
  }

  // Every state the save file passes through in a run without faults: before each commit
  // (each rename of a draft over it) and at the end. Taken in this process, from the same
  // code and the same script as the runner runs.
  std::vector<std::string> CleanStates() {
    Prepare();
    std::vector<std::string> states;
    {
      test::ScopedFileCallHook hook([&](FileCall call, std::string_view path, std::size_t) {
        if (call == FileCall::Rename && path.ends_with(SaveName)) states.push_back(test::ReadFile(SaveName));
        return FileCallFault{};
      });
      const test::ScenarioResult clean = Run(GetParam().script);
      EXPECT_FALSE(clean.run.stopMessage) << clean.log;
      EXPECT_EQ(clean.Events().back(), "end cashout");
      if (GetParam().manyRecordWrites) {
        EXPECT_GE(clean.Count("record KENOPLYR.DTR 1"), 4) << clean.log;
      }
    }
    states.push_back(test::ReadFile(SaveName));
    return states;
  }

  // How often the runner makes each call in a run without faults.
  std::map<std::string, int> CallCounts() {
    Prepare();
    const int status =
        test::ExitStatusOf(Strace + "-o calls.txt -e trace=pwrite64,fsync,rename,link,unlink " +
                           std::string(VK_HEADLESS_EXE) + " script.txt >/dev/null 2>&1");
    EXPECT_EQ(status, 0);
    std::map<std::string, int> counts;
    std::ifstream calls("calls.txt");
    for (std::string line; std::getline(calls, line);) ++counts[line.substr(0, line.find('('))];
    return counts;
  }

  // Runs the runner with `injection` and gives its exit status as the shell tells it
  // (137 when it was killed).
  static int RunInjected(const std::string& call, const std::string& injection) {
    return test::ExitStatusOf(Strace + "-o /dev/null -e trace=" + call + " -e inject=" + call + ":" +
                              injection + " " + std::string(VK_HEADLESS_EXE) +
                              " script.txt >/dev/null 2>stderr.txt");
  }

  // What the next start finds; empty text when all is well.
  std::string CheckNextStart(const std::vector<std::string>& states) {
    std::string problems;
    const bool damaged = GetParam().damagedLength > 0;
    const std::string left = test::ReadFile(SaveName);
    const bool leftDamaged = damaged && (!fs::exists(SaveName) || left.size() != PlayerFileSize);
    if (!leftDamaged && std::find(states.begin(), states.end(), left) == states.end())
      problems += "the save file is in none of the states of a run without faults\n";
    if (!leftDamaged) problems += CheckPlayers(left);

    const int status =
        test::ExitStatusOf(std::string(VK_HEADLESS_EXE) + " --log next.log next.txt >/dev/null 2>&1");
    if (status != 0) problems += "the next start ended with status " + std::to_string(status) + "\n";
    const std::string log = test::ReadFile("next.log");
    if (!leftDamaged && log.find("Invalid length") != std::string::npos)
      problems += "the next start found a save file of the wrong length\n";
    if (test::ReadFile(SaveName).size() != PlayerFileSize)
      problems += "the next start left no valid save file\n";
    if (damaged) {
      if (test::ReadFile("KENOPLYR.BAK") != DamagedBackup) problems += "the older backup is gone\n";
      if (test::ReadFile("KENOPLYR.BA1") != Damaged())
        problems += "the damaged file was not kept as KENOPLYR.BA1\n";
      if (fs::exists("KENOPLYR.BA2")) problems += "a backup was made twice\n";
    }
    return problems;
  }

  // Every player stored before is there once, with no name twice; only a new player may
  // have pushed out the tenth.
  static std::string CheckPlayers(const std::string& file) {
    if (file.size() != PlayerFileSize)
      return "the save file holds " + std::to_string(file.size()) + " bytes\n";
    std::string problems;
    std::map<std::string, int> seen;
    for (int n = 1; n <= RememberedPlayers; ++n) {
      const std::string name = file.substr(static_cast<std::size_t>(n - 1) * PlayerRecordSize, NameLength);
      if (name != EmptySlotName && ++seen[name] == 2) problems += name + " stands twice\n";
    }
    const std::vector<PlayerRecord>& before = GetParam().players;
    const bool full = before.size() == static_cast<std::size_t>(RememberedPlayers);
    for (std::size_t i = 0; i < before.size(); ++i) {
      const std::string name(before[i].Name());
      const bool mayBeGone = full && i + 1 == before.size() && seen.size() == before.size();
      if (!seen.contains(name) && !mayBeGone) problems += name + " is gone\n";
    }
    return problems;
  }
};

TEST_P(CrashConsistencyTest, AKillAtAnyWriteSyncRenameOrLinkLeavesEveryPlayer) {
  const std::vector<std::string> states = CleanStates();
  const std::map<std::string, int> counts = CallCounts();
  ASSERT_GT(counts.count("rename"), 0u);
  // The link and the unlink keep the old file as the next commit's spare.
  for (const std::string call : {"pwrite64", "fsync", "rename", "link", "unlink"}) {
    const int calls = counts.contains(call) ? counts.at(call) : 0;
    for (int when = 1; when <= calls; ++when) {
      SCOPED_TRACE(call + " " + std::to_string(when) + " of " + std::to_string(calls));
      Prepare();
      EXPECT_EQ(RunInjected(call, "signal=KILL:when=" + std::to_string(when)), 137)
          << "the run was not killed";
      EXPECT_EQ(CheckNextStart(states), "");
    }
  }
}

// A failing write or sync stops the run with "Device I/O error" and leaves a state of
// before or after. A disk with no room for a draft may instead have one record written
// in place, and the run goes on to its end.
TEST_P(CrashConsistencyTest, AFailedWriteOrSyncStopsClearlyAndLeavesEveryPlayer) {
  const std::vector<std::string> states = CleanStates();
  const std::map<std::string, int> counts = CallCounts();
  struct Fault {
    std::string call;
    std::string error;
  };
  for (const Fault& fault : {Fault{"pwrite64", "EIO"}, Fault{"pwrite64", "ENOSPC"}, Fault{"fsync", "EIO"}}) {
    const int calls = counts.contains(fault.call) ? counts.at(fault.call) : 0;
    for (int when = 1; when <= calls; ++when) {
      SCOPED_TRACE(fault.call + " " + fault.error + " " + std::to_string(when) + " of " +
                   std::to_string(calls));
      Prepare();
      const int status = RunInjected(fault.call, "error=" + fault.error + ":when=" + std::to_string(when));
      const std::string said = test::ReadFile("stderr.txt");
      if (status == 0) {
        EXPECT_EQ(fault.error, "ENOSPC") << "the run went on after a failing device";
        EXPECT_EQ(test::ReadFile(SaveName), states.back())
            << "the run went on but did not store what it should";
      } else {
        // One line that names the runner, what failed (the save file, its draft, or the
        // directory whose sync failed) and the reason in plain words.
        const std::string reason = fault.error == "EIO" ? ": input/output error\n" : ": disk full\n";
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(said.starts_with("vaskkeno-headless: " + fs::current_path().string())) << said;
        EXPECT_TRUE(said.ends_with(reason)) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      }
      EXPECT_EQ(CheckNextStart(states), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CrashConsistencyTest,
    ::testing::Values(Scenario{"ReturningInEntry1CashesOut", StoredPlayers(10), 0, Session("P01", true)},
                      Scenario{"ReturningInEntry3", StoredPlayers(10), 0, Session("P03", true)},
                      Scenario{"ReturningInEntry10", StoredPlayers(10), 0, Session("P10", true)},
                      Scenario{"NewWithNineStored", StoredPlayers(9), 0, Session("NEWBIE", false)},
                      Scenario{"NewWithTenStored", StoredPlayers(10), 0, Session("NEWBIE", false)},
                      Scenario{"RecordWritesDuringPlay", StoredPlayers(4), 0, Session("P02", true, 120),
                               true},
                      Scenario{"RecreatedAfterAWrongLength", {}, 1000, Session("NEWBIE", false)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk
