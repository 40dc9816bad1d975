// Scratch data directory, byte reader and whole-program runs for the fuzz targets.
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "platform/headless/script.h"

namespace vk::fuzz {

namespace fs = std::filesystem;

// Abort runs no atexit handlers, so a failed property leaves the scratch directory on disk.
void Fail(std::string_view what) {
  std::cerr << "fuzz property failed: " << what << std::endl;
  std::abort();
}

std::string ByteReader::Bytes(std::size_t count) {
  // The clamp keeps next_ from passing size_: with 5 bytes left, Bytes(8) returns 5 and Left()
  // becomes 0.
  const std::size_t taken = std::min(count, Left());
  std::string bytes(reinterpret_cast<const char*>(data_ + next_), taken);
  next_ += taken;
  return bytes;
}

ScratchDirectory& ScratchDirectory::Get() {
  static ScratchDirectory directory;
  return directory;
}

namespace {

// A directory no other process uses: several targets may run at once.
fs::path FreshDirectory() {
  std::random_device random;
  for (;;) {
    const fs::path path = fs::temp_directory_path() / ("vk-fuzz-" + std::to_string(random()));
    // False means the name was already taken, so another number is drawn; other errors throw.
    if (fs::create_directory(path)) return path;
  }
}

}  // namespace

ScratchDirectory::ScratchDirectory() : path_(FreshDirectory()) {
  for (const auto& entry : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "data")) {
    if (entry.path().extension() != ".DTB") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    originals_[entry.path().filename().string()] =
        std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A map iterates in key order, which gives names_ its sorting.
  for (const auto& [name, bytes] : originals_) names_.push_back(name);
  if (originals_.empty()) Fail("no data files in " + (fs::path(VK_SOURCE_DIR) / "data").string());
  Restore();
  // The handler must be a plain function pointer and can capture nothing. It needs its own copy of
  // the path because the object in Get() is destroyed before the handler runs, while this static,
  // built before the registration, outlives it.
  static const fs::path removeAtExit = path_;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(removeAtExit, ignored);
  });
}

// Other files a run creates stay; only the data files and the save file are reset.
void ScratchDirectory::Restore() {
  for (const std::string& name : names_) RestoreFile(name);
  ForgetPlayers();
}

void ScratchDirectory::RestoreFile(const std::string& name) const {
  const std::vector<std::uint8_t>& bytes = originals_.at(name);
  Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void ScratchDirectory::ForgetPlayers() const {
  std::error_code ignored;
  fs::remove(path_ / "KENOPLYR.DTR", ignored);
}

void ScratchDirectory::Write(const std::string& name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + (path_ / name).string());
}

void ScratchDirectory::Remove(const std::string& name) const {
  std::error_code ignored;
  fs::remove(path_ / name, ignored);
}

std::string ScratchDirectory::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream text;
  // A missing or empty file inserts nothing, and the result is an empty string.
  text << in.rdbuf();
  return text.str();
}

WholeRun RunInScratch(std::string_view script) {
  return RunInScratch(ParseScript(script));
}

WholeRun RunInScratch(const Script& script) {
  const fs::path previous = fs::current_path();
  // The working directory belongs to the whole process, so runs must not overlap in threads.
  fs::current_path(ScratchDirectory::Get().Path());
  std::ostringstream log;
  WholeRun result;
  result.run = RunHeadless(script, HeadlessOptions{}, log);
  result.log = log.str();
  fs::current_path(previous);
  return result;
}

std::string ClickNumber(int n) {
  const int column = (n - 1) % 10, row = (n - 1) / 10;
  const int x = 28 + 40 * column;
  // Rows 4 to 7 sit 20 pixels lower, leaving a gap across the board's middle: 40 is at (388, 180),
  // 41 at (28, 240).
  const int y = (row < 4 ? 60 : 80) + 40 * row;
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

}  // namespace vk::fuzz
