// Reading and putting rectangular image blocks in the 16-colour planar block layout.
#include <algorithm>
#include <cstdlib>

#include "platform/display.h"
#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

namespace {

// The bytes of a block lie in its words low byte first, from the third word on.
struct BlockBytes {
  std::size_t firstWord;
  int bytesPerPlaneRow;

  std::size_t ByteIndex(int row, int plane, int byteInRow) const {
    return static_cast<std::size_t>((row * 4 + plane) * bytesPerPlaneRow + byteInRow);
  }
};

std::uint8_t ReadByte(std::span<const Word> store, std::size_t firstWord, std::size_t index) {
  const Word word = store[firstWord + index / 2];
  return static_cast<std::uint8_t>(index % 2 == 0 ? word & 0xFF : word >> 8);
}

void WriteByte(std::span<Word> store, std::size_t firstWord, std::size_t index, std::uint8_t value) {
  Word& word = store[firstWord + index / 2];
  word = index % 2 == 0 ? static_cast<Word>((word & 0xFF00) | value)
                        : static_cast<Word>((word & 0x00FF) | (value << 8));
}

// A block must lie wholly inside its store: a damaged header must never make a put
// read, or a get write, past the store's end.
void RequireRoom(std::size_t storeWords, std::size_t element, int width, int height) {
  if (element + 2 > storeWords || element + ImageBlockWords(width, height) > storeWords) {
    Stop(IllegalFunctionCall);
  }
}

}  // namespace

void GetImage(int x1, int y1, int x2, int y2, std::span<Word> store, std::size_t element) {
  // The corners are checked before the size is worked out, so that no difference of two
  // coordinates can overflow.
  if (std::min(x1, x2) < 0 || std::min(y1, y2) < 0 || std::max(x1, x2) >= ScreenWidth ||
      std::max(y1, y2) >= ScreenHeight)
    Stop(IllegalFunctionCall);
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  RequireRoom(store.size(), element, width, height);
  store[element] = static_cast<Word>(width);
  store[element + 1] = static_cast<Word>(height);
  const BlockBytes layout{element + 2, (width + 7) / 8};
  const Screen& screen = Platform().screen;
  for (int row = 0; row < height; ++row) {
    for (int plane = 0; plane < 4; ++plane) {
      for (int byte = 0; byte < layout.bytesPerPlaneRow; ++byte) {
        std::uint8_t bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int column = byte * 8 + bit;
          if (column < width && (screen.At(left + column, top + row) >> plane & 1)) bits |= 0x80 >> bit;
        }
        WriteByte(store, layout.firstWord, layout.ByteIndex(row, plane, byte), bits);
      }
    }
  }
}

void PutImage(int x, int y, std::span<const Word> store, std::size_t element, PutAction action) {
  if (element + 2 > store.size()) Stop(IllegalFunctionCall);
  const int width = store[element], height = store[element + 1];
  if (width == 0 || height == 0) return;  // an empty block, as a store holds before it is filled
  RequireRoom(store.size(), element, width, height);
  if (x < 0 || y < 0 || x > ScreenWidth - width || y > ScreenHeight - height) Stop(IllegalFunctionCall);
  const BlockBytes layout{element + 2, (width + 7) / 8};
  Screen& screen = Platform().screen;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const int byte = column / 8, bit = 7 - column % 8;
      int colour = 0;
      for (int plane = 0; plane < 4; ++plane) {
        colour |= (ReadByte(store, layout.firstWord, layout.ByteIndex(row, plane, byte)) >> bit & 1) << plane;
      }
      std::uint8_t& pixel = screen.pixels[(y + row) * ScreenWidth + x + column];
      pixel = action == PutAction::Or ? static_cast<std::uint8_t>(pixel | colour)
                                      : static_cast<std::uint8_t>(colour);
    }
  }
  ScreenChanged();
}

}  // namespace vk
