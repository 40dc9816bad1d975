// Whole-program runs on the headless backend, in a scratch copy of the data directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/text_readback.h"
#include "platform/headless/runner.h"
#include "platform/screen.h"
#include "state/layout.h"
#include "state/player_record.h"
#include "state/program_state.h"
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
  // The numbers of the records written to the file `name`, in the order written.
  std::vector<int> RecordsWritten(const std::string& name = "KENOPLYR.DTR") const {
    std::vector<int> records;
    const std::string prefix = "record " + name + " ";
    for (const std::string& e : Events()) {
      if (e.starts_with(prefix)) records.push_back(std::stoi(e.substr(prefix.size())));
    }
    return records;
  }
};

// Types `name` at the sign-in prompt and leaves the sign-in screen, for a player who is
// not offered a reset (a new one, or one whose balance is 0).
inline std::string SignInAs(const std::string& name) {
  return "type " + name + "\nkey Enter\nkey Enter\n";
}

// Signs in, leaves the instructions screen and lets the main loop run on the game screen,
// with the same screen in every run of a test: a returning player (a run before in the
// same directory) answers Y to the reset offer, so the balance is again -10.00 after the
// credit purchase; a new player leaves sign-in with that Y, and the last Enter reaches
// the game, where it does nothing.
inline const std::string ToTheGameScreen = "type PLAYER\nkey Enter\nkey y\nkey Enter\nkey Enter\nwait 0.5\n";

// A script line that clicks the middle of number n's cell with `button` (left, right, both
// or middle).
inline std::string ClickNumber(int n, const std::string& button = "left") {
  const layout::Rect cell = layout::ClickCell(n);
  return "click " + std::to_string(cell.x1 + layout::CellPitch / 2) + " " +
         std::to_string(cell.y1 + layout::CellPitch / 2) + " " + button + "\n";
}

// Script lines that click each number in turn with the left button.
inline std::string ClickNumbers(const std::vector<int>& numbers) {
  std::string script;
  for (const int n : numbers) script += ClickNumber(n);
  return script;
}

// The words GetImage gives for a rectangle of the current screen.
inline std::vector<Word> Capture(int x, int y, int width, int height) {
  ImageStore block(ImageBlockWords(width, height));
  GetImage(x, y, x + width - 1, y + height - 1, block, 0);
  return {block.begin(), block.end()};
}

// The image block that starts at `element` of a store, header included.
inline std::vector<Word> StoredBlock(std::span<const Word> store, std::size_t element) {
  const std::size_t words = ImageBlockWords(store[element], store[element + 1]);
  return {store.begin() + static_cast<std::ptrdiff_t>(element),
          store.begin() + static_cast<std::ptrdiff_t>(element + words)};
}

// Whether number n's cell shows the image block, as last put there.
inline bool CellShowsBlock(int n, const std::vector<Word>& block) {
  const BoardCell& cell = board[n];
  return Capture(cell.x, cell.y, block[0], block[1]) == block;
}

// Whether number n's cell shows cell image `image` of the game's store.
inline bool CellShows(int n, int image) {
  return CellShowsBlock(n, StoredBlock(pictures.cellImageStore, CellImageElement(image)));
}

// Whether the digit place shows the game's picture of `digit`.
inline bool ShowsDigit(layout::Point place, int digit) {
  return Capture(place.x, place.y, layout::DigitWidth, layout::DigitHeight) ==
         StoredBlock(pictures.digitImages, DigitImageElement(digit));
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A player record of the given name (cut or filled with blanks to ten characters) and
// balance, with zero statistics.
inline PlayerRecord Player(std::string_view name, float balance = 0.0f) {
  PlayerRecord record = EmptySlotRecord();
  std::string stored(name);
  stored.resize(NameLength, ' ');
  record.SetName(stored);
  record.balance = balance;
  return record;
}

// Writes a player save file of 11 records: `entries` first, then empty slots.
inline void WritePlayerFile(const fs::path& path, const std::vector<PlayerRecord>& entries) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int n = 1; n <= PlayerTableEntries; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const PlayerRecordBytes bytes = RecordBytes(i < entries.size() ? entries[i] : EmptySlotRecord());
    out.write(reinterpret_cast<const char*>(bytes.data()), PlayerRecordSize);
  }
}

// Record n (1 to 11) of the player save file at `path`.
inline PlayerRecord SavedRecord(const fs::path& path, int n) {
  const std::string text = ReadFile(path);
  PlayerRecordBytes bytes{};
  if (text.size() >= static_cast<std::size_t>(n * PlayerRecordSize)) {
    std::copy_n(text.begin() + (n - 1) * PlayerRecordSize, PlayerRecordSize, bytes.begin());
  }
  return RecordFromBytes(bytes);
}

// Row r (1 to 30) of a text file written by the runner's `text` command.
inline std::string TextFileRow(const fs::path& path, int row) {
  return ReadFile(path).substr(static_cast<std::size_t>(row - 1) * (TextColumns + 1), TextColumns);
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
    return Run(ParseScript(script), options);
  }
  // A script put together by the test, for keys that no key name gives.
  ScenarioResult Run(const Script& script, HeadlessOptions options = {}) {
    std::ostringstream log;
    ScenarioResult result;
    result.run = RunHeadless(script, options, log);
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
