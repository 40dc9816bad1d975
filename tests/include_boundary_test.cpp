// The boundaries of the source tree, checked over every source file: which folder may
// include which, and where SDL and the operating system may be included.
//
// The folders stand in layers, listed below from the bottom up. A file may include a
// file of its own folder or of a folder in a lower layer, never one of its own layer or
// above, so that every include runs one way and no two folders need each other. A
// folder is the longest listed path a file's path starts with (tests/support/ is part of
// tests/, platform/sdl/ and platform/display/ are folders of their own, apart from the
// seam at the top of platform/); a source file in a folder that is not listed fails too,
// so that a new folder is given its place.
//
// The platform rule:
// - SDL (and the X window system) only in platform/sdl/, the real backend, and tests/sdl/,
//   its tests; the speech server's library (libspeechd) only in platform/sdl/.
// - Operating-system headers (unistd.h, sys/..., fcntl.h, signal.h, dirent.h,
//   windows.h, ...) only in platform/ and the folders under it, and in the few test
//   files that must act on the machine itself and say why in the list below: start,
//   signal and wait for processes, or make a disk fail. Every other test reaches the
//   machine through the game's own services or through tests/support/.
// The C and C++ standard headers (<csignal>, <cstdio>, <filesystem>, ...) are not
// operating-system headers.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace vk {
namespace {

namespace fs = std::filesystem;

// The layers, bottom first, each with why it stands where it does.
struct Layer {
  std::vector<std::string_view> folders;
  std::string_view why;
};
const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers{
      {{"platform"},
       "the backend seam: the backend, the screen and tones it is handed, the state every service keeps, the "
       "stop, the quit request and the null backend: nothing of the game"},
      {{"platform/display", "platform/sound", "platform/time", "platform/files", "platform/pointer"},
       "the services on the seam, which know nothing of each other: drawing and text, tunes, the clock, "
       "waits and random numbers, files, the pointer"},
      {{"platform/keys"}, "the keyboard: line input echoes its keys on the display and waits for them"},
      {{"platform/png"}, "PNG files of a screen, on the services' screen"},
      {{"state"}, "every program-wide value, the state types and the screen layout: read by all of the game"},
      {{"players"}, "the save file, and the counting of the statistics"},
      {{"input"}, "the mouse protocol and the mapping of keys and clicks to commands"},
      {{"screens"}, "every screen's drawing; screens hide the pointer and read the save file's records"},
      {{"game"}, "picking, the draw, settlement, bet and account: they redraw the game screen"},
      {{"frame"}, "start-up, the main loop, dispatch, cash out and the end of a run"},
      {{"platform/sdl", "platform/headless", "platform/web"},
       "the backends, which know nothing of each other; the runner drives the frame"},
      {{"programs"}, "the entry points, one for each backend"},
      {{"tools", "bench", "tests"},
       "the data builder, the benchmarks and the tests, none of them part of another"},
  };
  return layers;
}

struct Place {
  std::string_view folder;
  std::size_t layer = 0;
};

// The folder a path (relative to the source tree, with slashes) lies in, or nothing when
// no listed folder holds it.
std::optional<Place> PlaceOf(std::string_view path) {
  std::optional<Place> place;
  for (std::size_t layer = 0; layer < Layers().size(); ++layer) {
    for (const std::string_view folder : Layers()[layer].folders) {
      const bool inside = path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
                          path[folder.size()] == '/';
      if (inside && (!place || folder.size() > place->folder.size())) place = Place{folder, layer};
    }
  }
  return place;
}

// Why `file` may not include the project's file `header` (a path from the top of the
// source tree), or nothing when it may; headers outside every listed folder (standard,
// system and library headers) are not the table's business.
std::optional<std::string> LayerBreach(std::string_view file, std::string_view header) {
  const std::optional<Place> from = PlaceOf(file);
  if (!from) return "lies in a folder that the layer table in include_boundary_test.cpp does not list";
  const std::optional<Place> to = PlaceOf(header);
  if (!to || to->folder == from->folder || to->layer < from->layer) return std::nullopt;
  return "includes \"" + std::string(header) + "\": " + std::string(from->folder) + "/ may not include " +
         std::string(to->folder) + "/, which stands " + (to->layer == from->layer ? "beside" : "above") +
         " it in the layer table";
}

// Test files that may include operating-system headers, and why.
struct Exception {
  std::string_view file;
  std::string_view reason;
};
constexpr std::array<Exception, 11> OsHeaderExceptions{{
    {"tests/support/process.cpp", "decodes the exit status of a command the tests run"},
    {"tests/support/named_pipe.cpp", "makes a named pipe, a file that is not a regular file"},
    {"tests/sdl/child_process.h", "starts, signals and waits for the game as a child process"},
    {"tests/sdl/child_process.cpp", "starts, signals and waits for the game as a child process"},
    {"tests/sdl/xvfb_window_test.cpp", "signals the real game and reads its exit status"},
    {"tests/sdl/x_session.cpp", "reads the display number from an X server through a pipe"},
    {"tests/sdl/end_to_end_test.cpp", "signals the real game and waits for it"},
    {"tests/sdl/game_command_line_test.cpp", "signals the real game and reads its exit status"},
    {"tests/support/small_file_system.cpp", "mounts a full or a read-only file system for a child process"},
    {"tests/sdl/sound_test.cpp", "keeps standard error aside to read what the sound drivers write on it"},
    {"tests/sdl/speech_test.cpp",
     "serves a stand-in speech server on a socket of its own, and keeps standard error aside"},
}};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Outside the window backend and its tests, only the peer the window's figures are read
// against may speak to SDL itself.
constexpr std::array<Exception, 1> WindowHeaderExceptions{{
    {"bench/sdl_peer.cpp", "the minimal SDL2 program the window's benchmark figures are read against"},
}};

bool MayIncludeWindowHeaders(std::string_view file) {
  if (file.substr(0, 13) == "platform/sdl/" || file.substr(0, 10) == "tests/sdl/") return true;
  for (const Exception& exception : WindowHeaderExceptions) {
    if (file == exception.file) return true;
  }
  return false;
}

bool IsWindowSystemHeader(std::string_view header) {
  return StartsWith(header, "SDL") || StartsWith(header, "X11/");
}

bool IsSpeechServerHeader(std::string_view header) {
  static constexpr std::string_view Headers[] = {"libspeechd.h", "libspeechd_version.h", "speechd_types.h",
                                                 "speechd_defines.h", "spd_audio_plugin.h"};
  for (const std::string_view h : Headers) {
    if (header == h) return true;
  }
  return StartsWith(header, "speech-dispatcher/");
}

bool IsOsHeader(std::string_view header) {
  static constexpr std::string_view Headers[] = {
      "unistd.h",  "fcntl.h", "signal.h", "dirent.h",  "windows.h",  "pwd.h",   "grp.h",
      "termios.h", "poll.h",  "dlfcn.h",  "pthread.h", "spawn.h",    "sched.h", "syslog.h",
      "netdb.h",   "io.h",    "direct.h", "process.h", "winsock2.h", "wait.h",  "utime.h",
  };
  static constexpr std::string_view Prefixes[] = {"sys/", "arpa/", "netinet/", "linux/", "mach/"};
  for (const std::string_view h : Headers) {
    if (header == h) return true;
  }
  for (const std::string_view prefix : Prefixes) {
    if (StartsWith(header, prefix)) return true;
  }
  return false;
}

bool MayIncludeOsHeaders(std::string_view file) {
  if (StartsWith(file, "platform/")) return true;
  for (const Exception& exception : OsHeaderExceptions) {
    if (file == exception.file) return true;
  }
  return false;
}

// Why `file` (relative to the source tree, with slashes) may not include `header`, or
// nothing when it may.
std::optional<std::string> Breach(std::string_view file, std::string_view header) {
  if (IsWindowSystemHeader(header) && !MayIncludeWindowHeaders(file))
    return "includes <" + std::string(header) + "> outside platform/sdl/ and tests/sdl/";
  if (IsSpeechServerHeader(header) && !StartsWith(file, "platform/sdl/"))
    return "includes <" + std::string(header) + "> outside platform/sdl/";
  if (IsOsHeader(header) && !MayIncludeOsHeaders(file))
    return "includes the operating-system header <" + std::string(header) +
           "> outside platform/ (a test that must may be listed in include_boundary_test.cpp)";
  return std::nullopt;
}

// The header an #include line names, or nothing for any other line.
std::optional<std::string> IncludedHeader(const std::string& line) {
  static const std::regex Include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::smatch match;
  if (!std::regex_search(line, match, Include)) return std::nullopt;
  return match[1].str();
}

bool IsSourceFile(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".cpp" || extension == ".h" || extension == ".cc" || extension == ".c" ||
         extension == ".hpp";
}

// Hidden directories (.git), build trees (any directory holding a CMakeCache.txt) and
// the browser tests' installed npm packages hold no source of the project.
bool SkippedDirectory(const fs::path& directory) {
  return directory.filename().string().starts_with(".") || directory.filename() == "node_modules" ||
         fs::exists(directory / "CMakeCache.txt");
}

std::vector<fs::path> SourceFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator();
       ++entry) {
    if (entry->is_directory() && SkippedDirectory(entry->path())) {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file() && IsSourceFile(entry->path())) {
      files.push_back(entry->path());
    }
  }
  return files;
}

// A table of files and includes, each with the verdict the rule gives, so that a rule
// that lets everything pass (or stops everything) fails here.
TEST(IncludeBoundaryTest, TheRuleTellsAllowedIncludesFromBreaches) {
  struct Case {
    const char* file;
    const char* header;
    bool allowed;
  };
  const Case cases[] = {
      {"platform/sdl/sdl_video.cpp", "SDL.h", true},
      {"tests/sdl/keyboard_test.cpp", "SDL.h", true},
      {"platform/headless/runner.cpp", "SDL.h", false},  // platform/ alone is not enough for SDL
      {"screens/game_screen.cpp", "SDL2/SDL.h", false},
      {"tests/display_test.cpp", "SDL_events.h", false},
      {"platform/sdl/speech_dispatcher_speaker.cpp", "libspeechd.h", true},
      {"platform/web/web_backend.cpp", "libspeechd.h", false},  // the speech server is the window's
      {"tests/sdl/speech_test.cpp", "libspeechd.h", false},     // its tests reach it through the speaker
      {"programs/window_main.cpp", "speech-dispatcher/libspeechd.h", false},
      {"platform/narration.cpp", "speechd_types.h", false},
      {"platform/files/files.cpp", "unistd.h", true},
      {"platform/quit.cpp", "signal.h", true},  // the seam at the top of platform/ too
      {"platform/web/web_main.cpp", "sys/stat.h", true},
      {"programs/web_main.cpp", "unistd.h", false},  // the programs reach the machine through platform/
      {"players/player_file.cpp", "fcntl.h", false},
      {"frame/run_program.cpp", "signal.h", false},
      {"tests/scenario.h", "unistd.h", false},
      {"tests/sdl/keyboard_test.cpp", "unistd.h", false},  // only the listed test files
      {"tests/support/process.cpp", "sys/wait.h", true},
      {"bench/fairness.cpp", "sys/wait.h", false},  // the count runs on threads, not processes
      {"bench/sdl_peer.cpp", "SDL.h", true},        // the peer, named
      {"bench/sdl_bench.cpp", "SDL.h", false},      // no other benchmark
      {"tools/build_data_files.cpp", "dirent.h", false},
      {"game/draw.cpp", "windows.h", false},
      {"tests/runner_test.cpp", "csignal", true},  // a standard header
      {"tests/runner_test.cpp", "filesystem", true},
      {"bench/sdl_bench.cpp", "platform/sdl/frame_conversion.h", true},  // the game's own headers
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!Breach(c.file, c.header).has_value(), c.allowed) << c.file << " including " << c.header;
  }
  EXPECT_EQ(IncludedHeader("#include <SDL.h>"), "SDL.h");
  EXPECT_EQ(IncludedHeader("  #  include \"tests/sdl/child_process.h\""), "tests/sdl/child_process.h");
  EXPECT_EQ(IncludedHeader("// #include <unistd.h> would be wrong here"), std::nullopt);
}

// Includes that run down, sideways and up the table, each with the verdict it must get.
TEST(IncludeBoundaryTest, TheLayerTableLetsIncludesRunOnlyDownward) {
  struct Case {
    const char* file;
    const char* header;
    bool allowed;
  };
  const Case cases[] = {
      {"game/draw.cpp", "game/draw.h", true},  // its own folder
      {"game/draw.cpp", "screens/game_screen.h", true},
      {"screens/game_screen.cpp", "game/bet_account.h", false},  // up
      {"state/program_state.h", "players/player_file.h", false},
      {"state/program_state.h", "platform/display/display.h", true},
      {"players/player_file.cpp", "state/program_state.h", true},
      {"input/mouse.cpp", "screens/screen_steps.h", false},
      {"frame/run_program.cpp", "screens/sign_in.h", true},
      // the platform knows nothing of the game
      {"platform/display/display_mode.cpp", "state/layout.h", false},
      {"platform/screen.cpp", "platform/png/png_file.h", false},
      {"platform/backend.h", "platform/time/wait.h", false},  // the seam knows no service on it
      {"platform/time/wait.cpp", "platform/backend.h", true},
      {"platform/display/text_output.cpp", "platform/platform_state.h", true},
      {"platform/keys/keyboard.cpp", "platform/display/display.h", true},
      {"platform/display/text_output.cpp", "platform/keys/key_codes.h", false},  // up
      {"platform/sound/sound.cpp", "platform/time/wait.h", false},               // beside
      {"platform/files/files.cpp", "platform/pointer/pointer_latch.h", false},   // beside
      {"platform/display/shapes.cpp", "platform/png/png_file.h", false},
      {"platform/headless/runner.cpp", "platform/keys/typed_text.h", true},
      {"platform/headless/runner.cpp", "platform/png/png_file.h", true},
      {"platform/headless/runner.cpp", "frame/run_program.h", true},
      {"platform/web/web_main.cpp", "platform/headless/script.h", false},  // beside
      {"platform/sdl/sdl_video.cpp", "platform/sdl/frame_conversion.h", true},
      {"platform/web/compat/std_compat.h", "platform/web/web_bridge.h", true},  // a subfolder of its folder
      {"programs/window_main.cpp", "platform/sdl/sdl_backend.h", true},
      {"platform/sdl/sdl_backend.cpp", "programs/window_main.h", false},
      {"tools/build_data_files.cpp", "platform/null_backend.h", true},
      {"tools/build_data_files.cpp", "tests/support/golden.h", false},     // beside
      {"tests/sdl/end_to_end_test.cpp", "tests/support/process.h", true},  // one folder, tests/
      {"tests/data_files_test.cpp", "tools/palette.h", false},
      {"bench/sdl_bench.cpp", "platform/sdl/frame_conversion.h", true},
      {"screens/game_screen.cpp", "vector", true},  // not the project's
      {"statefile.cpp", "game/draw.h", false},      // in no listed folder
      {"stately/x.cpp", "state/layout.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!LayerBreach(c.file, c.header).has_value(), c.allowed) << c.file << " including " << c.header;
  }
  EXPECT_EQ(LayerBreach("screens/game_screen.cpp", "game/bet_account.h"),
            "includes \"game/bet_account.h\": screens/ may not include game/, which stands above it in the "
            "layer table");
}

// Asks `breachOf` about every include line of every source file of the tree, and fails at
// the file and line of each breach it names.
template <typename Rule>
void ExpectNoBreachInTheTree(Rule breachOf) {
  const fs::path root = fs::path(VK_SOURCE_DIR);
  const std::vector<fs::path> files = SourceFiles(root);
  ASSERT_FALSE(files.empty());
  for (const fs::path& path : files) {
    const std::string relative = fs::relative(path, root).generic_string();
    std::ifstream in(path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const std::optional<std::string> header = IncludedHeader(line);
      if (!header) continue;
      if (const std::optional<std::string> breach = breachOf(relative, *header)) {
        ADD_FAILURE_AT(path.string().c_str(), number) << relative << ":" << number << " " << *breach;
      }
    }
  }
}

TEST(IncludeBoundaryTest, NoIncludeRunsUpOrSidewaysBetweenFolders) {
  ExpectNoBreachInTheTree(LayerBreach);
}

TEST(IncludeBoundaryTest, NoSourceFileIncludesSdlOrTheSystemOutsideItsPlace) {
  ExpectNoBreachInTheTree(Breach);
}

}  // namespace
}  // namespace vk
