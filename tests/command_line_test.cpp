// The game's command line as getopt_long reads it: each option, its forms and its faults.
#include "programs/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, EachArgumentListGivesItsAction) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string directory;
    bool fullscreen;
    std::string error;
  };
  const Case cases[] = {
      // No arguments: play in a window in the current directory, as always.
      {{}, Action::Play, "", false, ""},
      {{"--dir", "/games/keno"}, Action::Play, "/games/keno", false, ""},
      {{"--dir=/games/keno"}, Action::Play, "/games/keno", false, ""},
      {{"-d", "keno"}, Action::Play, "keno", false, ""},
      {{"--fullscreen"}, Action::Play, "", true, ""},
      // The last of --fullscreen and --window wins, so that a launcher's choice can be
      // overridden by the player's.
      {{"--fullscreen", "--window"}, Action::Play, "", false, ""},
      {{"--window", "-f"}, Action::Play, "", true, ""},
      {{"--help"}, Action::Help, "", false, ""},
      {{"-h", "--bogus"}, Action::UsageError, "", false, "unknown option '--bogus'"},
      {{"--version"}, Action::Version, "", false, ""},
      // Help wins over the version, as both print and end.
      {{"--version", "--help"}, Action::Help, "", false, ""},
      {{"--bogus"}, Action::UsageError, "", false, "unknown option '--bogus'"},
      {{"--bogus=3"}, Action::UsageError, "", false, "unknown option '--bogus'"},
      {{"-x"}, Action::UsageError, "", false, "unknown option '-x'"},
      {{"--dir"}, Action::UsageError, "", false, "option '--dir' needs a value"},
      {{"--dir="}, Action::UsageError, "", false, "option '--dir' needs a directory"},
      {{"-d"}, Action::UsageError, "", false, "option '-d' needs a value"},
      {{"--help=yes"}, Action::UsageError, "", false, "unknown option '--help'"},
      {{"keno"}, Action::UsageError, "", false, "unexpected argument 'keno'"},
      // getopt_long moves the options ahead of the other arguments: the one named is still
      // the argument that was typed.
      {{"keno", "--fullscreen"}, Action::UsageError, "", false, "unexpected argument 'keno'"},
      // getopt_long's abbreviations of a long option.
      {{"--full"}, Action::Play, "", true, ""},
  };
  for (const Case& c : cases) {
    std::string typed;
    for (const std::string& argument : c.arguments) typed += " " + argument;
    SCOPED_TRACE("vaskkeno" + typed);
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.directory, c.directory);
    EXPECT_EQ(line.fullscreen, c.fullscreen);
    EXPECT_EQ(line.error, c.error);
  }
}

// Speech and silence are asked for apart from everything else, and change nothing else.
TEST(CommandLineTest, SpeakAndNoSoundAreOptionsOfTheirOwn) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    bool speak;
    bool sound;
    std::string error;
  };
  const Case cases[] = {
      {{}, Action::Play, false, true, ""},
      {{"--speak"}, Action::Play, true, true, ""},
      {{"--no-sound"}, Action::Play, false, false, ""},
      {{"--no-sound", "--speak", "--fullscreen"}, Action::Play, true, false, ""},
      {{"--sp"}, Action::Play, true, true, ""},  // abbreviated, as getopt_long lets
      {{"--speak=yes"}, Action::UsageError, false, true, "unknown option '--speak'"},
      {{"--no-sound", "aloud"}, Action::UsageError, false, false, "unexpected argument 'aloud'"},
  };
  for (const Case& c : cases) {
    std::string typed;
    for (const std::string& argument : c.arguments) typed += " " + argument;
    SCOPED_TRACE("vaskkeno" + typed);
    const CommandLine line = ReadCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    if (line.action == Action::Play) {
      EXPECT_EQ(line.speak, c.speak);
      EXPECT_EQ(line.sound, c.sound);
    }
    EXPECT_EQ(line.error, c.error);
  }
}

// The help names every option, the files and the whole table of exit statuses.
TEST(CommandLineTest, TheHelpDocumentsTheOptionsTheFilesAndTheExitStatuses) {
  const std::string help = HelpText();
  EXPECT_TRUE(help.starts_with("Usage: vaskkeno [OPTION]...\n"));
  for (const char* text :
       {"  -d, --dir DIR ", "  -f, --fullscreen ", "  -w, --window ", "      --speak ", "      --no-sound ",
        "  -h, --help ", "  -V, --version ", "${XDG_CONFIG_HOME:-~/.config}/vask-keno", "KENOPLYR.DTR",
        "KENO*.DTB", "${XDG_DATA_HOME:-~/.local/share}/vask-keno", "\n  0  the game ended normally",
        "\n  1  the game stopped with a message", "\n  2  a bad command line",
        "\n  3  data files are missing", "\n  4  another game is playing"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(UsageErrorText("unknown option '--bogus'"),
            "vaskkeno: unknown option '--bogus'\nTry 'vaskkeno --help' for more information.\n");
}

}  // namespace
}  // namespace vk
