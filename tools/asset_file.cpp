// Writing stores in the data-file format.
#include "tools/asset_file.h"

#include "platform/stop.h"
#include "screens/asset_files.h"

namespace vk::assets {

namespace {

constexpr Word Segment = 0;
constexpr Word Offset = 0;

void AppendWord(Bytes& bytes, Word word) {
  bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
}

}  // namespace

Bytes AssetFileBytes(std::span<const std::uint8_t> data) {
  // Checked before the cast to Word below, which would turn a length of 65536 into 0; 65535 still
  // fits.
  if (data.size() > 0xFFFF) Stop("Data too long for a data file");
  Bytes bytes{AssetMarker};
  AppendWord(bytes, Segment);
  AppendWord(bytes, Offset);
  AppendWord(bytes, static_cast<Word>(data.size()));
  // One marker byte and three words make 7; this catches a header that no longer matches the size
  // in AssetHeaderBytes.
  if (bytes.size() != AssetHeaderBytes) Stop("Data-file header of the wrong size");
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

Bytes WordBytes(std::span<const Word> words) {
  Bytes bytes;
  for (const Word word : words) AppendWord(bytes, word);
  return bytes;
}

Bytes Int16Bytes(std::span<const std::int16_t> values) {
  Bytes bytes;
  // The cast keeps the two's complement bits, so -2 becomes 0xFFFE and is stored as FE FF.
  for (const std::int16_t value : values) AppendWord(bytes, static_cast<Word>(value));
  return bytes;
}

}  // namespace vk::assets
