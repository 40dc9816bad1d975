// Loading a data file: a 7-byte header, then `length` bytes copied into a store of words.
#include "screens/asset_files.h"

#include <array>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/files/files.h"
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

// A damaged data file: the screen says "Bad file mode", standard error what is wrong.
[[noreturn]] void StopDamaged(const std::string& path, const std::string& what) {
  Stop(BadFileMode, path, "not a valid data file (" + what + ")");
}

std::string TooShort(std::size_t length, std::size_t expected) {
  return "length " + std::to_string(length) + ", expected at least " + std::to_string(expected);
}

}  // namespace

// Only the header and the `length` bytes it announces are read, so a file with a huge tail
// costs no more than its data; devices and named pipes are refused when opened.
void LoadAsset(std::string_view name, std::span<Word> store, std::size_t element) {
  const std::string path = frame.pathPrefix + std::string(name);
  InputFile file(path);
  std::array<std::uint8_t, AssetHeaderBytes> header{};
  const std::size_t headerRead = file.Read(header);
  if (headerRead < AssetHeaderBytes) StopDamaged(path, TooShort(headerRead, AssetHeaderBytes));
  if (header[0] != AssetMarker) StopDamaged(path, "it does not begin with the data-file mark");
  const std::size_t length = DataLength(header);
  // A file that claims more than the store can hold from `element` on is refused
  // before anything is copied, so it can never write past the store.
  if (element > store.size() || (length + 1) / 2 > store.size() - element) {
    StopDamaged(path, "it announces " + std::to_string(length) + " bytes, more than its picture can hold");
  }
  std::vector<std::uint8_t> data(length);
  const std::size_t read = file.Read(data);
  file.Close();
  CopyIntoStore(std::span(data).first(read), store, element);
  if (read < length) StopDamaged(path, TooShort(AssetHeaderBytes + read, AssetHeaderBytes + length));
}

void LoadAsset(std::string_view name, ImageStore& store, std::size_t element) {
  store.Change(0, store.Size(), [&](std::span<Word> words) { LoadAsset(name, words, element); });
}

}  // namespace vk
