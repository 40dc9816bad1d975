// Palette expansion of the screen for presenting, two pixels per table lookup.
#include "platform/sdl/frame_conversion.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// This only compiles the shuffle path in; whether the running processor can execute it is asked by
// HasShuffle.
#define VK_SHUFFLE_CONVERSION 1
#endif

namespace vk {

namespace {

// Two neighbouring pixels at once: for each pair of colour numbers (left in the low
// four bits) the two 32-bit pixels as they lie in memory, left first.
struct PairTable {
  std::uint64_t pairs[ColourCount * ColourCount];

  explicit PairTable(const Palette& palette) {
    const ArgbPalette argb = ToArgb(palette);
    for (int right = 0; right < ColourCount; ++right)
      for (int left = 0; left < ColourCount; ++left) {
        const std::uint64_t first = argb[left], second = argb[right];
        // The pair is later copied to memory whole, so the left pixel must sit in the half with
        // the lower address: the low half on little-endian, the high half on big-endian. Left 1
        // and right 2 land at index 0x21.
        pairs[right << 4 | left] =
            std::endian::native == std::endian::little ? first | second << 32 : first << 32 | second;
      }
  }
};

void ConvertRow(const PairTable& table, const std::uint8_t* source, std::uint32_t* target, int count) {
  int x = 0;
  for (; x + 2 <= count; x += 2) {
    // Masking both pixels keeps the index within 0 to 255 even if a screen byte has high bits set.
    const std::uint64_t pair = table.pairs[(source[x] & 0x0F) | (source[x + 1] & 0x0F) << 4];
    std::memcpy(target + x, &pair, sizeof pair);
  }
  // An odd count leaves one pixel. It is looked up with colour 0 as its right neighbour and only
  // the left half is stored, as a full pair would write four bytes past the row's part.
  if (x < count) {
    const std::uint64_t pair = table.pairs[source[x] & 0x0F];
    const auto left =
        static_cast<std::uint32_t>(std::endian::native == std::endian::little ? pair : pair >> 32);
    target[x] = left;
  }
}

#ifdef VK_SHUFFLE_CONVERSION
// Sixteen pixels per step: each colour channel of the palette is one 16-byte table, and
// one byte shuffle looks all sixteen colour numbers up in it at once; the channels are
// then interleaved into 0xAARRGGBB words. Only on processors with the shuffle (SSSE3).
__attribute__((target("ssse3"))) void ConvertRowShuffled(const ArgbPalette& argb, const std::uint8_t* source,
                                                         std::uint32_t* target, int count) {
  // The aligned loads below require 16-byte alignment, and the 16 colours fill each table exactly.
  alignas(16) std::uint8_t blue[16], green[16], red[16];
  for (int i = 0; i < ColourCount; ++i) {
    blue[i] = static_cast<std::uint8_t>(argb[i]);
    green[i] = static_cast<std::uint8_t>(argb[i] >> 8);
    red[i] = static_cast<std::uint8_t>(argb[i] >> 16);
  }
  const __m128i blues = _mm_load_si128(reinterpret_cast<const __m128i*>(blue));
  const __m128i greens = _mm_load_si128(reinterpret_cast<const __m128i*>(green));
  const __m128i reds = _mm_load_si128(reinterpret_cast<const __m128i*>(red));
  const __m128i lowNibbles = _mm_set1_epi8(0x0F), opaque = _mm_set1_epi8(static_cast<char>(0xFF));
  int x = 0;
  for (; x + 16 <= count; x += 16) {
    // The shuffle yields zero for an index byte with bit 7 set, so the high bits are cleared
    // first; the result then matches the masked lookup of the tail loop.
    const __m128i colours =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x)), lowNibbles);
    const __m128i b = _mm_shuffle_epi8(blues, colours), g = _mm_shuffle_epi8(greens, colours);
    const __m128i r = _mm_shuffle_epi8(reds, colours);
    // Pairing blue with green and red with 0xFF, then interleaving the pairs as 16-bit units, lays
    // down the bytes blue, green, red, 0xFF for each pixel, which this little-endian processor
    // reads as 0xFFRRGGBB. The low halves hold pixels 0 to 7, the high halves 8 to 15.
    const __m128i gbLow = _mm_unpacklo_epi8(b, g), gbHigh = _mm_unpackhi_epi8(b, g);
    const __m128i arLow = _mm_unpacklo_epi8(r, opaque), arHigh = _mm_unpackhi_epi8(r, opaque);
    auto* out = reinterpret_cast<__m128i*>(target + x);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(gbLow, arLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(gbLow, arLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(gbHigh, arHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(gbHigh, arHigh));
  }
  // Takes the last 0 to 15 pixels: a count of 35 makes two steps of 16 and leaves three here.
  for (; x < count; ++x) target[x] = argb[source[x] & 0x0F];
}

bool HasShuffle() {
  // The processor is asked on the first call only, and the answer is kept.
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}
#endif

}  // namespace

ArgbPalette ToArgb(const Palette& palette) {
  ArgbPalette argb{};
  for (int i = 0; i < ColourCount; ++i) {
    const Rgb6& c = palette[i];
    argb[i] = ArgbPixel(Level8(c.red), Level8(c.green), Level8(c.blue));
  }
  return argb;
}

void ConvertArea(const Screen& screen, const PixelArea& area, ArgbFrame frame) {
  const PixelArea visible = area.OnScreen();
  if (visible.Empty()) return;
#ifdef VK_SHUFFLE_CONVERSION
  if (HasShuffle()) {
    // Built anew on each call, so a palette change needs no cached table refreshed.
    const ArgbPalette argb = ToArgb(screen.palette);
    for (int y = visible.top; y < visible.bottom; ++y)
      ConvertRowShuffled(argb, screen.pixels.data() + y * ScreenWidth + visible.left,
                         frame.Row(y) + visible.left, visible.Width());
    return;
  }
#endif
  ConvertAreaByPairs(screen, visible, frame);
}

void ConvertAreaByPairs(const Screen& screen, const PixelArea& area, ArgbFrame frame) {
  // Clipping an already clipped area changes nothing, and it keeps the row offsets inside the
  // pixel array when this is called directly.
  const PixelArea visible = area.OnScreen();
  if (visible.Empty()) return;
  const PairTable table(screen.palette);
  for (int y = visible.top; y < visible.bottom; ++y)
    ConvertRow(table, screen.pixels.data() + y * ScreenWidth + visible.left, frame.Row(y) + visible.left,
               visible.Width());
}

void ConvertFrame(const Screen& screen, ArgbFrame frame) {
  ConvertArea(screen, WholeScreen, frame);
}

}  // namespace vk
