// The player's settings file: what it holds, what a damaged one gives, and how a change
// is written (whole, through a new file, never through a link).
#include "platform/files/player_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/named_pipe.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(PlayerSettingsTest, TheFileHoldsOneLineASetting) {
  EXPECT_EQ(SettingsText({.soundOn = false}), "# VASK KENO's settings on this machine\nsound=off\n");
  EXPECT_EQ(SettingsText({.soundOn = true}), "# VASK KENO's settings on this machine\nsound=on\n");
}

// Each text with what it gives: a line that cannot be read leaves its setting at the
// default, sound on, and spoils nothing else.
TEST(PlayerSettingsTest, ADamagedLineGivesTheDefault) {
  const std::pair<const char*, bool> cases[] = {
      {"sound=off\n", false},
      {"sound=on\n", true},
      {"  sound = off \r\n", false},  // blanks and a line end of another system
      {"sound=off", false},           // no line end at the end
      {"# sound=off\n", true},        // a comment
      {"sound=OFF\n", true},          // not a value the game writes
      {"sound=\n", true},
      {"sound\n", true},
      {"volume=3\nsound=off\n", false},     // a line of another setting is passed over
      {"sound=off\nsound=maybe\n", false},  // a damaged line after a good one
      {"\x00\xff\xfe garbage", true},
      {"", true},
  };
  for (const auto& [text, soundOn] : cases) {
    EXPECT_EQ(SettingsFromText(text).soundOn, soundOn) << text;
  }
}

// Whatever lies at the file's place, reading it gives the defaults and never blocks or
// stops; and the next change replaces it whole where it can.
TEST(PlayerSettingsTest, AFileThatIsNoSettingsFileGivesTheDefaults) {
  const test::ScratchDirectory scratch;
  const fs::path missing = scratch / "missing.conf";
  const fs::path directory = scratch / "directory.conf";
  const fs::path pipe = scratch / "pipe.conf";
  const fs::path huge = scratch / "huge.conf";
  const fs::path binary = scratch / "binary.conf";
  fs::create_directory(directory);
  ASSERT_TRUE(test::MakeNamedPipe(pipe));
  Write(huge, std::string(5000, '#') + "\nsound=off\n");
  Write(binary, std::string("sound=off\0\n", 11));  // a byte of damage in the value
  for (const fs::path& file : {missing, directory, pipe, huge, binary}) {
    EXPECT_TRUE(ReadPlayerSettings(file.string()).soundOn) << file;
  }
  EXPECT_EQ(WritePlayerSettings(huge.string(), {.soundOn = false}), "");
  EXPECT_EQ(test::FileText(huge), "# VASK KENO's settings on this machine\nsound=off\n");
  EXPECT_NE(WritePlayerSettings(directory.string(), {.soundOn = false}), "");
  EXPECT_TRUE(fs::is_directory(directory));
  EXPECT_FALSE(fs::exists(scratch / "directory.conf.new"));
}

// The first change makes the directories, readable by the user alone; a later change
// replaces the file whole and leaves no draft behind.
TEST(PlayerSettingsTest, AChangeMakesTheDirectoriesAndReplacesTheFileWhole) {
  const test::ScratchDirectory scratch;
  const fs::path file = scratch / "config/vask-keno/vask-keno.conf";
  EXPECT_EQ(WritePlayerSettings(file.string(), {.soundOn = false}), "");
  EXPECT_FALSE(ReadPlayerSettings(file.string()).soundOn);
  for (const fs::path& made : {scratch / "config", scratch / "config/vask-keno"}) {
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
  EXPECT_EQ(WritePlayerSettings(file.string(), {.soundOn = true}), "");
  EXPECT_EQ(test::FileText(file), "# VASK KENO's settings on this machine\nsound=on\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// A link left at the file's name, or at the draft's, is replaced: what it leads to keeps
// every byte.
TEST(PlayerSettingsTest, NothingIsWrittenThroughALink) {
  const test::ScratchDirectory scratch;
  const fs::path elsewhere = scratch / "elsewhere.txt";
  Write(elsewhere, "precious\n");
  for (const char* linked : {"vask-keno.conf", "vask-keno.conf.new"}) {
    SCOPED_TRACE(linked);
    const fs::path file = scratch / "vask-keno.conf";
    fs::remove(file);
    fs::create_symlink(elsewhere, scratch / linked);
    EXPECT_EQ(WritePlayerSettings(file.string(), {.soundOn = false}), "");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(test::FileText(file), "# VASK KENO's settings on this machine\nsound=off\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(scratch / "vask-keno.conf.new")));
    EXPECT_EQ(test::FileText(elsewhere), "precious\n");
  }
}

// A place that cannot hold the file gives the reason and changes nothing.
TEST(PlayerSettingsTest, AFailedWriteGivesTheReason) {
  const test::ScratchDirectory scratch;
  Write(scratch / "plain-file", "not a directory\n");
  EXPECT_EQ(WritePlayerSettings((scratch / "plain-file/vask-keno/vask-keno.conf").string(), {}),
            "no such directory");
  EXPECT_EQ(test::FileText(scratch / "plain-file"), "not a directory\n");
}

}  // namespace
}  // namespace vk
