// Reading and putting rectangular image blocks in the 16-colour planar block layout.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "platform/display/display.h"
#include "platform/display/pixel_rows.h"
#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

namespace {

constexpr int PlaneCount = 4;
constexpr int MaxBytesPerPlaneRow = (ScreenWidth + 7) / 8;

// One row of a block is its four planes one after the other, `bytesPerPlaneRow` bytes
// each, bit 7 of a byte the leftmost of its eight pixels. In the store the bytes lie in
// words, low byte first, from the third word of the block on; every row fills whole
// words. On a little-endian machine that is the words' own byte order in memory, so the
// rows are read and written in place; elsewhere they go through a copy.
constexpr bool BytesInPlace = std::endian::native == std::endian::little;

class BlockRow {
 public:
  explicit BlockRow(int width) : bytesPerPlaneRow_((width + 7) / 8) {}

  int BytesPerPlaneRow() const { return bytesPerPlaneRow_; }
  int Words() const { return PlaneCount * bytesPerPlaneRow_ / 2; }

  // The row's bytes for reading, from the row's first word.
  const std::uint8_t* Read(const Word* words) {
    if constexpr (BytesInPlace) {
      return reinterpret_cast<const std::uint8_t*>(words);
    } else {
      for (int i = 0; i < Words(); ++i) {
        copy_[2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
        copy_[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
      }
      return copy_.data();
    }
  }

  // The row's bytes for writing; Written puts them into the words.
  std::uint8_t* Write(Word* words) {
    if constexpr (BytesInPlace) {
      return reinterpret_cast<std::uint8_t*>(words);
    } else {
      return copy_.data();
    }
  }
  void Written(Word* words) const {
    if constexpr (!BytesInPlace) {
      for (int i = 0; i < Words(); ++i) words[i] = static_cast<Word>(copy_[2 * i] | copy_[2 * i + 1] << 8);
    }
  }

 private:
  int bytesPerPlaneRow_;
  std::array<std::uint8_t, PlaneCount * MaxBytesPerPlaneRow> copy_{};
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

// Sixteen pixels to two bytes of each plane: a 16-bit shift moves bit `plane` of every
// byte to its top bit, which the byte mask collects. The bytes are first reversed within
// each half, so that the leftmost pixel lands in bit 7.
int GatherSixteen(const std::uint8_t* pixels, std::uint8_t* planes, int bytesPerPlaneRow, int byte) {
#if defined(__SSE2__)
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
  v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3)), _MM_SHUFFLE(0, 1, 2, 3));
  const int masks[PlaneCount] = {
      _mm_movemask_epi8(_mm_slli_epi16(v, 7)), _mm_movemask_epi8(_mm_slli_epi16(v, 6)),
      _mm_movemask_epi8(_mm_slli_epi16(v, 5)), _mm_movemask_epi8(_mm_slli_epi16(v, 4))};
  for (int plane = 0; plane < PlaneCount; ++plane) {
    planes[plane * bytesPerPlaneRow + byte] = static_cast<std::uint8_t>(masks[plane]);
    planes[plane * bytesPerPlaneRow + byte + 1] = static_cast<std::uint8_t>(masks[plane] >> 8);
  }
  return 2;
#else
  for (int half = 0; half < 2; ++half) {
    const PixelOctet octet = LoadOctet(pixels + 8 * half);
    for (int plane = 0; plane < PlaneCount; ++plane)
      planes[plane * bytesPerPlaneRow + byte + half] = GatherPlane(octet, plane);
  }
  return 2;
#endif
}

void GatherRow(const std::uint8_t* line, int width, std::uint8_t* planes, int bytesPerPlaneRow) {
  int byte = 0;
  while (8 * byte + 16 <= width) byte += GatherSixteen(line + 8 * byte, planes, bytesPerPlaneRow, byte);
  for (; byte < bytesPerPlaneRow; ++byte) {
    const PixelOctet pixels = LoadPixels(line + 8 * byte, width - 8 * byte);
    for (int plane = 0; plane < PlaneCount; ++plane)
      planes[plane * bytesPerPlaneRow + byte] = GatherPlane(pixels, plane);
  }
}

template <PutAction Action>
void PutRow(const std::uint8_t* planes, int width, int bytesPerPlaneRow, std::uint8_t* line) {
  const std::uint8_t *p0 = planes, *p1 = p0 + bytesPerPlaneRow, *p2 = p1 + bytesPerPlaneRow,
                     *p3 = p2 + bytesPerPlaneRow;
  auto colours = [&](int byte) {
    return PlaneSpread[0][p0[byte]] | PlaneSpread[1][p1[byte]] | PlaneSpread[2][p2[byte]] |
           PlaneSpread[3][p3[byte]];
  };
  const int whole = width / 8;
  for (int byte = 0; byte < whole; ++byte) {
    std::uint8_t* pixels = line + 8 * byte;
    const PixelOctet octet = colours(byte);
    StoreOctet(pixels, Action == PutAction::Or ? octet | LoadOctet(pixels) : octet);
  }
  if (const int rest = width - 8 * whole; rest > 0) {
    std::uint8_t* pixels = line + 8 * whole;
    const PixelOctet octet = colours(whole);
    StorePartialOctet(pixels, Action == PutAction::Or ? octet | LoadPixels(pixels, rest) : octet, rest);
  }
}

// Blocks up to this many words (the board's cells, the digits, the messages, the
// switches) are put from their decoded rows; larger ones (the banner, the saved screen's
// strips) are put once or change between puts, so decoding them again costs no more.
constexpr std::size_t LargestDecodedBlockWords = 2200;

// The block's home slot. Looked up at every put, so worked out in two steps; blocks
// that share one take turns in it (BroughtHome).
std::size_t SlotOf(const Word* store, std::size_t element) {
  const auto key = reinterpret_cast<std::uintptr_t>(store) / sizeof(Word) + element;
  return (key ^ (key >> 8)) % DecodedBlocks::Slots;
}

bool Holds(const DecodedBlock& block, std::uint64_t version, std::size_t element, int width, int height) {
  return block.version == version && block.element == element && block.width == width &&
         block.height == height;
}

void DecodeRows(const Word* words, int width, int height, std::uint8_t* pixels) {
  BlockRow row(width);
  for (int r = 0; r < height; ++r, pixels += width, words += row.Words())
    PutRow<PutAction::Replace>(row.Read(words), width, row.BytesPerPlaneRow(), pixels);
}

// One row of a decoded block onto the screen, sixteen pixels at a time. When the width
// is no multiple of sixteen, the last sixteen overlap the ones before: they are worked
// out from the row as it was, before anything is stored, so Or puts the same values
// twice there, as Replace does.
template <PutAction Action>
void PutDecodedRow(const std::uint8_t* pixels, int width, std::uint8_t* line) {
  if constexpr (Action == PutAction::Replace) {
    // The rows come from a buffer of their own, so the last sixteen may simply be
    // copied again over the ones before.
    if (width >= 16) {
      int at = 0;
      for (; at + 16 <= width; at += 16) std::memcpy(line + at, pixels + at, 16);
      if (at < width) std::memcpy(line + width - 16, pixels + width - 16, 16);
      return;
    }
  }
  if (width < 16) {
    for (int i = 0; i < width; ++i)
      line[i] = Action == PutAction::Or ? static_cast<std::uint8_t>(line[i] | pixels[i]) : pixels[i];
    return;
  }
#if defined(__SSE2__)
  const auto orSixteen = [&](int at) {
    return _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at)),
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + at)));
  };
  const int lastAt = width - 16;
  const __m128i last = orSixteen(lastAt);
  for (int at = 0; at + 16 <= width; at += 16)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line + at), orSixteen(at));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(line + lastAt), last);
  return;
#endif
  const auto sixteen = [&](int at) {
    std::array<std::uint8_t, 16> put;
    std::memcpy(put.data(), pixels + at, 16);
    if constexpr (Action == PutAction::Or) {
      std::array<std::uint8_t, 16> under;
      std::memcpy(under.data(), line + at, 16);
      for (int i = 0; i < 16; ++i) put[i] = static_cast<std::uint8_t>(put[i] | under[i]);
    }
    return put;
  };
  const int tailAt = width - 16;
  const std::array<std::uint8_t, 16> tail = sixteen(tailAt);
  for (int at = 0; at + 16 <= width; at += 16) std::memcpy(line + at, sixteen(at).data(), 16);
  std::memcpy(line + tailAt, tail.data(), 16);
}

template <PutAction Action>
void PutDecoded(const std::uint8_t* pixels, int width, int height, std::uint8_t* line) {
  for (int r = 0; r < height; ++r, line += ScreenWidth, pixels += width)
    PutDecodedRow<Action>(pixels, width, line);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Rows of 32 to 64 pixels (the board's cells are 39) as one 32-byte store and one of 8,
// 16 or 32 bytes for the rest, ending at the row's end, where the processor has AVX2: the
// put is bound by its stores, and three of sixteen bytes a row cost half as much again.
// The narrowest second store overlaps the first least: wide overlapping stores into one
// cache line were the slowest of the ways measured. Both parts are worked out before
// either is stored, so Or puts the same values twice on the overlap.
template <PutAction Action>
__attribute__((target("avx2"))) void PutDecodedWide(const std::uint8_t* pixels, int width, int height,
                                                    std::uint8_t* line) {
  const int rest = width - 32;
  for (int r = 0; r < height; ++r, line += ScreenWidth, pixels += width) {
    __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
    if constexpr (Action == PutAction::Or)
      first = _mm256_or_si256(first, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line)));
    if (rest <= 8) {
      std::uint64_t last, under;
      std::memcpy(&last, pixels + width - 8, 8);
      if constexpr (Action == PutAction::Or) {
        std::memcpy(&under, line + width - 8, 8);
        last |= under;
      }
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(line), first);
      std::memcpy(line + width - 8, &last, 8);
    } else if (rest <= 16) {
      __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + width - 16));
      if constexpr (Action == PutAction::Or)
        last = _mm_or_si128(last, _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + width - 16)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(line), first);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(line + width - 16), last);
    } else {
      __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + width - 32));
      if constexpr (Action == PutAction::Or)
        last = _mm256_or_si256(last, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(line + width - 32)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(line), first);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + width - 32), last);
    }
  }
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// The row copy for a block of `width` on this processor.
template <PutAction Action>
DecodedBlock::RowsPut RowsPutFor(int width) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (width >= 32 && width <= 64 && HasAvx2()) return PutDecodedWide<Action>;
#endif
  (void)width;
  return PutDecoded<Action>;
}

// A block not found decoded: decoded into a slot.
[[gnu::noinline]] void DecodeInto(DecodedBlock& block, const Word* store, std::uint64_t version,
                                  std::size_t element, int width, int height) {
  block.version = version;
  block.element = element;
  block.width = width;
  block.height = height;
  block.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  block.replace = RowsPutFor<PutAction::Replace>(width);
  block.orOnto = RowsPutFor<PutAction::Or>(width);
  DecodeRows(store + element + 2, width, height, block.pixels.data());
}

// A block too large to keep decoded, put row by row from its planes.
[[gnu::noinline]] void PutFromPlanes(const Word* words, int width, int height, PutAction action,
                                     std::uint8_t* line) {
  BlockRow row(width);
  for (int r = 0; r < height; ++r, line += ScreenWidth, words += row.Words()) {
    if (action == PutAction::Or) {
      PutRow<PutAction::Or>(row.Read(words), width, row.BytesPerPlaneRow(), line);
    } else {
      PutRow<PutAction::Replace>(row.Read(words), width, row.BytesPerPlaneRow(), line);
    }
  }
}

// The slot of the home's group that holds the block, or none.
DecodedBlock* FoundInGroup(DecodedBlock* group, std::uint64_t version, std::size_t element, int width,
                           int height) {
  for (std::size_t i = 0; i < DecodedBlocks::GroupSlots; ++i)
    if (Holds(group[i], version, element, width, height)) return &group[i];
  return nullptr;
}

// Where a block not found is decoded: its home when that is empty, else an empty slot of
// the group, else the one whose block came home longest ago. The home's block is kept:
// it moves to that slot when the new block takes its place. A block of a store's older
// version is never found again, and gives up its slot in turn.
DecodedBlock& SlotToDecodeInto(DecodedBlock* group, DecodedBlock& home) {
  if (home.version == 0) return home;
  DecodedBlock* chosen = nullptr;
  for (std::size_t i = 0; i < DecodedBlocks::GroupSlots; ++i) {
    DecodedBlock& slot = group[i];
    if (&slot == &home) continue;
    if (slot.version == 0) return slot;
    if (chosen == nullptr || slot.cameHome < chosen->cameHome) chosen = &slot;
  }
  return *chosen;
}

// The block in its home slot, brought there from elsewhere in the group or decoded anew;
// the block it finds there moves to the slot it came from.
DecodedBlock& BroughtHome(const Word* store, std::uint64_t version, std::size_t element, int width,
                          int height) {
  DecodedBlocks& blocks = Platform().decodedBlocks;
  const std::size_t homeSlot = SlotOf(store, element);
  DecodedBlock& home = blocks.slots[homeSlot];
  DecodedBlock* group = &blocks.slots[homeSlot - homeSlot % DecodedBlocks::GroupSlots];
  DecodedBlock* from = FoundInGroup(group, version, element, width, height);
  if (from == nullptr) {
    from = &SlotToDecodeInto(group, home);
    DecodeInto(*from, store, version, element, width, height);
  }
  if (from != &home) std::swap(*from, home);
  home.cameHome = ++blocks.moves;
  return home;
}

// A put other than that of a block found decoded: a block too large to keep decoded,
// put from its planes, or one brought to its home slot first. Out of PutImage, whose
// usual put then needs no saved registers.
[[gnu::noinline]] void PutImageOtherwise(int x, int y, const Word* store, std::uint64_t version,
                                         std::size_t element, PutAction action) {
  const int width = store[element], height = store[element + 1];
  Screen& screen = Platform().screen;
  std::uint8_t* line = screen.pixels.data() + y * ScreenWidth + x;
  screen.MarkChangedOnScreen({x, y, x + width, y + height});
  if (ImageBlockWords(width, height) > LargestDecodedBlockWords) {
    PutFromPlanes(store + element + 2, width, height, action, line);
    return;
  }
  DecodedBlock& block = BroughtHome(store, version, element, width, height);
  (action == PutAction::Or ? block.orOnto : block.replace)(block.pixels.data(), width, height, line);
}

}  // namespace

void GetImage(int x1, int y1, int x2, int y2, ImageStore& store, std::size_t element) {
  // Each corner on its own, so that no width is worked out from corners far apart.
  if (!OnScreen(x1, y1) || !OnScreen(x2, y2)) Stop(IllegalFunctionCall);
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::max(x1, x2) - left + 1, height = std::max(y1, y2) - top + 1;
  RequireRoom(store.Size(), element, width, height);
  store.Change(element, ImageBlockWords(width, height), [&](std::span<Word> block) {
    block[0] = static_cast<Word>(width);
    block[1] = static_cast<Word>(height);
    BlockRow row(width);
    Word* words = block.data() + 2;
    const std::uint8_t* line = Platform().screen.pixels.data() + top * ScreenWidth + left;
    for (int y = 0; y < height; ++y, line += ScreenWidth, words += row.Words()) {
      GatherRow(line, width, row.Write(words), row.BytesPerPlaneRow());
      row.Written(words);
    }
  });
}

void PutImage(int x, int y, const ImageStore& store, std::size_t element, PutAction action) {
  const std::span<const Word> words = store.Words();
  if (!HasRoom(words.size(), element, 2)) Stop(IllegalFunctionCall);
  const int width = words[element], height = words[element + 1];
  if (width == 0 || height == 0) return;  // an empty block, as a store holds before it is filled
  RequireRoom(words.size(), element, width, height);
  // Against the room left beside the block, so that a position near the top of int
  // cannot overflow when the block's size is added.
  if (x < 0 || y < 0 || x > ScreenWidth - width || y > ScreenHeight - height) Stop(IllegalFunctionCall);
  // The block's rows as colour numbers, decoded at the first put of the store's element
  // with this size and again after the store's words change (a new version). Comparing
  // the words at every put would cost more than the put itself.
  PlatformState& platform = Platform();
  const DecodedBlock& block = platform.decodedBlocks.slots[SlotOf(words.data(), element)];
  if (ImageBlockWords(width, height) > LargestDecodedBlockWords || block.version != store.Version() ||
      block.element != element || block.width != width || block.height != height) [[unlikely]] {
    PutImageOtherwise(x, y, words.data(), store.Version(), element, action);
    return;
  }
  // Marked before the put, so that the put is the function's last step, reached by a
  // jump: a block's pixel stores are most of its cost, and every other store (saved
  // registers included) queues with them.
  platform.screen.MarkChangedOnScreen({x, y, x + width, y + height});
  (action == PutAction::Or ? block.orOnto : block.replace)(
      block.pixels.data(), width, height, platform.screen.pixels.data() + y * ScreenWidth + x);
}

}  // namespace vk
