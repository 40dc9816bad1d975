// Eight screen pixels at a time: a plane byte spread to eight pixel bytes, and back.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vk {

// Eight pixel bytes held in one integer, the leftmost pixel in the lowest byte.
using PixelOctet = std::uint64_t;

// For each plane byte (bit 7 the leftmost pixel), the octet with 1 in each pixel whose
// bit is set: multiplied by a colour number it gives that colour on those pixels.
inline constexpr std::array<PixelOctet, 256> SpreadBits = [] {
  std::array<PixelOctet, 256> table{};
  for (int bits = 0; bits < 256; ++bits)
    for (int pixel = 0; pixel < 8; ++pixel)
      if (bits & (0x80 >> pixel)) table[bits] |= PixelOctet{1} << (8 * pixel);
  return table;
}();

// SpreadBits with each octet shifted to one plane's bit: colour bit `plane` on the set pixels.
inline constexpr std::array<std::array<PixelOctet, 256>, 4> PlaneSpread = [] {
  std::array<std::array<PixelOctet, 256>, 4> tables{};
  for (int plane = 0; plane < 4; ++plane)
    for (int bits = 0; bits < 256; ++bits) tables[plane][bits] = SpreadBits[bits] << plane;
  return tables;
}();

// The plane byte of bit `plane` of eight pixels: the inverse of SpreadBits. The multiply
// moves bit 8k of the masked octet to bit 63 - k; no two partial products share a bit, so
// nothing carries into the top byte.
constexpr std::uint8_t GatherPlane(PixelOctet pixels, int plane) {
  const PixelOctet bits = (pixels >> plane) & 0x0101010101010101u;
  return static_cast<std::uint8_t>((bits * 0x8040201008040201u) >> 56);
}

inline PixelOctet LoadOctet(const std::uint8_t* pixels) {
  if constexpr (std::endian::native == std::endian::little) {
    PixelOctet octet;
    std::memcpy(&octet, pixels, sizeof octet);
    return octet;
  } else {
    PixelOctet octet = 0;
    for (int i = 0; i < 8; ++i) octet |= PixelOctet{pixels[i]} << (8 * i);
    return octet;
  }
}

inline void StoreOctet(std::uint8_t* pixels, PixelOctet octet) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(pixels, &octet, sizeof octet);
  } else {
    for (int i = 0; i < 8; ++i) pixels[i] = static_cast<std::uint8_t>(octet >> (8 * i));
  }
}

// The first `count` pixels of an octet, for the last few columns of a row.
inline void StorePartialOctet(std::uint8_t* pixels, PixelOctet octet, int count) {
  for (int i = 0; i < count; ++i) pixels[i] = static_cast<std::uint8_t>(octet >> (8 * i));
}

}  // namespace vk
