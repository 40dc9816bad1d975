// Loading a data file: a 7-byte header, then `length` bytes copied into a store of words.
#include "screens/asset_files.h"

#include <array>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/stop.h"
#include "state/program_state.h"

namespace vk {

namespace {

std::size_t DataLength(std::span<const std::uint8_t, AssetHeaderBytes> header) {
  return static_cast<std::size_t>(header[5] | (header[6] << 8));
}

// Byte i of the data goes into the low byte of word e + i/2 when i is even, the high
// byte when it is odd.
void CopyIntoStore(std::span<const std::uint8_t> data, std::span<Word> store, std::size_t element) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    Word& word = store[element + i / 2];
    word = i % 2 == 0 ? static_cast<Word>((word & 0xFF00) | data[i])
                      : static_cast<Word>((word & 0x00FF) | (data[i] << 8));
  }
}

}  // namespace

// Only the header and the `length` bytes it announces are read, so a file with a huge tail
// costs no more than its data; devices and named pipes are refused when opened.
void LoadAsset(std::string_view name, std::span<Word> store, std::size_t element) {
  InputFile file(frame.pathPrefix + std::string(name));
  std::array<std::uint8_t, AssetHeaderBytes> header{};
  if (file.Read(header) < AssetHeaderBytes || header[0] != AssetMarker) Stop(BadFileMode);
  const std::size_t length = DataLength(header);
  // A file that claims more than the store can hold from `element` on is refused
  // before anything is copied, so it can never write past the store.
  if (element > store.size() || (length + 1) / 2 > store.size() - element) Stop(BadFileMode);
  std::vector<std::uint8_t> data(length);
  const std::size_t read = file.Read(data);
  file.Close();
  CopyIntoStore(std::span(data).first(read), store, element);
  if (read < length) Stop(BadFileMode);
}

}  // namespace vk
