// The headless runner: scripts, the virtual clock, pointer hand-over, the log, snapshots, exit status.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/png/png_file.h"
#include "scenario.h"
#include "tests/support/installed_backend.h"
#include "tests/support/process.h"

namespace vk {
namespace {

using test::ReadFile;
using test::ScenarioTest;

TEST(ScriptTest, CommandsAndKeys) {
  const Script script = ParseScript(
      "clock 86399.5\n"
      "# a comment\n"
      "\n"
      "type  bob\n"
      "key Del\n"
      "key F10\n"
      "key x\n"
      "click 10 20 right\n"
      "up\n"
      "wait 0.25\n"
      "snap a.png\n");
  EXPECT_DOUBLE_EQ(script.startClockSeconds, 86399.5);
  using Kind = ScriptCommand::Kind;
  ASSERT_EQ(script.commands.size(), 10u);
  EXPECT_EQ(script.commands[0].keys, (std::vector<std::string>{" ", "b", "o", "b"}));  // one blank after type
  EXPECT_EQ(script.commands[1].keys[0], std::string("\0S", 2));
  EXPECT_EQ(script.commands[2].keys[0], std::string("\0D", 2));
  EXPECT_EQ(script.commands[3].keys[0], "x");
  EXPECT_EQ(script.commands[4].kind, Kind::Move);
  EXPECT_EQ(script.commands[5].kind, Kind::Down);
  EXPECT_EQ(script.commands[5].buttons, RightButton);
  EXPECT_EQ(script.commands[6].kind, Kind::Up);
  EXPECT_EQ(script.commands[7].buttons, 0);  // up alone releases everything
  EXPECT_DOUBLE_EQ(script.commands[8].seconds, 0.25);
  EXPECT_EQ(script.commands[8].line, 10);
}

// The typed text is what follows the one blank behind the word, wherever the word stands.
TEST(ScriptTest, TypedTextStartsAfterTheBlankBehindTheWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"type bob\n", "bob"},  {"   type bob\n", "bob"}, {"\ttype  bob\n", " bob"},
      {"type\tbob\n", "bob"}, {"  type\n", ""},         {"type type\n", "type"},
  };
  for (const auto& [line, text] : cases) {
    const Script script = ParseScript(line);
    ASSERT_EQ(script.commands.size(), 1u) << line;
    std::string typed;
    for (const std::string& key : script.commands[0].keys) typed += key;
    EXPECT_EQ(typed, text) << line;
  }
}

TEST(ScriptTest, LongestWaitIsADayAndOutputsMayFollowQuit) {
  EXPECT_DOUBLE_EQ(ParseScript("wait 86400\n").commands[0].seconds, 86400.0);
  EXPECT_EQ(ParseScript("quit\nsnap a.png\ntext a.txt\n").commands.size(), 3u);
}

// A wait's seconds are read as the C library reads a number, every form of it, and words
// are split at every blank it knows; scripts written so far keep their meaning.
TEST(ScriptTest, SecondsAndBlanksAreReadAsTheCLibraryReadsThem) {
  const std::pair<const char*, double> cases[] = {
      {"wait 4\n", 4.0},     {"wait .5\n", 0.5},          {"wait 2.\n", 2.0},      {"wait +1\n", 1.0},
      {"wait 1e2\n", 100.0}, {"wait 0x10\n", 16.0},       {"wait 0X1p-2\n", 0.25}, {"wait -0\n", 0.0},
      {"wait\v3\f\n", 3.0},  {"\twait 0.001\r\n", 0.001}, {"wait 0.1e1 \n", 1.0},
  };
  for (const auto& [text, seconds] : cases) {
    const Script script = ParseScript(text);
    ASSERT_EQ(script.commands.size(), 1u) << text;
    EXPECT_EQ(script.commands[0].seconds, seconds) << text;
  }
  // Not numbers, or numbers too small to be held without losing digits.
  for (const char* text : {"wait 1e-310\n", "wait 5e-324\n", "wait inf\n", "wait nan\n", "wait 1e400\n",
                           "wait 0.5s\n", "wait 1,5\n", "wait 0x\n"}) {
    EXPECT_THROW(ParseScript(text), ScriptError) << text;
  }
}

TEST(ScriptTest, MistakesAreReportedWithTheirLine) {
  const std::pair<const char*, int> cases[] = {
      {"wait 1\nclock 5\n", 2},  // clock only as the first command
      {"key Escape\n", 1},       // not a key name
      {"move 1\n", 1},           // missing coordinate
      {"click 1 2 top\n", 1},    // not a button
      {"\n\nwait -1\n", 3},      // negative time
      {"jump 3\n", 1},           // not a command
      {"snap\n", 1},             // missing file
      {"clock 86400\n", 1},      // not within a day
      {"wait 86400.001\n", 1},   // longer than a day
      {"wait 9e15\n", 1},        // would never end
      {"wait 1e308\n", 1},       // would overflow the clock
      {"quit\nkey x\n", 2},      // nothing reaches the program after the window is closed
      {"quit\nwait 1\n", 2},
  };
  for (const auto& [text, line] : cases) {
    try {
      ParseScript(text);
      ADD_FAILURE() << text << " was accepted";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.line, line) << text;
    }
  }
}

// Hears what the machine tells and counts its pumps.
struct RecordingDriver : HeadlessDriver {
  void Pumped(HeadlessBackend&, const Screen&) override { ++pumps; }
  void Happened(HeadlessBackend& machine, std::string_view event) override {
    events.push_back(std::to_string(machine.ElapsedMilliseconds()) + " " + std::string(event));
  }
  int pumps = 0;
  std::vector<std::string> events;
};

TEST(HeadlessBackendTest, TheVirtualClockAndWhatTheMachineTells) {
  HeadlessBackend backend({}, 100.005);
  RecordingDriver driver;
  backend.SetDriver(&driver);
  Screen screen;
  backend.Pump(screen);
  EXPECT_DOUBLE_EQ(backend.SecondsSinceMidnight(), 100.005);  // the first reading is the clock value
  backend.Pump(screen);
  EXPECT_DOUBLE_EQ(backend.SecondsSinceMidnight(), 100.006);  // each call moves it 1 ms
  backend.Beep();
  backend.PlayTones("MN o3 L8 C", {Tone{523, 0.21875, 0.03125}}, true);
  backend.RecordWritten("KENOPLYR.DTR", 1);
  backend.TextScreenLine("");
  EXPECT_NEAR(backend.SecondsSinceMidnight(), 100.256, 1e-9);  // by the tune's length
  EXPECT_EQ(driver.pumps, 2);
  EXPECT_EQ(driver.events, (std::vector<std::string>{"1 beep", "1 tune \"MN o3 L8 C\" 0.250",
                                                     "251 record KENOPLYR.DTR 1", "251 text \"\""}));
}

// The clock's whole hundredths from its milliseconds are those of its reading in
// seconds, times 100 and rounded down, as any backend gives them: at the first
// millisecond of every hundredth of the day (where the floating point may fall a
// hundredth short: 0.29 s), at every millisecond of its first and last twenty seconds
// and at a stride across it; and the backend reads its clock so.
TEST(HeadlessBackendTest, WholeHundredthsAreThoseOfTheReadingInSeconds) {
  const auto fromSeconds = [](std::int64_t ms) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(ms) / 1000.0 * 100.0));
  };
  int shortOnes = 0;
  for (std::int64_t ms = 0; ms < 86'400'000; ms += 10) {
    ASSERT_EQ(WholeHundredthsOf(ms), fromSeconds(ms)) << ms << " ms";
    shortOnes += fromSeconds(ms) != ms / 10;
  }
  EXPECT_EQ(shortOnes, 587'200);
  std::vector<std::int64_t> milliseconds;
  for (std::int64_t ms = 0; ms < 20'000; ++ms) milliseconds.push_back(ms);
  for (std::int64_t ms = 86'380'000; ms < 86'400'000; ++ms) milliseconds.push_back(ms);
  for (std::int64_t ms = 0; ms < 86'400'000; ms += 997) milliseconds.push_back(ms);
  for (const std::int64_t ms : milliseconds) ASSERT_EQ(WholeHundredthsOf(ms), fromSeconds(ms)) << ms << " ms";
  for (const std::int64_t ms : {0, 290, 291, 43'200'000, 86'399'990}) {
    HeadlessBackend backend({}, static_cast<double>(ms) / 1000.0);
    ASSERT_EQ(backend.ClockMilliseconds(), ms);
    EXPECT_EQ(backend.HundredthsSinceMidnight(), backend.Backend::HundredthsSinceMidnight()) << ms << " ms";
  }
  EXPECT_EQ(HeadlessBackend({}, 0.29).HundredthsSinceMidnight(), 28);
}

// A driver that never acts: the machine lets every service call go by.
struct SilentDriver : RecordingDriver {
  std::optional<std::int64_t> NextActionAt(const HeadlessBackend&) const override { return NeverActs; }
};

// The clock service reads the machine's clock from its count of calls where it lets
// them go by: at every call across midnight, after a tune, and in a loop that waits for
// a deadline, whose idle rounds are skipped, it reads what the machine's own reading in
// seconds gives; and the clock moves a millisecond a call after the first.
TEST(HeadlessBackendTest, TheClockServiceReadsTheMachinesClockAtEveryCall) {
  ResetPlatformState();
  HeadlessBackend backend({}, 86399.5);
  SilentDriver driver;
  backend.SetDriver(&driver);
  const test::InstalledBackend installed(backend);
  const auto read = [&] {
    const std::int64_t reading = ClockHundredths();
    EXPECT_EQ(reading, backend.Backend::HundredthsSinceMidnight()) << backend.ElapsedMilliseconds() << " ms";
    return reading;
  };
  for (int i = 0; i < 1000; ++i) read();  // past midnight
  EXPECT_EQ(backend.ElapsedMilliseconds(), 999);
  EXPECT_EQ(read(), 50);
  backend.PlayTones("T", {Tone{440, 0.25, 0}}, true);
  EXPECT_EQ(read(), 75);
  const std::int64_t deadline = read() + 12;
  int readings = 0;
  for (; read() < deadline; ++readings) WaitFor({Awaited::Time, deadline, "a wait"});
  EXPECT_EQ(backend.ClockMilliseconds(), deadline * 10);  // met at its first millisecond
  EXPECT_EQ(readings, 1);  // a wait for the clock alone skips its idle rounds from the first
  for (int i = 0; i < 50; ++i) read();
  EXPECT_EQ(driver.pumps, 0);
}

// A quit asked for between service calls ends the program at the next one, though the
// machine lets most calls go by; each request once.
TEST(HeadlessBackendTest, AQuitAskedForBetweenCallsEndsTheProgramAtTheNextOne) {
  ResetPlatformState();
  HeadlessBackend backend;
  const test::InstalledBackend installed(backend);
  ClockHundredths();
  backend.RequestQuit();
  EXPECT_THROW(ClockHundredths(), ProgramEnd);
  EXPECT_NO_THROW(ClockHundredths());
  backend.RequestQuit();
  EXPECT_THROW(ServiceCall(), ProgramEnd);
  EXPECT_NO_THROW(ServiceCall());
}

// Each tune's length is logged and taken from the clock as its own, however the tunes
// alternate.
TEST(HeadlessBackendTest, EachTuneTakesItsOwnLength) {
  HeadlessBackend backend;
  RecordingDriver driver;
  backend.SetDriver(&driver);
  for (const double seconds : {0.458, 1.25, 0.458, 0.0625, 1.25, 1.25, 0.458}) {
    const std::int64_t before = backend.ElapsedMilliseconds();
    backend.PlayTones("T", {Tone{440, seconds, 0}}, true);
    EXPECT_EQ(backend.ElapsedMilliseconds() - before, std::llround(seconds * 1000)) << seconds;
  }
  const std::vector<std::string> expected = {
      "0 tune \"T\" 0.458",    "458 tune \"T\" 1.250",  "1708 tune \"T\" 0.458", "2166 tune \"T\" 0.062",
      "2229 tune \"T\" 1.250", "3479 tune \"T\" 1.250", "4729 tune \"T\" 0.458"};
  EXPECT_EQ(driver.events, expected);
}

TEST(HeadlessBackendTest, ElapsedTimeGoesOnPastMidnight) {
  HeadlessBackend backend({}, 86399.999);
  Screen screen;
  for (int i = 0; i < 3; ++i) backend.Pump(screen);
  EXPECT_DOUBLE_EQ(backend.SecondsSinceMidnight(), 0.001);
  EXPECT_EQ(backend.ElapsedMilliseconds(), 2);
}

TEST(HeadlessBackendTest, PointerChangesStayUnseenUntilAPollOrATenthOfASecond) {
  HeadlessBackend backend;
  Screen screen;
  backend.Pump(screen);
  backend.MovePointer(100, 100);
  EXPECT_TRUE(backend.PointerChangeUnseen());
  EXPECT_EQ(backend.SamplePointer().x, 100);
  EXPECT_FALSE(backend.PointerChangeUnseen());  // the poll saw it
  backend.Press(LeftButton);
  for (int i = 0; i < 100; ++i) backend.Pump(screen);
  EXPECT_TRUE(backend.PointerChangeUnseen());
  backend.Pump(screen);  // 0.1 s without a poll lets it go by
  EXPECT_FALSE(backend.PointerChangeUnseen());
  backend.ConfinePointer(0, 0, 50, 479);
  EXPECT_EQ(backend.Pointer().x, 50);  // kept inside the new range, and no change to be seen
  EXPECT_FALSE(backend.PointerChangeUnseen());
  backend.Release(0);
  EXPECT_EQ(backend.SamplePointer().buttons, 0);
}

// A driver that acts once, at a given elapsed time, and counts the pumps until then.
struct OneActionDriver : HeadlessDriver {
  explicit OneActionDriver(std::int64_t at) : actionAt(at) {}
  void Pumped(HeadlessBackend& machine, const Screen&) override {
    if (machine.ElapsedMilliseconds() < actionAt) {
      ++pumpsBefore;
    } else if (actedAt < 0) {
      actedAt = machine.ElapsedMilliseconds();
    }
  }
  void Happened(HeadlessBackend&, std::string_view) override {}
  std::optional<std::int64_t> NextActionAt(const HeadlessBackend&) const override {
    return actedAt < 0 ? actionAt : NeverActs;
  }
  std::int64_t actionAt;
  std::int64_t actedAt = -1;
  int pumpsBefore = 0;
};

// A program that waits for the clock, reading it once a round and waiting for the next
// hundredth, reads every hundredth in turn and meets the driver's action at its very
// millisecond, not a step later, in a few rounds of each hundredth.
TEST(HeadlessBackendTest, AClockWaitReadsEveryHundredthAndMeetsTheAction) {
  for (const double start : {100.0, 100.004, 86399.5}) {
    SCOPED_TRACE(start);
    HeadlessBackend backend({}, start);
    OneActionDriver driver(2003);
    backend.SetDriver(&driver);
    Screen screen;
    std::int64_t last = std::llround(start * 1000) / 10;
    int rounds = 0;
    while (driver.actedAt < 0) {
      backend.Pump(screen);
      const std::int64_t reading = std::llround(backend.SecondsSinceMidnight() * 1000) / 10 % 8640000;
      const std::int64_t step = (reading - last + 8640000) % 8640000;
      ASSERT_LE(step, 1) << reading;  // no hundredth skipped
      last = reading;
      backend.WaitFor({Awaited::Time, (reading + 1) % 8640000, "Game screen"});
      ++rounds;
    }
    EXPECT_EQ(driver.actedAt, 2003);
    EXPECT_LT(rounds, 3 * 201);  // not 2003 a millisecond at a time
  }
}

// A program that waits for keys alone gets the driver's action in a few rounds, at its
// millisecond; a key not yet taken ends the wait at once, so the clock stays at a
// millisecond a call until the program reads it.
TEST(HeadlessBackendTest, AKeyWaitSkipsToTheActionUnlessAKeyWaits) {
  HeadlessBackend backend;
  OneActionDriver driver(60000);
  backend.SetDriver(&driver);
  Screen screen;
  int rounds = 0;
  while (driver.actedAt < 0) {
    backend.Pump(screen);
    backend.NextKey();
    backend.WaitFor({Awaited::AnyKey, std::nullopt, "Instructions"});
    ++rounds;
  }
  EXPECT_EQ(driver.actedAt, 60000);
  EXPECT_LT(rounds, 10);

  HeadlessBackend typed;
  OneActionDriver later(1000);
  typed.SetDriver(&later);
  typed.Type("x");
  for (int i = 0; i < 50; ++i) {
    typed.Pump(screen);  // the key is never read
    typed.WaitFor({Awaited::AnyKey, std::nullopt, "Instructions"});
  }
  EXPECT_EQ(typed.ElapsedMilliseconds(), 49);
}

// A driver that acts at the given elapsed times and reports each pump at which it acted:
// with `tells` false it cannot say when it acts next, and is asked at every pump.
struct TimetableDriver : HeadlessDriver {
  TimetableDriver(std::vector<std::int64_t> at, bool tellsWhen) : times(std::move(at)), tells(tellsWhen) {}
  void Pumped(HeadlessBackend& machine, const Screen&) override {
    if (next < times.size() && machine.ElapsedMilliseconds() >= times[next]) {
      actedAt.push_back(machine.ElapsedMilliseconds());
      ++next;
    }
  }
  void Happened(HeadlessBackend&, std::string_view) override {}
  std::optional<std::int64_t> NextActionAt(const HeadlessBackend&) const override {
    if (!tells) return std::nullopt;
    return next < times.size() ? times[next] : NeverActs;
  }
  std::vector<std::int64_t> times;
  bool tells;
  std::size_t next = 0;
  std::vector<std::int64_t> actedAt;
};

// Whole rounds of a loop are skipped, so that every action meets the loop at the call
// it would meet with the loop running round at a millisecond a call, whatever the
// round's length, the actions' times and a deadline among them.
TEST(HeadlessBackendTest, SkippedRoundsMeetEveryActionAtTheSameCallAsRunningThemWould) {
  const std::vector<std::int64_t> times{7, 1000, 1001, 5003, 20011};
  for (int callsPerRound = 1; callsPerRound <= 5; ++callsPerRound) {
    for (const bool withDeadline : {false, true}) {
      SCOPED_TRACE(callsPerRound);
      SCOPED_TRACE(withDeadline);
      // Which call of its round each action met, for a driver that can tell when it acts
      // and for one the machine must ask at every call.
      std::vector<std::vector<std::int64_t>> met;
      for (const bool tells : {true, false}) {
        HeadlessBackend backend({}, 100.0);
        TimetableDriver driver(times, tells);
        backend.SetDriver(&driver);
        Screen screen;
        std::vector<std::int64_t> calls;
        const std::optional<std::int64_t> deadline =
            withDeadline ? std::optional<std::int64_t>(10000 + 1234) : std::nullopt;
        for (std::int64_t call = 0; driver.next < times.size(); ++call) {
          backend.Pump(screen);
          if (driver.actedAt.size() > calls.size()) calls.push_back(call % callsPerRound);
          if (call % callsPerRound == callsPerRound - 1)
            backend.WaitFor({Awaited::Command, deadline, "Game screen"});
        }
        EXPECT_EQ(driver.actedAt, times);
        met.push_back(calls);
      }
      EXPECT_EQ(met[0], met[1]);
    }
  }
}

TEST(HeadlessBackendTest, AQuitRequestIsReportedOnce) {
  HeadlessBackend backend;
  EXPECT_FALSE(backend.TakeQuitRequest());
  backend.RequestQuit();
  EXPECT_TRUE(backend.TakeQuitRequest());
  EXPECT_FALSE(backend.TakeQuitRequest());
}

class RunnerTest : public ScenarioTest {};

// A game that cannot start without a mouse says so and ends with a status of its own, not
// with the status of a run that went well.
TEST_F(RunnerTest, WithoutAMouseTheProgramSaysSoAndEnds) {
  const test::ScenarioResult result = Run("wait 1\ntext t.txt\n", {.noMouse = true});
  EXPECT_EQ(result.log, "43200.00 text \"MOUSE NOT PRESENT\"\n43200.00 end exit\n");
  EXPECT_EQ(result.run.ExitStatus(), 5);
  EXPECT_EQ(ReadFile(PathOf("t.txt")).substr(0, 81), "MOUSE NOT PRESENT" + std::string(63, ' ') + "\n");
}

TEST_F(RunnerTest, HowARunEndsIsLogged) {
  EXPECT_EQ(Run("quit\n").Events().back(), "end quit");
  EXPECT_EQ(Run("kill\n").Events().back(), "end kill");
  EXPECT_EQ(Run("wait 1\n").Events().back(), "end script");
  EXPECT_EQ(Run("clock 86399.99\nwait 1\n").log, "0.99 end script\n");  // the clock falls back at midnight
}

TEST_F(RunnerTest, SnapshotHasTheGamePaletteAfterStartUp) {
  Run("wait 0.5\nsnap start.png\n");
  const std::optional<IndexedImage> image = ReadIndexedPng(PathOf("start.png").string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 640);
  EXPECT_EQ(image->height, 480);
  const Rgb8 expected[16] = {{0, 109, 255},   {255, 255, 255}, {255, 73, 73},  {255, 255, 255},
                             {255, 202, 61},  {227, 227, 227}, {0, 109, 255},  {194, 194, 194},
                             {121, 121, 121}, {85, 85, 255},   {85, 255, 85},  {85, 255, 255},
                             {255, 85, 85},   {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(image->palette[i], expected[i]) << "colour " << i;
  for (std::size_t i = 0; i < image->indices.size(); ++i) {
    ASSERT_EQ(image->indices[i], CurrentScreen().pixels[i]) << "pixel " << i;
  }
}

// Runs the executable itself, as a user would, and gives its exit status; standard
// output goes to `output`, standard error to err.txt.
int RunExecutable(const std::string& arguments, const std::string& output = "out.txt",
                  const std::string& launcher = "") {
  return test::ExitStatusOf(launcher + std::string(VK_HEADLESS_EXE) + " " + arguments + " >" + output +
                            " 2>err.txt");
}

TEST_F(RunnerTest, ExecutableExitStatus) {
  std::ofstream(PathOf("bad.txt")) << "wait 1\n\nfly away\n";
  EXPECT_EQ(RunExecutable("bad.txt"), 2);
  EXPECT_NE(ReadFile(PathOf("err.txt")).find(":3:"), std::string::npos);
  EXPECT_EQ(ReadFile(PathOf("out.txt")), "");  // nothing ran
  std::ofstream(PathOf("good.txt")) << "wait 1\n";
  EXPECT_EQ(RunExecutable("--no-mouse --log run.log good.txt"), 5);
  EXPECT_EQ(ReadFile(PathOf("run.log")), "43200.00 text \"MOUSE NOT PRESENT\"\n43200.00 end exit\n");
  EXPECT_EQ(RunExecutable("--bogus good.txt"), 2);
}

// A log longer than the pieces it is written in comes out whole and in order, to a file
// and to standard output alike.
TEST_F(RunnerTest, ALongLogIsWrittenWholeAndInOrder) {
  constexpr int Beeps = 6000;  // lines of 14 bytes: over 80 KB
  std::string script = test::ToTheGameScreen;
  // With fewer than two numbers picked, the start key only beeps.
  for (int i = 0; i < Beeps; ++i) script += "key Space\nwait 0.01\n";
  std::ofstream(PathOf("long.txt")) << script;
  EXPECT_EQ(RunExecutable("--log long.log long.txt"), 0);
  const std::string log = ReadFile(PathOf("long.log"));
  EXPECT_EQ(ReadFile(PathOf("out.txt")), "");
  std::filesystem::remove(PathOf("KENOPLYR.DTR"));  // the second run starts as the first did
  EXPECT_EQ(RunExecutable("long.txt"), 0);
  EXPECT_EQ(ReadFile(PathOf("out.txt")), log);
  std::istringstream lines(log);
  int beeps = 0;
  double last = 0;
  std::string lastLine;
  for (std::string line; std::getline(lines, line); lastLine = line) {
    SCOPED_TRACE(line);
    ASSERT_EQ(line.find('.'), 5u);
    ASSERT_EQ(line.find(' '), 8u);
    const double reading = std::stod(line.substr(0, 8));
    ASSERT_GE(reading, last);
    last = reading;
    beeps += line.substr(9) == "beep";
  }
  EXPECT_EQ(beeps, Beeps);
  EXPECT_TRUE(lastLine.ends_with(" end script")) << lastLine;
}

TEST_F(RunnerTest, AStopIsLoggedAndGivesStatusOne) {
  std::filesystem::remove(PathOf("KENOSTSW.DTB"));  // passes the start-up check, missed at set-up
  std::ofstream(PathOf("s.txt")) << test::SignInAs("PLAYER") << "key Enter\nwait 1\n";
  EXPECT_EQ(RunExecutable("s.txt"), 1);
  EXPECT_NE(ReadFile(PathOf("out.txt")).find("stop \"File not found\""), std::string::npos);
  EXPECT_EQ(ReadFile(PathOf("err.txt")),
            "vaskkeno-headless: " + PathOf("KENOSTSW.DTB").string() + ": no such file\n");
}

// The runner's own failures: its message with the file's name on standard error and
// status 2, never a stop of the game in the log.
class RunnerFailureTest : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device to write to";
  }
  std::string Errors() const { return ReadFile(PathOf("err.txt")); }
  std::string Log() const { return ReadFile(PathOf("out.txt")); }
};

// A snapshot or text dump that cannot be written while the program runs cuts the run off.
TEST_F(RunnerFailureTest, AnOutputFailingDuringTheRunIsTheRunnersError) {
  for (const std::string command : {"snap /dev/full", "text /dev/full", "snap no/such/dir/a.png"}) {
    SCOPED_TRACE(command);
    std::ofstream(PathOf("s.txt")) << "wait 0.5\n" << command << "\nwait 1\nsnap after.png\n";
    EXPECT_EQ(RunExecutable("s.txt"), 2);
    EXPECT_NE(Errors().find("vaskkeno-headless: cannot write " + command.substr(5) + ": "), std::string::npos)
        << Errors();
    EXPECT_EQ(Log().find("stop"), std::string::npos) << Log();
    EXPECT_TRUE(Log().ends_with(" end abort\n")) << Log();
    EXPECT_FALSE(std::filesystem::exists(PathOf("after.png")));
  }
}

// After the program has ended, the outputs left run on its last screen; one that fails
// is reported and the log still ends with how the program ended.
TEST_F(RunnerFailureTest, AnOutputFailingAfterTheEndIsTheRunnersError) {
  std::ofstream(PathOf("s.txt")) << "wait 1\ntext /dev/full\n";
  EXPECT_EQ(RunExecutable("--no-mouse s.txt"), 2);
  EXPECT_TRUE(Errors().starts_with("vaskkeno-headless: cannot write /dev/full: ")) << Errors();
  EXPECT_EQ(Log(), "43200.00 text \"MOUSE NOT PRESENT\"\n43200.00 end exit\n");
}

TEST_F(RunnerFailureTest, ALogThatCannotBeWrittenIsTheRunnersError) {
  std::ofstream(PathOf("s.txt")) << "wait 1\n";
  EXPECT_EQ(RunExecutable("--no-mouse --log /dev/full s.txt"), 2);
  EXPECT_EQ(Errors(), "vaskkeno-headless: cannot write /dev/full\n");
  EXPECT_EQ(RunExecutable("--no-mouse s.txt", "/dev/full"), 2);
  EXPECT_EQ(Errors(), "vaskkeno-headless: cannot write standard output\n");
}

// A wait that would never end (or overflow the clock) is a bad script, refused before anything runs.
TEST_F(RunnerTest, AWaitLongerThanADayIsABadScript) {
  for (const std::string seconds : {"86400.5", "9e15", "1e308"}) {
    std::ofstream(PathOf("s.txt")) << "wait 1\nwait " << seconds << "\n";
    EXPECT_EQ(RunExecutable("s.txt"), 2) << seconds;
    EXPECT_NE(ReadFile(PathOf("err.txt")).find("s.txt:2: "), std::string::npos) << seconds;
    EXPECT_EQ(ReadFile(PathOf("out.txt")), "") << seconds;
  }
}

// An indented type line types its text, not the end of its command word.
TEST_F(RunnerTest, AnIndentedTypeLineTypesItsText) {
  std::ofstream(PathOf("s.txt")) << "  type bob\n\tkey Enter\nwait 0.1\ntext greet.txt\n";
  EXPECT_EQ(RunExecutable("s.txt"), 0);
  EXPECT_EQ(test::TextFileRow(PathOf("greet.txt"), 8).substr(9, 21), "ENTER YOUR NAME:  bob");
  EXPECT_EQ(test::TextFileRow(PathOf("greet.txt"), 10).substr(9, 15), "Welcome BOB !!!");
}

// A script that cannot be read is not run as an empty one.
TEST_F(RunnerTest, AScriptThatCannotBeReadIsTheRunnersError) {
  std::filesystem::create_directory(PathOf("scripts"));
  EXPECT_EQ(RunExecutable("scripts"), 2);
  EXPECT_EQ(ReadFile(PathOf("err.txt")), "vaskkeno-headless: cannot read scripts: is a directory\n");
  EXPECT_EQ(RunExecutable("missing.txt"), 2);
  EXPECT_EQ(ReadFile(PathOf("err.txt")), "vaskkeno-headless: cannot read missing.txt: no such file\n");
  EXPECT_EQ(ReadFile(PathOf("out.txt")), "");  // nothing ran
}

TEST_F(RunnerTest, AScriptWithoutReadPermissionIsTheRunnersError) {
  std::ofstream(PathOf("locked.txt")) << "wait 1\n";
  std::filesystem::permissions(PathOf("locked.txt"), std::filesystem::perms::none);
  // The superuser reads every file by the capabilities that override a file's mode; the
  // runner is started without them, so that the mode holds for it as for anyone.
  const std::string withoutOverride =
      ::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
  EXPECT_EQ(RunExecutable("locked.txt", "out.txt", withoutOverride), 2);
  EXPECT_EQ(ReadFile(PathOf("err.txt")), "vaskkeno-headless: cannot read locked.txt: permission denied\n");
}

}  // namespace
}  // namespace vk
