// The settings a player's machine keeps from one run to the next, in a small file of
// their own: never in the save file, whose format holds players and nothing else.
#pragma once

#include <string>
#include <string_view>

namespace vk {

struct PlayerSettings {
  bool soundOn = true;
};

// The settings stored in the file at `path`. A missing file, one that cannot be read (a
// directory, a device, no permission) and a damaged one all give the defaults, and a
// damaged line the default of its own setting: the settings are never a reason to stop.
PlayerSettings ReadPlayerSettings(const std::string& path);

// Stores `settings` in the file at `path`, making its directory (and those above it,
// readable by the user alone) when they are missing. The file is written whole into a
// new file beside it (`<path>.new`, made afresh, so that nothing left at that name is
// written through), synced and renamed over it, so that a kill at any moment leaves the
// old settings or the new, and a link found at `path` is replaced, never followed.
// Gives the reason in plain words when it could not, or empty text; it never stops.
std::string WritePlayerSettings(const std::string& path, const PlayerSettings& settings);

// The text of a settings file that holds `settings`, and the settings a text holds.
std::string SettingsText(const PlayerSettings& settings);
PlayerSettings SettingsFromText(std::string_view text);

}  // namespace vk
