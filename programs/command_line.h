// The game's command line: what it asks for, and the texts of --help and --version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk {

struct CommandLine {
  enum class Action { Play, Help, Version, UsageError };
  Action action = Action::Play;
  std::string directory;    // --dir: play there instead of in the current directory
  bool fullscreen = false;  // --fullscreen, or --window (the default); the last one wins
  bool speak = false;       // --speak: every screen and change said aloud by the speech server
  bool sound = true;        // false for --no-sound: silent for this run, whatever the setting
  std::string error;        // for a usage error: what was wrong, for standard error
};

// Reads the arguments after the program's name. With none, the game plays in a window
// in the current directory, as it always has.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The texts --help and --version print on standard output.
std::string HelpText();
std::string VersionText();

// The lines a usage error prints on standard error.
std::string UsageErrorText(std::string_view error);

}  // namespace vk
