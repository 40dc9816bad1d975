// The headless runner: scripts, the virtual clock, pointer hand-over, the log, snapshots, exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/png/png_file.h"
#include "scenario.h"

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

TEST(HeadlessBackendTest, LogLinesAndTheVirtualClock) {
  std::ostringstream log;
  HeadlessBackend backend(ParseScript("clock 100.005\nwait 5\n"), {}, log);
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
  EXPECT_EQ(log.str(),
            "100.00 beep\n"
            "100.00 tune \"MN o3 L8 C\" 0.250\n"
            "100.25 record KENOPLYR.DTR 1\n"
            "100.25 text \"\"\n");
}

TEST(HeadlessBackendTest, PointerChangesWaitForAPollOrATenthOfASecond) {
  std::ostringstream log;
  HeadlessBackend backend(ParseScript("move 100 100\nmove 200 200\nwait 10\n"), {}, log);
  Screen screen;
  backend.Pump(screen);
  EXPECT_EQ(backend.Pointer().x, 100);
  backend.Pump(screen);
  EXPECT_EQ(backend.Pointer().x, 100);  // not yet polled
  EXPECT_EQ(backend.SamplePointer().x, 100);
  backend.Pump(screen);
  EXPECT_EQ(backend.Pointer().x, 200);  // the poll saw the first move
  for (int i = 0; i < 100; ++i) backend.Pump(screen);
  EXPECT_EQ(backend.Pointer().x, 200);
  backend.Pump(screen);  // 0.1 s without a poll lets the move go by
  backend.ConfinePointer(0, 0, 150, 479);
  EXPECT_EQ(backend.Pointer().x, 150);  // kept inside the new range
}

TEST(HeadlessBackendTest, TheEndOfTheScriptEndsTheRun) {
  std::ostringstream log;
  HeadlessBackend backend(ParseScript("wait 0.002\n"), {}, log);
  Screen screen;
  backend.Pump(screen);
  backend.Pump(screen);
  EXPECT_THROW(backend.Pump(screen), ProgramEnd);
}

class RunnerTest : public ScenarioTest {};

TEST_F(RunnerTest, WithoutAMouseTheProgramSaysSoAndEnds) {
  const test::ScenarioResult result = Run("wait 1\ntext t.txt\n", {.noMouse = true});
  EXPECT_EQ(result.log, "43200.00 text \"MOUSE NOT PRESENT\"\n43200.00 end exit\n");
  EXPECT_EQ(result.run.ExitStatus(), 0);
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

// Runs the executable itself, as a user would, and gives its exit status.
int RunExecutable(const std::string& arguments) {
  const int status =
      std::system((std::string(VK_HEADLESS_EXE) + " " + arguments + " >out.txt 2>err.txt").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(RunnerTest, ExecutableExitStatus) {
  std::ofstream(PathOf("bad.txt")) << "wait 1\n\nfly away\n";
  EXPECT_EQ(RunExecutable("bad.txt"), 2);
  EXPECT_NE(ReadFile(PathOf("err.txt")).find(":3:"), std::string::npos);
  EXPECT_EQ(ReadFile(PathOf("out.txt")), "");  // nothing ran
  std::ofstream(PathOf("good.txt")) << "wait 1\n";
  EXPECT_EQ(RunExecutable("--no-mouse --log run.log good.txt"), 0);
  EXPECT_EQ(ReadFile(PathOf("run.log")), "43200.00 text \"MOUSE NOT PRESENT\"\n43200.00 end exit\n");
  EXPECT_EQ(RunExecutable("--bogus good.txt"), 2);
}

TEST_F(RunnerTest, AStopIsLoggedAndGivesStatusThree) {
  std::filesystem::remove(PathOf("KENOPAY.DTB"));
  std::ofstream(PathOf("s.txt")) << test::SignInAs("PLAYER") << "key Enter\nwait 1\n";
  EXPECT_EQ(RunExecutable("s.txt"), 3);
  EXPECT_NE(ReadFile(PathOf("out.txt")).find("stop \"File not found\""), std::string::npos);
  EXPECT_EQ(ReadFile(PathOf("err.txt")), "File not found\n");
}

}  // namespace
}  // namespace vk
