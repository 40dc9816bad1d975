// What the fuzz targets share: a verdict that stops the process, a reader of the input's
// bytes, and whole-program runs on the headless backend in a scratch data directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/headless/script.h"

// The entry each target defines; libFuzzer, or the replay main, calls it once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace vk::fuzz {

// A property of the program failed for this input: says which and aborts, so that
// libFuzzer keeps the input and the replay test fails.
[[noreturn]] void Fail(std::string_view what);
inline void Require(bool holds, std::string_view what) {
  if (!holds) Fail(what);
}

// Takes the input's bytes front to back; once they run out every read gives zeros.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return next_ >= size_; }
  std::size_t Left() const { return Empty() ? 0 : size_ - next_; }
  std::uint8_t Byte() { return Empty() ? 0 : data_[next_++]; }
  std::uint16_t Word16() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
  std::int32_t Int32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(value);
  }
  // Up to `count` bytes, fewer when the input ends first.
  std::string Bytes(std::size_t count);
  // Everything not yet read.
  std::string Rest() { return Bytes(Left()); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// A directory of this process holding a copy of the game's data files, made on first use
// and removed when the process ends.
class DataDirectory {
 public:
  static DataDirectory& Get();
  const std::filesystem::path& Path() const { return path_; }
  // The committed bytes of a data file, by its name.
  const std::vector<std::uint8_t>& Original(const std::string& name) const { return originals_.at(name); }
  // The names of the data files, in name order.
  const std::vector<std::string>& Names() const { return names_; }
  // Every data file back to its committed bytes, and no save file.
  void Restore();
  void RestoreFile(const std::string& name) const;
  // No save file, as on a first run.
  void ForgetPlayers() const;
  void Write(const std::string& name, std::string_view bytes) const;
  void Remove(const std::string& name) const;
  std::string Read(const std::string& name) const;

 private:
  DataDirectory();
  std::filesystem::path path_;
  std::map<std::string, std::vector<std::uint8_t>> originals_;
  std::vector<std::string> names_;
};

struct WholeRun {
  HeadlessRun run;
  std::string log;
};

// Runs the program in the scratch directory on the virtual clock, driven by `script`.
WholeRun RunInScratch(std::string_view script);
WholeRun RunInScratch(const Script& script);

// Script lines that click the centre of board number n (1 to 80).
std::string ClickNumber(int n);

}  // namespace vk::fuzz
