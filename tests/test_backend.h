// A backend for unit tests of the services: a clock the test sets, queued keys, a
// pointer the test moves, and a record of the tones, beeps and text-screen lines.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/display/display.h"
#include "platform/files/files.h"
#include "platform/null_backend.h"
#include "players/player_file.h"
#include "state/program_state.h"
#include "tests/support/installed_backend.h"
#include "tests/support/scratch_directory.h"

namespace vk::test {

class TestBackend : public Backend {
 public:
  void Pump(const Screen&) override {
    ++pumps;
    if (onPump) onPump(pumps);
    clockSeconds += secondsPerPump;
    if (clockSeconds >= 86400.0) clockSeconds -= 86400.0;  // the clock falls back at midnight
  }
  double SecondsSinceMidnight() override { return clockSeconds; }
  std::string NextKey() override {
    events.emplace_back("key");
    if (keys.empty()) return {};
    std::string key = keys.front();
    keys.pop_front();
    return key;
  }
  bool PointerPresent() override { return pointerPresent; }
  void SetPointerVisible(bool visible) override {
    pointerVisible = visible;
    events.emplace_back(visible ? "show" : "hide");
  }
  PointerSample SamplePointer() override {
    events.emplace_back("sample");
    return pointer;
  }
  void ConfinePointer(int xMin, int yMin, int xMax, int yMax) override { range = {xMin, yMin, xMax, yMax}; }
  void PlayTones(std::string_view music, const std::vector<Tone>& played, bool) override {
    tunes.emplace_back(music);
    tones = played;
    if (onTune) onTune();
  }
  void Beep() override {
    ++beeps;
    events.emplace_back("beep");
  }
  void TextScreenLine(std::string_view line) override { textLines.emplace_back(line); }
  void RecordWritten(std::string_view, int record) override {
    if (onRecordWritten) onRecordWritten(record);
  }

  // Queues each character of `text` as a key.
  void Type(std::string_view text) {
    for (const char c : text) keys.emplace_back(1, c);
  }

  std::function<void(int pump)> onPump;  // runs at the start of every pump
  // Run as a tune starts, and as each record is stored: a test looks at the screen then.
  std::function<void()> onTune;
  std::function<void(int record)> onRecordWritten;
  std::vector<std::string> events;  // key reads, pointer samples, shows, hides and beeps, in order
  double clockSeconds = 43200.0;
  double secondsPerPump = 0.0;
  int pumps = 0;
  std::deque<std::string> keys;
  bool pointerPresent = true;
  bool pointerVisible = false;
  PointerSample pointer;
  std::vector<int> range;
  std::vector<std::string> tunes;
  std::vector<Tone> tones;
  int beeps = 0;
  std::vector<std::string> textLines;
};

// A rectangle given to ConfinePointer.
struct PointerRange {
  int xMin, yMin, xMax, yMax;
  friend bool operator==(const PointerRange&, const PointerRange&) = default;
};

// A machine with a pointer that keeps everything done to it, in order: each show or hide
// and each confinement. The rest of the machine does nothing unless a test overrides it.
class PointerRecordingBackend : public NullBackend {
 public:
  bool present = true;
  std::vector<bool> visibility;      // every SetPointerVisible
  std::vector<PointerRange> ranges;  // every ConfinePointer

  bool PointerPresent() override { return present; }
  void SetPointerVisible(bool visible) override { visibility.push_back(visible); }
  void ConfinePointer(int xMin, int yMin, int xMax, int yMax) override {
    ranges.push_back({xMin, yMin, xMax, yMax});
  }
};

// Installs a fresh TestBackend on reset platform and program stores for each test, and
// uninstalls it at the test's end.
class ServicesTest : public ::testing::Test {
 protected:
  TestBackend backend;

 private:
  InstalledBackend installed_{backend};
};

// A ServicesTest on the graphics screen, as the game runs from sign-in on.
class GraphicsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    SetGraphicsMode();
  }
};

// A ServicesTest in a scratch directory of its own (kept when the test fails), named by frame.pathPrefix as
// start-up names the game's directory, so that the player save file can be loaded and written.
class SaveFileTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    frame.pathPrefix = DirectoryPrefix(directory.string());
  }
  void TearDown() override {
    ClosePlayerFile();
    ReleasePlayerFile();
  }
  std::string PathOf(std::string_view name) const { return (directory / name).string(); }

  ScratchDirectory scratch;  // kept when the test fails
  const std::filesystem::path directory = scratch.Path();
};

}  // namespace vk::test
