// Reading and putting rectangular image blocks in the 16-colour planar block layout.
#include <algorithm>
#include <array>

#include "platform/display.h"
#include "platform/pixel_rows.h"
#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

namespace {

constexpr int PlaneCount = 4;
constexpr int MaxBytesPerPlaneRow = (ScreenWidth + 7) / 8;

// One row of a block: its four planes one after the other, each `bytesPerPlaneRow` bytes,
// bit 7 of a byte the leftmost of its eight pixels. In the store the bytes lie in words,
// low byte first, from the third word of the block on; every row fills whole words.
struct BlockRow {
  std::array<std::uint8_t, PlaneCount * MaxBytesPerPlaneRow> bytes;
  int bytesPerPlaneRow;

  std::uint8_t& Byte(int plane, int byteInRow) { return bytes[plane * bytesPerPlaneRow + byteInRow]; }
  int Words() const { return PlaneCount * bytesPerPlaneRow / 2; }

  void Unpack(const Word* words) {
    for (int i = 0; i < Words(); ++i) {
      bytes[2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
      bytes[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
    }
  }
  void Pack(Word* words) const {
    for (int i = 0; i < Words(); ++i) words[i] = static_cast<Word>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
};

// A store holds the block from `element` on only when all its words fit before the
// store's end. Written as a difference of sizes so that an element near the top of
// size_t cannot wrap the sum round to a small number.
bool HasRoom(std::size_t storeWords, std::size_t element, std::size_t blockWords) {
  return element <= storeWords && storeWords - element >= blockWords;
}

// A block must lie wholly inside its store: a damaged header must never make a put
// read, or a get write, past the store's end.
void RequireRoom(std::size_t storeWords, std::size_t element, int width, int height) {
  if (!HasRoom(storeWords, element, ImageBlockWords(width, height))) Stop(IllegalFunctionCall);
}

bool OnScreen(int x, int y) {
  return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

// The pixels of columns `count` and on read as colour 0: they are not part of the block.
PixelOctet LoadPixels(const std::uint8_t* pixels, int count) {
  if (count >= 8) return LoadOctet(pixels);
  std::array<std::uint8_t, 8> partial{};
  std::copy(pixels, pixels + count, partial.begin());
  return LoadOctet(partial.data());
}

void StorePixels(std::uint8_t* pixels, PixelOctet octet, int count) {
  if (count >= 8) {
    StoreOctet(pixels, octet);
  } else {
    StorePartialOctet(pixels, octet, count);
  }
}

PixelOctet ColoursOf(BlockRow& row, int byteInRow) {
  PixelOctet colours = 0;
  for (int plane = 0; plane < PlaneCount; ++plane) colours |= SpreadBits[row.Byte(plane, byteInRow)] << plane;
  return colours;
}

}  // namespace

void GetImage(int x1, int y1, int x2, int y2, std::span<Word> store, std::size_t element) {
  // Each corner on its own, so that no width is worked out from corners far apart.
  if (!OnScreen(x1, y1) || !OnScreen(x2, y2)) Stop(IllegalFunctionCall);
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::max(x1, x2) - left + 1, height = std::max(y1, y2) - top + 1;
  RequireRoom(store.size(), element, width, height);
  store[element] = static_cast<Word>(width);
  store[element + 1] = static_cast<Word>(height);
  BlockRow row{{}, (width + 7) / 8};
  Word* words = store.data() + element + 2;
  const std::uint8_t* line = Platform().screen.pixels.data() + top * ScreenWidth + left;
  for (int y = 0; y < height; ++y, line += ScreenWidth, words += row.Words()) {
    for (int byte = 0; byte < row.bytesPerPlaneRow; ++byte) {
      const PixelOctet pixels = LoadPixels(line + 8 * byte, width - 8 * byte);
      for (int plane = 0; plane < PlaneCount; ++plane) row.Byte(plane, byte) = GatherPlane(pixels, plane);
    }
    row.Pack(words);
  }
}

void PutImage(int x, int y, std::span<const Word> store, std::size_t element, PutAction action) {
  if (!HasRoom(store.size(), element, 2)) Stop(IllegalFunctionCall);
  const int width = store[element], height = store[element + 1];
  if (width == 0 || height == 0) return;  // an empty block, as a store holds before it is filled
  RequireRoom(store.size(), element, width, height);
  // Against the room left beside the block, so that a position near the top of int
  // cannot overflow when the block's size is added.
  if (x < 0 || y < 0 || x > ScreenWidth - width || y > ScreenHeight - height) Stop(IllegalFunctionCall);
  BlockRow row{{}, (width + 7) / 8};
  const Word* words = store.data() + element + 2;
  std::uint8_t* line = Platform().screen.pixels.data() + y * ScreenWidth + x;
  for (int r = 0; r < height; ++r, line += ScreenWidth, words += row.Words()) {
    row.Unpack(words);
    for (int byte = 0; byte < row.bytesPerPlaneRow; ++byte) {
      const int count = width - 8 * byte;
      PixelOctet colours = ColoursOf(row, byte);
      if (action == PutAction::Or) colours |= LoadPixels(line + 8 * byte, count);
      StorePixels(line + 8 * byte, colours, count);
    }
  }
  ScreenChanged({x, y, x + width, y + height});
}

}  // namespace vk
