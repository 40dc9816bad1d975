// Comparing two pictures of colour numbers, with a report a person can act on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "platform/png/png_file.h"
#include "platform/screen.h"

namespace vk::test {

// Whether two pictures of the same size hold the same colour numbers. A failure names
// the number of differing pixels and the first one, row by row from the top:
//   "3 pixels differ; the first at (104, 0): colour 12, want 0"
::testing::AssertionResult SamePixels(std::span<const std::uint8_t> actual, int actualWidth,
                                      std::span<const std::uint8_t> expected, int expectedWidth);

// The screen against another screen, or against a picture (a snapshot, a golden PNG).
::testing::AssertionResult SameScreen(const Screen& actual, const Screen& expected);
::testing::AssertionResult SameScreen(const Screen& actual, const IndexedImage& expected);
::testing::AssertionResult SameScreen(const IndexedImage& actual, const IndexedImage& expected);

}  // namespace vk::test
