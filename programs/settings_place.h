// Where the desktop game keeps the player's settings (the sound switch).
#pragma once

#include <string>

#include "programs/command_line.h"

namespace vk {

// The settings file's path for a game started with `line`, in the directory it plays in
// by now: beside the save file when the player gave the game a directory, else in the
// user's configuration directory, ${XDG_CONFIG_HOME:-~/.config}/vask-keno. The launcher
// names its own directory for its user, ${XDG_DATA_HOME:-~/.local/share}/vask-keno, with
// --dir: that is no directory of the player's. Empty text when neither the
// configuration directory nor the home is known.
std::string SettingsPath(const CommandLine& line);

}  // namespace vk
