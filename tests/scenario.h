// Whole-program runs on the headless backend, in a scratch copy of the data directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/headless/runner.h"
#include "platform/headless/text_readback.h"
#include "platform/screen.h"
#include "tests/support/scratch_directory.h"

namespace vk::test {

namespace fs = std::filesystem;

struct ScenarioResult {
  HeadlessRun run;
  std::string log;

  // The log's events without their clock readings, in order.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) events.push_back(line.substr(line.find(' ') + 1));
    return events;
  }
  int Count(std::string_view event) const {
    int count = 0;
    for (const std::string& e : Events()) count += e == event;
    return count;
  }
};

// Leaves the instructions screen and lets the main loop run on the game screen.
inline const std::string ToTheGameScreen = "key Enter\nwait 0.5\n";

// The words GetImage gives for a rectangle of the current screen.
inline std::vector<Word> Capture(int x, int y, int width, int height) {
  std::vector<Word> block(ImageBlockWords(width, height));
  GetImage(x, y, x + width - 1, y + height - 1, block, 0);
  return block;
}

// The image block that starts at `element` of a store, header included.
inline std::vector<Word> StoredBlock(std::span<const Word> store, std::size_t element) {
  const std::size_t words = ImageBlockWords(store[element], store[element + 1]);
  return {store.begin() + static_cast<std::ptrdiff_t>(element),
          store.begin() + static_cast<std::ptrdiff_t>(element + words)};
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test runs in a scratch directory of its own (kept when the test fails) holding a
// copy of the game's data files.
class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "data")) {
      if (entry.path().extension() == ".DTB")
        fs::copy_file(entry.path(), directory_ / entry.path().filename());
    }
    previous_ = fs::current_path();
    fs::current_path(directory_.Path());
  }

  void TearDown() override { fs::current_path(previous_); }

  ScenarioResult Run(const std::string& script, HeadlessOptions options = {}) {
    std::ostringstream log;
    ScenarioResult result;
    result.run = RunHeadless(ParseScript(script), options, log);
    result.log = log.str();
    return result;
  }

  fs::path PathOf(const std::string& name) const { return directory_ / name; }

  // Row r (1 to 30) of the text read back from the last screen.
  static std::string TextRow(int row) {
    return ReadTextGrid(CurrentScreen())
        .substr(static_cast<std::size_t>(row - 1) * (TextColumns + 1), TextColumns);
  }

  static int Pixel(int x, int y) { return CurrentScreen().At(x, y); }

 private:
  ScratchDirectory directory_;
  fs::path previous_;
};

}  // namespace vk::test
