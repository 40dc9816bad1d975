// The XWD window dump format: a big-endian header, a colour map, then the pixel rows.
#include "tests/sdl/xwd_image.h"

#include <bit>

namespace vk::sdltest {

namespace {

// Header fields by their place in the header, each a 32-bit big-endian word.
enum XwdField {
  HeaderSize = 0,
  FileVersion = 1,
  PixmapFormat = 2,
  PixmapWidth = 4,
  PixmapHeight = 5,
  ByteOrder = 7,
  BitsPerPixel = 11,
  BytesPerLine = 12,
  RedMask = 14,
  GreenMask = 15,
  BlueMask = 16,
  ColourCount = 19,
  // The fixed part is 25 words, 100 bytes; the size stored in HeaderSize can be larger, as the
  // window name follows it.
  FieldCount = 25,
};

constexpr std::uint32_t ZPixmap = 2;
constexpr std::size_t ColourEntryBytes = 12;

// The caller makes sure four bytes exist at `at`. The unsigned cast keeps bytes from 0x80 up from
// sign-extending over the word.
std::uint32_t BigEndianWord(const std::string& bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

// Shifts the masked bits down and scales them to 8 bits: with mask 0xF800, a full channel gives
// 31, five bits wide, and 31 << 3 is 248. A zero mask returns early, since its 32 trailing zeros
// would be an invalid shift.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const int bits = std::popcount(mask);
  return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
}

}  // namespace

std::optional<XwdImage> DecodeXwd(const std::string& bytes) {
  if (bytes.size() < FieldCount * 4) return std::nullopt;
  auto field = [&](int index) { return BigEndianWord(bytes, static_cast<std::size_t>(index) * 4); };
  if (field(FileVersion) != 7 || field(PixmapFormat) != ZPixmap) return std::nullopt;
  const std::uint32_t bitsPerPixel = field(BitsPerPixel);
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return std::nullopt;
  XwdImage image;
  image.width = static_cast<int>(field(PixmapWidth));
  image.height = static_cast<int>(field(PixmapHeight));
  const std::size_t bytesPerLine = field(BytesPerLine);
  const std::size_t pixelBytes = bitsPerPixel / 8;
  const bool mostSignificantFirst = field(ByteOrder) == 1;
  // The colour map lies between header and pixels and is skipped by its size, since the masks
  // alone give the colours.
  const std::size_t dataStart = field(HeaderSize) + field(ColourCount) * ColourEntryBytes;
  if (bytes.size() < dataStart + bytesPerLine * image.height) return std::nullopt;
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Rows advance by the stored line length, which may include padding beyond width *
      // pixelBytes.
      const std::size_t at = dataStart + y * bytesPerLine + x * pixelBytes;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        const std::uint32_t byte = static_cast<unsigned char>(bytes[at + i]);
        // Bytes 33 22 11 00, least significant first, and 00 11 22 33, most significant first,
        // both give 0x00112233.
        pixel = mostSignificantFirst ? (pixel << 8 | byte) : (pixel | byte << (8 * i));
      }
      image.pixels.push_back(Channel(pixel, field(RedMask)) << 16 | Channel(pixel, field(GreenMask)) << 8 |
                             Channel(pixel, field(BlueMask)));
    }
  }
  return image;
}

}  // namespace vk::sdltest
