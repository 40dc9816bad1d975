// The random generator: a 24-bit linear congruential sequence seeded from the clock.
#include <bit>
#include <cstdint>

#include "platform/platform_state.h"
#include "platform/services.h"

namespace vk {

namespace {

constexpr std::uint32_t Modulus = 1u << 24;

}  // namespace

float RandomFraction(std::uint32_t& state) {
  state = static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) * 16598013u + 12820163u) % Modulus);
  return static_cast<float>(state) / static_cast<float>(Modulus);
}

float RandomFraction() {
  return RandomFraction(Platform().randomState);
}

// The two most significant 16-bit words of the value's double form, exclusive-or-ed,
// replace bits 8 to 23 of the state; its low eight bits stay.
void SeedRandom(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto mixed = static_cast<std::uint32_t>(((bits >> 48) ^ (bits >> 32)) & 0xFFFF);
  std::uint32_t& s = Platform().randomState;
  s = (mixed << 8) | (s & 0xFF);
}

}  // namespace vk
