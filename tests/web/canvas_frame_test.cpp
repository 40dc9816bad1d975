// The canvas's RGBA copy of the screen: colours through the palette, only the changed
// rectangles handed over, and the arrow's own pixels for the page.
#include "platform/web/canvas_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace vk {
namespace {

constexpr PixelRect Whole{0, 0, ScreenWidth, ScreenHeight};

class CanvasFrameTest : public ::testing::Test {
 protected:
  void Put(int x, int y, int colour) {
    screen_->pixels[y * ScreenWidth + x] = static_cast<std::uint8_t>(colour);
    ++screen_->version;
  }
  std::array<int, 4> RgbaAt(int x, int y) const {
    const std::uint8_t* p = frame_.Rgba() + (y * ScreenWidth + x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  std::unique_ptr<Screen> screen_ = std::make_unique<Screen>();
  CanvasFrame frame_;
};

TEST_F(CanvasFrameTest, TheFirstFrameIsWholeAndColouredByThePalette) {
  screen_->palette[3] = Rgb6{63, 32, 1};  // levels that widen to 255, 130, 4
  Put(5, 7, 3);
  Put(6, 7, 0x13);  // only the low four bits name a colour
  EXPECT_EQ(frame_.Update(*screen_), (std::vector<PixelRect>{Whole}));
  EXPECT_EQ(RgbaAt(5, 7), (std::array<int, 4>{255, 130, 4, 255}));
  EXPECT_EQ(RgbaAt(6, 7), (std::array<int, 4>{255, 130, 4, 255}));
  EXPECT_EQ(RgbaAt(0, 0), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_TRUE(frame_.Update(*screen_).empty());
}

TEST_F(CanvasFrameTest, OnlyTheBoxAroundChangedPixelsIsHandedOver) {
  frame_.Update(*screen_);
  Put(100, 200, 4);
  EXPECT_EQ(frame_.Update(*screen_), (std::vector<PixelRect>{{100, 200, 1, 1}}));
  // Two far-apart changes, the left one lower down: the box spans both ways.
  Put(600, 5, 1);
  Put(10, 400, 1);
  EXPECT_EQ(frame_.Update(*screen_), (std::vector<PixelRect>{{10, 5, 591, 396}}));
  // The screen's corners, where an off-by-one in the scan would miss them.
  Put(639, 479, 2);
  Put(0, 0, 2);
  EXPECT_EQ(frame_.Update(*screen_), (std::vector<PixelRect>{Whole}));
}

TEST_F(CanvasFrameTest, APaletteChangeRepaintsEverything) {
  frame_.Update(*screen_);
  screen_->palette[0] = Rgb6{0, 27, 63};
  EXPECT_EQ(frame_.Update(*screen_), (std::vector<PixelRect>{Whole}));
  EXPECT_EQ(RgbaAt(320, 240), (std::array<int, 4>{0, 109, 255, 255}));
}

// The page draws the arrow over the frame itself: the frame holds the screen alone, and
// the boxes it hands over are those of changed pixels, never an arrow's.
TEST_F(CanvasFrameTest, TheFrameHoldsTheScreenAloneAndHandsOverChangedPixelsOnly) {
  screen_->palette[1] = Rgb6{63, 0, 0};
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) screen_->pixels[y * ScreenWidth + x] = 1;
  ++screen_->version;
  frame_.Update(*screen_);
  Put(51, 52, 9);
  Put(200, 200, 9);
  EXPECT_EQ(frame_.Update(*screen_), (std::vector<PixelRect>{{51, 52, 150, 149}}));
  EXPECT_EQ(RgbaAt(51, 52), (std::array<int, 4>{85, 85, 255, 255}));  // light blue in the standard palette
  for (const auto& [x, y] : std::array<std::array<int, 2>, 4>{{{50, 50}, {52, 54}, {632, 470}, {639, 479}}})
    EXPECT_EQ(RgbaAt(x, y), (std::array<int, 4>{255, 0, 0, 255})) << x << "," << y;
  // A new version of the same pixels hands nothing over.
  ++screen_->version;
  EXPECT_TRUE(frame_.Update(*screen_).empty());
  // Nor does a frame of the version handed over last, however often it is asked for.
  EXPECT_TRUE(frame_.Update(*screen_).empty());
  Put(300, 400, 2);  // green in the standard palette
  EXPECT_EQ(frame_.Update(*screen_), (std::vector<PixelRect>{{300, 400, 1, 1}}));
  EXPECT_EQ(RgbaAt(300, 400), (std::array<int, 4>{0, 170, 0, 255}));
}

// What the page is given once to draw the arrow from: the tip at the top left.
TEST(ArrowRgbaTest, FillWhiteOutlineBlackTheRestTransparent) {
  const std::vector<std::uint8_t> rgba = ArrowRgba();
  ASSERT_EQ(rgba.size(), std::size_t{11 * 16 * 4});
  const auto at = [&](int column, int row) {
    const std::uint8_t* p = rgba.data() + (row * 11 + column) * 4;
    return std::array<int, 4>{p[0], p[1], p[2], p[3]};
  };
  constexpr std::array<int, 4> Outline{0, 0, 0, 255}, Fill{255, 255, 255, 255}, Clear{0, 0, 0, 0};
  EXPECT_EQ(at(0, 0), Outline);  // the tip
  EXPECT_EQ(at(1, 0), Clear);
  EXPECT_EQ(at(1, 2), Fill);
  EXPECT_EQ(at(8, 9), Fill);
  EXPECT_EQ(at(10, 10), Outline);  // the rightmost column
  EXPECT_EQ(at(10, 11), Clear);
  EXPECT_EQ(at(8, 15), Outline);  // the bottom row
  EXPECT_EQ(at(0, 15), Clear);
  EXPECT_EQ(at(10, 15), Clear);
}

}  // namespace
}  // namespace vk
