// The game's executable and its command line, as a user types it: exit statuses, the
// first line it prints, what --dir does to a real window, and the window's class and start.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/sdl_test_support.h"
#include "tests/sdl/x_session.h"
#include "tests/support/eventually.h"
#include "tests/support/process.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using sdltest::ChildProcess;

std::string FirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// The version the changelog's first release heading gives.
std::string ChangelogVersion() {
  std::ifstream in(fs::path(VK_SOURCE_DIR) / "CHANGELOG.md");
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("## ")) return line.substr(3, line.find(' ', 3) - 3);
  }
  return "";
}

// Without a display: none of these may open a window or touch the directory.
TEST(GameCommandLineTest, EachCommandLineEndsWithItsStatusAndFirstLine) {
  struct Case {
    std::string arguments;
    int status;
    std::string output;  // the first line on standard output
    std::string error;   // the first line on standard error
  };
  const Case cases[] = {
      {"--help", 0, "Usage: vaskkeno [OPTION]...", ""},
      {"-h", 0, "Usage: vaskkeno [OPTION]...", ""},
      {"--version", 0, "vaskkeno (VASK KENO) " + ChangelogVersion(), ""},
      {"--bogus", 2, "", "vaskkeno: unknown option '--bogus'"},
      {"--dir", 2, "", "vaskkeno: option '--dir' needs a value"},
      {"--dir nowhere", 2, "", "vaskkeno: nowhere: no such directory"},
      {"--dir game.txt", 2, "", "vaskkeno: game.txt: not a directory"},
      // The directory is a part of the command line that --version checks too, so that
      // the launcher can have every option checked before it makes anything.
      {"--dir nowhere --version", 2, "", "vaskkeno: nowhere: no such directory"},
      {"--version --dir game.txt", 2, "", "vaskkeno: game.txt: not a directory"},
      {"--dir . --version", 0, "vaskkeno (VASK KENO) " + ChangelogVersion(), ""},
      {"--window extra", 2, "", "vaskkeno: unexpected argument 'extra'"},
  };
  ASSERT_NE(ChangelogVersion(), "");
  for (const Case& c : cases) {
    SCOPED_TRACE("vaskkeno " + c.arguments);
    const test::ScratchDirectory scratch;
    std::ofstream(scratch.Path() / "game.txt") << "not a directory\n";
    const std::string command = "cd '" + scratch.Path().string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY '" + VK_GAME_EXE + "' " +
                                c.arguments + " >out.txt 2>err.txt";
    EXPECT_EQ(test::ExitStatusOf(command), c.status);
    EXPECT_EQ(FirstLine(scratch.Path() / "out.txt"), c.output);
    EXPECT_EQ(FirstLine(scratch.Path() / "err.txt"), c.error);
    // Nothing was made: no save file, no backup.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch.Path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"err.txt", "game.txt", "out.txt"}));
  }
}

class GameWindowOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = sdltest::MissingTools({"Xvfb", "xdotool"});
    if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
    x_ = std::make_unique<sdltest::XSession>(1280, 1024);
    ASSERT_TRUE(x_->Started()) << "Xvfb did not start";
  }

  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments, const fs::path& directory) {
    std::vector<std::string> command{VK_GAME_EXE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return std::make_unique<ChildProcess>(
        ChildProcess::Options{.arguments = command,
                              .environment = {{"DISPLAY", x_->Display()},
                                              {"SDL_VIDEODRIVER", std::nullopt},
                                              {"SDL_AUDIODRIVER", "dummy"}},
                              .directory = directory.string(),
                              .outputFile = (directory / "out.txt").string(),
                              .errorFile = (directory / "err.txt").string()});
  }

  // The exit status once the game has ended, or -1.
  static int ExitStatus(ChildProcess& game) {
    const std::optional<int> status = game.WaitForExit(test::GenerousSeconds);
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
  }

  static void CopyData(const fs::path& into) {
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "data")) {
      if (entry.path().extension() == ".DTB") fs::copy_file(entry.path(), into / entry.path().filename());
    }
  }

  std::unique_ptr<sdltest::XSession> x_;
};

// --dir plays in the directory it names: the save file is made there, not where the game
// was started. The window's class is the one the desktop entry names.
TEST_F(GameWindowOptionsTest, DirPlaysThereInAWindowOfTheEntrysClass) {
  if (!sdltest::MissingTools({"xprop"}).empty()) GTEST_SKIP() << "not installed: xprop";
  const test::ScratchDirectory scratch;
  const fs::path here = scratch.Path() / "here";
  const fs::path there = scratch.Path() / "there";
  fs::create_directories(here);
  CopyData(there);
  const auto game = Start({"--window", "--dir", there.string()}, here);
  const std::string window = x_->FindGameWindow(*game);
  ASSERT_FALSE(window.empty()) << "no game window appeared; the game said: " << FirstLine(here / "err.txt");
  EXPECT_TRUE(test::Eventually([&] { return fs::exists(there / "KENOPLYR.DTR"); }));
  EXPECT_FALSE(fs::exists(here / "KENOPLYR.DTR"));
  EXPECT_EQ(x_->Run("xprop -id " + window + " WM_CLASS"), "WM_CLASS(STRING) = \"vaskkeno\", \"vaskkeno\"\n");
  // The window's icon, given once the first picture is shown: 64 x 64, its first pixel
  // the board's blue of the desktop icon.
  std::optional<std::string> icon;
  EXPECT_TRUE(test::Eventually([&] {
    icon = x_->Run("xprop -id " + window + " -notype -f _NET_WM_ICON 32c ' $0 $1 $2\\n' _NET_WM_ICON");
    return icon == "_NET_WM_ICON 64 64 4278218239\n";
  })) << icon.value_or("(xprop failed)");
  // Given with it, the least size: the picture's own.
  EXPECT_NE(x_->Run("xprop -id " + window + " WM_NORMAL_HINTS").value_or("").find("minimum size: 640 by 480"),
            std::string::npos);
  game->Signal(SIGTERM);
  EXPECT_EQ(ExitStatus(*game), 0);
}

// The window opens fullscreen when asked (--fullscreen), else as a window. A bare X server
// has no window manager to make a window fullscreen, so this is seen on SDL's dummy driver.
TEST(GameWindowStartTest, TheWindowStartsFullscreenOnlyWhenAsked) {
  sdltest::UseDummyDrivers();
  for (const bool fullscreen : {false, true}) {
    SCOPED_TRACE(fullscreen);
    SdlBackend backend(TimeSource{}, fullscreen);
    EXPECT_EQ((SDL_GetWindowFlags(backend.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                  SDL_WINDOW_FULLSCREEN_DESKTOP,
              fullscreen);
  }
}

// --speak where no speech server can be reached: the game says so in one line on
// standard error and plays on, until it is ended as ever. The address libspeechd is given
// and the command it would start a server with both lie in the scratch directory, so no
// real server is reached or started.
TEST(GameSpeechTest, SpeakWithoutASpeechServerSaysSoOnceAndPlaysOn) {
  const test::ScratchDirectory scratch;
  for (const auto& entry : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "data")) {
    if (entry.path().extension() == ".DTB")
      fs::copy_file(entry.path(), scratch.Path() / entry.path().filename());
  }
  const fs::path standIn = scratch.Path() / "no-speech-server";
  std::ofstream(standIn) << "#!/bin/sh\nexit 1\n";
  fs::permissions(standIn, fs::perms::owner_all);
  const fs::path errors = scratch.Path() / "err.txt";
  ChildProcess game(ChildProcess::Options{
      .arguments = {VK_GAME_EXE, "--speak"},
      .environment = {{"SDL_VIDEODRIVER", "dummy"},
                      {"SDL_AUDIODRIVER", "dummy"},
                      {"SPEECHD_ADDRESS", "unix_socket:" + (scratch.Path() / "speechd.sock").string()},
                      {"SPEECHD_CMD", standIn.string()},
                      {"XDG_RUNTIME_DIR", scratch.Path().string()},
                      {"XDG_CONFIG_HOME", (scratch.Path() / "config").string()}},
      .directory = scratch.Path().string(),
      .outputFile = (scratch.Path() / "out.txt").string(),
      .errorFile = errors.string()});
  // Told, and still playing: the save file made, the sign-in waiting for a name.
  ASSERT_TRUE(
      test::Eventually([&] { return !FirstLine(errors).empty() && fs::exists(scratch / "KENOPLYR.DTR"); },
                       [&] { return !game.Running(); }));
  EXPECT_TRUE(FirstLine(errors).starts_with("vaskkeno: --speak: no speech server could be reached ("))
      << FirstLine(errors);
  EXPECT_TRUE(FirstLine(errors).ends_with("); the game plays on without speech")) << FirstLine(errors);
  EXPECT_TRUE(game.Running());
  game.Signal(SIGTERM);
  const std::optional<int> status = game.WaitForExit(test::GenerousSeconds);
  ASSERT_TRUE(status && WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  std::ifstream in(errors);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
  EXPECT_FALSE(fs::exists(scratch.Path() / "speechd.sock"));
}

// Missing data files: the window lists them as always, and when it is closed the game
// names them on standard error and exits with status 3.
TEST_F(GameWindowOptionsTest, MissingDataFilesEndWithStatusThreeAndTheirNames) {
  const test::ScratchDirectory scratch;
  CopyData(scratch.Path());
  fs::remove(scratch.Path() / "KENOMN.DTB");
  fs::remove(scratch.Path() / "KENOPAY.DTB");
  const auto game = Start({}, scratch.Path());
  const std::string window = x_->FindGameWindow(*game);
  ASSERT_FALSE(window.empty()) << "no game window appeared; the game said: "
                               << FirstLine(scratch.Path() / "err.txt");
  // The list is on the window's text screen, which also goes to standard output.
  test::Eventually([&] { return !FirstLine(scratch.Path() / "out.txt").empty(); });
  EXPECT_EQ(FirstLine(scratch.Path() / "out.txt"), "FILE MISSING FROM RUN TIME DIRECTORY :   KENOMN.DTB");
  ASSERT_TRUE(x_->RequestClose(window));
  EXPECT_EQ(ExitStatus(*game), 3);
  EXPECT_EQ(FirstLine(scratch.Path() / "err.txt"), "vaskkeno: " + fs::canonical(scratch.Path()).string() +
                                                       ": missing data files KENOMN.DTB, KENOPAY.DTB");
  EXPECT_FALSE(fs::exists(scratch.Path() / "KENOPLYR.DTR"));
}

}  // namespace
}  // namespace vk
