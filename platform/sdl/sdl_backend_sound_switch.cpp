// The backend's sound switch, and its place in the player's settings file.
#include <cstdio>
#include <string>
#include <utility>

#include "platform/files/player_settings.h"
#include "platform/sdl/sdl_backend.h"

namespace vk {

void SdlBackend::KeepSettingsIn(std::string path, bool silentRun) {
  // A silent run ignores the path given and leaves `settingsPath_` empty, which SetSoundOn takes
  // as the sign to write nothing: the switch can still be turned on, but the player's file stays
  // as it was.
  if (silentRun) {
    soundSwitchOn_ = false;
    settingsPath_.clear();
    return;
  }
  settingsPath_ = std::move(path);
  soundSwitchOn_ = ReadPlayerSettings(settingsPath_).soundOn;
}

void SdlBackend::SetSoundOn(bool on) {
  // Set before the write, so the choice holds even when the file cannot be written.
  soundSwitchOn_ = on;
  if (settingsPath_.empty()) return;
  const std::string failure = WritePlayerSettings(settingsPath_, PlayerSettings{.soundOn = on});
  // Each change tries the file again, but only the first failure is told.
  if (failure.empty() || settingsFailureTold_) return;
  settingsFailureTold_ = true;
  const std::string line = "vaskkeno: " + settingsPath_ + ": the sound setting cannot be kept (" + failure +
                           "); it holds for this game only\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace vk
