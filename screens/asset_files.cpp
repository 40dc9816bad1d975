// Loading a data file: a 7-byte header, then `length` bytes copied into a store of words.
#include "screens/asset_files.h"

#include <string>

#include "frame/program_state.h"
#include "platform/files.h"
#include "platform/stop.h"

namespace vk {

namespace {

std::size_t DataLength(const std::vector<std::uint8_t>& bytes) {
  return static_cast<std::size_t>(bytes[5] | (bytes[6] << 8));
}

// Byte i of the data goes into the low byte of word e + i/2 when i is even, the high
// byte when it is odd.
void CopyIntoStore(const std::uint8_t* data, std::size_t count, std::span<Word> store, std::size_t element) {
  for (std::size_t i = 0; i < count; ++i) {
    Word& word = store[element + i / 2];
    word = i % 2 == 0 ? static_cast<Word>((word & 0xFF00) | data[i])
                      : static_cast<Word>((word & 0x00FF) | (data[i] << 8));
  }
}

}  // namespace

void LoadAsset(std::string_view name, std::span<Word> store, std::size_t element) {
  const std::optional<std::vector<std::uint8_t>> file = ReadWholeFile(frame.pathPrefix + std::string(name));
  if (!file) Stop(FileNotFound);
  const std::vector<std::uint8_t>& bytes = *file;
  if (bytes.size() < AssetHeaderBytes || bytes[0] != AssetMarker) Stop(BadFileMode);
  const std::size_t length = DataLength(bytes);
  // A file that claims more than the store can hold from `element` on is refused
  // before anything is copied, so it can never write past the store.
  if (element > store.size() || (length + 1) / 2 > store.size() - element) Stop(BadFileMode);
  const std::size_t available = bytes.size() - AssetHeaderBytes;
  CopyIntoStore(bytes.data() + AssetHeaderBytes, std::min(length, available), store, element);
  if (available < length) Stop(BadFileMode);
}

}  // namespace vk
