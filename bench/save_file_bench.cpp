// The cost of the save file's writes: a record written, and a sign-in's ten records, each
// a whole-file commit, next to writing the same 1166 bytes whole once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_ratios.h"
#include "platform/backend.h"
#include "platform/files/files.h"
#include "platform/null_backend.h"

namespace {

namespace fs = std::filesystem;

constexpr int RecordSize = 106, Records = 11;

// A directory of the benchmark's own beside the system's temporary files, removed with
// everything in it when the run is over.
class Scratch {
 public:
  Scratch() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("vk-save-file-bench-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

Scratch& Directory() {
  static Scratch scratch;
  return scratch;
}

const std::vector<std::uint8_t> WholeFile(RecordSize* Records, 0x5A);
const std::vector<std::uint8_t> Record(RecordSize, 0xA5);

void BM_WriteWholeFile(benchmark::State& state) {
  const std::string path = Directory().PathOf("WHOLE.DTR");
  for (auto _ : state) vk::WriteWholeFile(path, WholeFile);
}
BENCHMARK(BM_WriteWholeFile);

// The save file open as the game holds it, of its full length.
void OpenSaveFile(vk::RecordFile& file, const std::string& name) {
  vk::WriteWholeFile(Directory().PathOf(name), WholeFile);
  file.Open(Directory().PathOf(name), RecordSize);
}

void BM_RecordWrite(benchmark::State& state) {
  vk::RecordFile file;
  OpenSaveFile(file, "RECORD.DTR");
  for (auto _ : state) file.Write(1, Record);
  file.Close();
}
BENCHMARK(BM_RecordWrite);

// A new player's sign-in: records 10 to 2 moved and record 1, in one commit.
void BM_SignInCommit(benchmark::State& state) {
  vk::RecordFile file;
  OpenSaveFile(file, "SIGNIN.DTR");
  std::vector<vk::RecordChange> changes;
  for (int n = 10; n >= 1; --n) changes.push_back({n, Record});
  for (auto _ : state) file.Commit(changes);
  file.Close();
}
BENCHMARK(BM_SignInCommit);

}  // namespace

int main(int argc, char** argv) {
  vk::NullBackend backend;
  vk::InstallBackend(backend);
  return vkbench::RunAndCompare(argc, argv,
                                {
                                    {"BM_RecordWrite", "BM_WriteWholeFile", 1.5},
                                    {"BM_SignInCommit", "BM_WriteWholeFile", 1.5},
                                });
}
