// The settings file's place: the configuration directory, or beside a save file of the player's choosing.
#include "programs/settings_place.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files/files.h"
#include "platform/stop.h"

namespace vk {

namespace {

constexpr const char* SettingsFileName = "vask-keno.conf";

// An absolute directory from the environment variable `name`, or empty text: a relative
// one is invalid and ignored, as desktops ignore it.
std::string AbsoluteDirectoryFrom(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// The game directory the launcher keeps for its user, ${XDG_DATA_HOME:-~/.local/share}/vask-keno,
// or empty text when no home is known.
std::string LaunchersDirectory() {
  std::string data = AbsoluteDirectoryFrom("XDG_DATA_HOME");
  if (data.empty()) {
    const std::string home = AbsoluteDirectoryFrom("HOME");
    if (home.empty()) return {};
    data = DirectoryPrefix(home) + ".local/share";
  }
  return DirectoryPrefix(data) + "vask-keno";
}

// Whether the game plays in the launcher's own directory for its user, which the launcher
// names with --dir: the player gave no directory then.
bool InTheLaunchersDirectory() {
  std::error_code error;
  const std::string launchers = LaunchersDirectory();
  return !launchers.empty() && std::filesystem::equivalent(launchers, ".", error);
}

}  // namespace

std::string SettingsPath(const CommandLine& line) {
  if (!line.directory.empty() && !InTheLaunchersDirectory()) {
    try {
      return DirectoryPrefix(CurrentDirectory()) + SettingsFileName;
    } catch (const ProgramStop&) {
      return SettingsFileName;  // the same file, named from the directory the game plays in
    }
  }
  std::string configuration = AbsoluteDirectoryFrom("XDG_CONFIG_HOME");
  if (configuration.empty()) {
    const std::string home = AbsoluteDirectoryFrom("HOME");
    if (home.empty()) return {};
    configuration = DirectoryPrefix(home) + ".config";
  }
  return DirectoryPrefix(configuration) + "vask-keno/" + SettingsFileName;
}

}  // namespace vk
