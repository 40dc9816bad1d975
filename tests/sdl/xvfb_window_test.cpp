// The real game under an X server: its window shows the program's screen pixel for pixel.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frame/run_program.h"
#include "platform/backend.h"
#include "platform/null_backend.h"
#include "platform/pointer/pointer_arrow_shape.h"
#include "platform/stop.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/sdl/x_session.h"
#include "tests/sdl/xwd_image.h"
#include "tests/support/eventually.h"
#include "tests/support/installed_backend.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using sdltest::ChildProcess;
using sdltest::CommandOutput;

// Runs the program in-process on a machine that gives no key and no click, until it has
// waited a while for a key: the stage the real game sits at while the test looks at it.
class WaitingStageRecorder final : public NullBackend {
 public:
  static constexpr int EmptyReadsAtTheWait = 500;

  void Pump(const Screen& screen) override { screen_ = &screen; }
  double SecondsSinceMidnight() override { return 43200 + 0.001 * ++clockReads_; }
  std::string NextKey() override {
    if (++emptyReads_ >= EmptyReadsAtTheWait) {
      captured = *screen_;
      throw ProgramEnd{EndReason::Script};
    }
    return "";
  }
  bool PointerPresent() override { return true; }
  PointerSample SamplePointer() override { return {320, 240, 0}; }
  void TextScreenLine(std::string_view line) override { lines.emplace_back(line); }

  Screen captured;
  std::vector<std::string> lines;

 private:
  const Screen* screen_ = nullptr;
  int clockReads_ = 0;
  int emptyReads_ = 0;
};

// A copy of the game's data files, as a player's directory would hold them.
fs::path CopyOfData(const fs::path& into) {
  fs::create_directories(into);
  const fs::path data = fs::path(VK_SOURCE_DIR) / "data";
  if (fs::exists(data)) fs::copy(data, into, fs::copy_options::recursive);
  return into;
}

Screen ScreenAtTheWaitingStage(const fs::path& directory, std::vector<std::string>& lines) {
  const fs::path before = fs::current_path();
  fs::current_path(directory);
  WaitingStageRecorder recorder;
  const test::InstalledBackend installed(recorder);
  try {
    RunProgram();
  } catch (const ProgramEnd&) {
  } catch (const ProgramStop& stop) {
    ADD_FAILURE() << "the program stopped in-process: " << stop.message;
  }
  fs::current_path(before);
  lines = recorder.lines;
  return recorder.captured;
}

class XvfbWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = sdltest::MissingTools({"Xvfb", "xwd", "xdotool"});
    if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
    x_ = std::make_unique<sdltest::XSession>(2048, 1536);
    ASSERT_TRUE(x_->Started()) << "Xvfb did not start";
    display_ = x_->Display();
  }

  std::optional<std::string> X(const std::string& command) { return x_->Run(command); }
  std::string FindWindow(ChildProcess& game) { return x_->FindGameWindow(game); }
  std::optional<sdltest::XwdImage> Screenshot(const std::string& window) { return x_->Screenshot(window); }

  std::unique_ptr<sdltest::XSession> x_;
  std::string display_;
};

// The first window pixel that does not show the screen at `scale`, described; empty when
// the whole window is the screen at that scale.
std::string FirstDifference(const sdltest::XwdImage& shot, const Screen& screen, int scale) {
  if (shot.width != ScreenWidth * scale || shot.height != ScreenHeight * scale)
    return "window is " + std::to_string(shot.width) + " x " + std::to_string(shot.height);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const int colour = screen.At(x / scale, y / scale);
      const std::uint32_t expected = sdltest::ExpectedArgb(screen.palette[colour]) & 0xFFFFFF;
      if (shot.At(x, y) != expected)
        return "window pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(shot.At(x, y)) + ", screen pixel (" + std::to_string(x / scale) + ", " +
               std::to_string(y / scale) + ") has colour " + std::to_string(colour) + " = " +
               std::to_string(expected);
    }
  return "";
}

std::vector<std::string> LinesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The OpenGL and LLVM libraries a renderer would pull in (Mesa's software OpenGL on a
// machine without a GPU driver), as mapped into a running program.
std::vector<std::string> GraphicsLibrariesMapped(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> found;
  for (std::string line; std::getline(maps, line);)
    for (const char* name : {"libGL", "libEGL", "libLLVM", "libgallium", "dri/"})
      if (line.find(name) != std::string::npos) found.push_back(line.substr(line.find('/')));
  return found;
}

TEST_F(XvfbWindowTest, WindowShowsTheScreenAtEveryWholeScale) {
  test::ScratchDirectory scratch;
  std::vector<std::string> expectedLines;
  const Screen expected = ScreenAtTheWaitingStage(CopyOfData(scratch.Path() / "in-process"), expectedLines);

  const fs::path output = scratch.Path() / "stdout.txt";
  ChildProcess game(ChildProcess::Options{
      .arguments = {VK_GAME_EXE},
      .environment = {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}},
      .directory = CopyOfData(scratch.Path() / "game").string(),
      .outputFile = output.string(),
      .errorFile = (scratch.Path() / "stderr.txt").string()});
  const std::string window = FindWindow(game);
  ASSERT_FALSE(window.empty()) << "no game window appeared";
  // Off the window, which stands centred on the screen: no arrow is drawn over it then.
  X("xdotool mousemove 0 0");
  // The window is up and has been drawn in: still no graphics library in the process.
  EXPECT_EQ(GraphicsLibrariesMapped(game.Pid()), std::vector<std::string>{});

  // The window opens at scale 3 on this 2048 x 1536 screen; then it is made smaller.
  for (int scale : {3, 2, 1}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    if (scale != 3)
      X("xdotool windowsize " + window + " " + std::to_string(ScreenWidth * scale) + " " +
        std::to_string(ScreenHeight * scale));
    std::string difference = "no screenshot";
    test::Eventually(
        [&] {
          if (const auto shot = Screenshot(window)) difference = FirstDifference(*shot, expected, scale);
          return difference.empty();
        },
        [&] { return !game.Running(); });
    EXPECT_EQ(difference, "");
  }

  // Asked to terminate, the game ends as a quit: status 0.
  game.Signal(SIGTERM);
  const std::optional<int> status = game.WaitForExit(test::GenerousSeconds);
  ASSERT_TRUE(status.has_value()) << "the game did not end on SIGTERM";
  ASSERT_TRUE(WIFEXITED(*status)) << "wait status " << *status;
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  // What it wrote on the text screen also went to standard output, line by line.
  EXPECT_EQ(LinesOf(output), expectedLines);
}

// What the window should show with the arrow's tip on screen pixel (x, y): the picture
// without the arrow, and over it the arrow's fill and outline at `scale`.
std::string ArrowDifference(const sdltest::XwdImage& shot, const sdltest::XwdImage& without, int scale, int x,
                            int y) {
  if (shot.width != without.width || shot.height != without.height) return "the window changed its size";
  for (int wy = 0; wy < shot.height; ++wy)
    for (int wx = 0; wx < shot.width; ++wx) {
      const ArrowPart part = ArrowPartAt(wx / scale - x, wy / scale - y);
      const std::uint32_t expected = part == ArrowPart::Fill      ? 0xFFFFFFu
                                     : part == ArrowPart::Outline ? 0x000000u
                                                                  : without.At(wx, wy);
      if (shot.At(wx, wy) != expected)
        return "window pixel (" + std::to_string(wx) + ", " + std::to_string(wy) + ") is " +
               std::to_string(shot.At(wx, wy)) + ", want " + std::to_string(expected);
    }
  return "";
}

// Moving the pointer presents only the arrow's old and new places: the arrow appears
// where the pointer is, and where it was the picture is whole again.
TEST_F(XvfbWindowTest, PointerMovesRedrawTheArrowAndLeaveNoTrace) {
  test::ScratchDirectory scratch;
  ChildProcess game(ChildProcess::Options{
      .arguments = {VK_GAME_EXE},
      .environment = {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_AUDIODRIVER", "dummy"}},
      .directory = CopyOfData(scratch.Path() / "game").string(),
      .outputFile = "/dev/null",
      .errorFile = "/dev/null"});
  const std::string window = FindWindow(game);
  ASSERT_FALSE(window.empty()) << "no game window appeared";
  X("xdotool mousemove 0 0");
  // A new player signs in and goes on to the game screen, where the arrow shows.
  X("xdotool type --window " + window + " PLAYER");
  X("xdotool key --window " + window + " Return y Return Return");

  // The picture with no arrow, once it has settled on the game screen: the same in five
  // screenshots in a row, so that a loaded machine still between two stages of the
  // sign-in is not taken for it.
  std::optional<sdltest::XwdImage> without;
  int alike = 0;
  test::Eventually(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto shot = Screenshot(window);
        alike = shot && without && shot->pixels == without->pixels ? alike + 1 : 0;
        without = std::move(shot);
        return alike >= 4;
      },
      [&] { return !game.Running(); });
  ASSERT_TRUE(without.has_value()) << "no screenshot";
  const int scale = without->width / ScreenWidth;
  ASSERT_GE(scale, 1);

  for (const auto& [arrowX, arrowY] : {std::pair{200, 150}, std::pair{400, 300}, std::pair{203, 152}}) {
    // Named again: a lambda may not capture a structured binding with every compiler.
    const int x = arrowX;
    const int y = arrowY;
    SCOPED_TRACE("arrow at " + std::to_string(x) + ", " + std::to_string(y));
    X("xdotool mousemove --window " + window + " " + std::to_string(x * scale + scale / 2) + " " +
      std::to_string(y * scale + scale / 2));
    std::string difference = "no screenshot";
    test::Eventually(
        [&] {
          if (const auto shot = Screenshot(window))
            difference = ArrowDifference(*shot, *without, scale, x, y);
          return difference.empty();
        },
        [&] { return !game.Running(); });
    EXPECT_EQ(difference, "");
  }
  EXPECT_EQ(GraphicsLibrariesMapped(game.Pid()), std::vector<std::string>{});
}

}  // namespace
}  // namespace vk
