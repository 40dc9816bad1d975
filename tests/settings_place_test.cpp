// Where the desktop game keeps the player's settings: the configuration directory, or
// beside a save file in a directory the player chose, never the launcher's own.
#include "programs/settings_place.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or takes it away) for the test's time.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentValue() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The game has gone into the directory it plays in before it asks.
class PlayingIn {
 public:
  explicit PlayingIn(const fs::path& directory) : before_(fs::current_path()) {
    fs::create_directories(directory);
    fs::current_path(directory);
  }
  ~PlayingIn() { fs::current_path(before_); }
  PlayingIn(const PlayingIn&) = delete;
  PlayingIn& operator=(const PlayingIn&) = delete;

 private:
  fs::path before_;
};

TEST(SettingsPlaceTest, TheConfigurationDirectoryUnlessThePlayerChoseTheGamesDirectory) {
  const test::ScratchDirectory scratch;
  const std::string home = fs::canonical(scratch.Path()).string();
  const EnvironmentValue homeValue("HOME", home);
  const EnvironmentValue noConfiguration("XDG_CONFIG_HOME", std::nullopt);
  const EnvironmentValue noData("XDG_DATA_HOME", std::nullopt);
  CommandLine plain;
  CommandLine withDirectory;
  withDirectory.directory = "somewhere";

  {
    const PlayingIn here(scratch.Path() / "games");
    EXPECT_EQ(SettingsPath(plain), home + "/.config/vask-keno/vask-keno.conf");
    EXPECT_EQ(SettingsPath(withDirectory), home + "/games/vask-keno.conf");
  }
  {
    // The launcher's directory for its user, which it always names with --dir.
    const PlayingIn launchers(scratch.Path() / ".local/share/vask-keno");
    EXPECT_EQ(SettingsPath(withDirectory), home + "/.config/vask-keno/vask-keno.conf");
  }
  {
    const EnvironmentValue configuration("XDG_CONFIG_HOME", home + "/cfg");
    const EnvironmentValue data("XDG_DATA_HOME", home + "/data");
    const PlayingIn launchers(scratch.Path() / "data/vask-keno");
    EXPECT_EQ(SettingsPath(withDirectory), home + "/cfg/vask-keno/vask-keno.conf");
  }
  {
    // A relative configuration directory is invalid and ignored, as desktops ignore it.
    const EnvironmentValue relative("XDG_CONFIG_HOME", "cfg");
    EXPECT_EQ(SettingsPath(plain), home + "/.config/vask-keno/vask-keno.conf");
  }
  const EnvironmentValue noHome("HOME", std::nullopt);
  EXPECT_EQ(SettingsPath(plain), "");
}

}  // namespace
}  // namespace vk
