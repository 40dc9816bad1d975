// Comparing two pictures of colour numbers.
#include "tests/support/screen_compare.h"

namespace vk::test {

::testing::AssertionResult SamePixels(std::span<const std::uint8_t> actual, int actualWidth,
                                      std::span<const std::uint8_t> expected, int expectedWidth) {
  // Equal widths and equal totals mean equal heights, and they also make every index of actual
  // valid in expected.
  if (actualWidth != expectedWidth || actual.size() != expected.size()) {
    // Heights are worked out from size and width; a width of zero or less is reported with height
    // 0 instead of being divided by.
    return ::testing::AssertionFailure()
           << "the pictures differ in size: " << actualWidth << " x "
           << (actualWidth > 0 ? actual.size() / actualWidth : 0) << ", want " << expectedWidth << " x "
           << (expectedWidth > 0 ? expected.size() / expectedWidth : 0);
  }
  std::size_t differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    // Set only while the count is still zero, so it keeps the lowest differing index while the
    // loop goes on counting.
    if (differing == 0) first = i;
    ++differing;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  const auto width = static_cast<std::size_t>(actualWidth);
  // Pixels lie row by row, so at width 640 index 744 is column 104 of row 1.
  return ::testing::AssertionFailure()
         << differing << (differing == 1 ? " pixel differs" : " pixels differ") << "; the first at ("
         << first % width << ", " << first / width << "): colour " << int{actual[first]} << ", want "
         << int{expected[first]};
}

::testing::AssertionResult SameScreen(const Screen& actual, const Screen& expected) {
  return SamePixels(actual.pixels, ScreenWidth, expected.pixels, ScreenWidth);
}

::testing::AssertionResult SameScreen(const Screen& actual, const IndexedImage& expected) {
  return SamePixels(actual.pixels, ScreenWidth, expected.indices, expected.width);
}

::testing::AssertionResult SameScreen(const IndexedImage& actual, const IndexedImage& expected) {
  // Only widths and colour numbers take part; a caller that cares about palettes compares them
  // itself, as MatchesGoldenScreen does.
  return SamePixels(actual.indices, actual.width, expected.indices, expected.width);
}

}  // namespace vk::test
