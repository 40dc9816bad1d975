// Reading a data file as the tests see it.
#include "tests/support/asset_reader.h"

#include <fstream>
#include <iterator>

#include "screens/asset_files.h"

namespace vk::test {

namespace {

// Low byte first: bytes 0x34, 0x12 give 0x1234. The caller keeps at + 1 inside the vector, as
// Words does by its loop bound.
std::uint16_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

std::vector<Word> AssetFileContents::Words() const {
  std::vector<Word> words;
  // Adding to i instead of subtracting from the unsigned size keeps empty data from wrapping
  // round. Five bytes give words at 0 and 2.
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) words.push_back(WordAt(data, i));
  return words;
}

std::optional<AssetFileContents> ReadAssetFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  // Checking the size before any field is read also keeps begin() + AssetHeaderBytes from passing
  // end(). A file of exactly the header's size is accepted, with empty data.
  if (in.bad() || bytes.size() < AssetHeaderBytes) return std::nullopt;
  AssetFileContents file;
  file.marker = bytes[0];
  file.segment = WordAt(bytes, 1);
  file.offset = WordAt(bytes, 3);
  file.length = WordAt(bytes, 5);
  file.data.assign(bytes.begin() + AssetHeaderBytes, bytes.end());
  return file;
}

std::vector<Word> AssetWords(const std::filesystem::path& path) {
  const std::optional<AssetFileContents> file = ReadAssetFile(path);
  return file ? file->Words() : std::vector<Word>{};
}

}  // namespace vk::test
