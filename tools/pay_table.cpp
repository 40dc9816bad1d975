// The pay table's values: each pick count returns between 90 and 93 per cent of the
// stakes over the long run (20 numbers drawn out of 80).
#include "tools/pay_table.h"

#include <array>
#include <cstdint>

namespace vk::assets {

namespace {

struct Prize {
  int picks, hits, credits;
};

// One row per pick count.
// clang-format off
constexpr Prize Prizes[] = {
    {2, 2, 15},
    {3, 2, 2},  {3, 3, 46},
    {4, 2, 2},  {4, 3, 5},   {4, 4, 91},
    {5, 3, 3},  {5, 4, 12},  {5, 5, 800},
    {6, 3, 3},  {6, 4, 4},   {6, 5, 70},   {6, 6, 1600},
    {7, 3, 1},  {7, 4, 2},   {7, 5, 22},   {7, 6, 450},   {7, 7, 5000},
    {8, 4, 2},  {8, 5, 12},  {8, 6, 110},  {8, 7, 1600},  {8, 8, 6000},
    {9, 4, 1},  {9, 5, 6},   {9, 6, 44},   {9, 7, 335},   {9, 8, 4700},  {9, 9, 7000},
    {10, 5, 5}, {10, 6, 24}, {10, 7, 140}, {10, 8, 1000}, {10, 9, 4500}, {10, 10, 7400},
};
// clang-format on

}  // namespace

Bytes PayTableFileData() {
  std::array<std::int16_t, 11 * 11> entries{};
  for (const Prize& prize : Prizes) {
    entries[static_cast<std::size_t>(11 * prize.hits + prize.picks)] =
        static_cast<std::int16_t>(prize.credits);
  }
  return Int16Bytes(entries);
}

}  // namespace vk::assets
