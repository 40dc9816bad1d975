// The canvas's RGBA copy of the screen: colours through the palette, the arrow, and only
// the changed rectangles handed over.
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
  EXPECT_EQ(frame_.Update(*screen_, {}), (std::vector<PixelRect>{Whole}));
  EXPECT_EQ(RgbaAt(5, 7), (std::array<int, 4>{255, 130, 4, 255}));
  EXPECT_EQ(RgbaAt(6, 7), (std::array<int, 4>{255, 130, 4, 255}));
  EXPECT_EQ(RgbaAt(0, 0), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_TRUE(frame_.Update(*screen_, {}).empty());
}

TEST_F(CanvasFrameTest, OnlyTheBoxAroundChangedPixelsIsHandedOver) {
  frame_.Update(*screen_, {});
  Put(100, 200, 4);
  EXPECT_EQ(frame_.Update(*screen_, {}), (std::vector<PixelRect>{{100, 200, 1, 1}}));
  // Two far-apart changes, the left one lower down: the box spans both ways.
  Put(600, 5, 1);
  Put(10, 400, 1);
  EXPECT_EQ(frame_.Update(*screen_, {}), (std::vector<PixelRect>{{10, 5, 591, 396}}));
  // The screen's corners, where an off-by-one in the scan would miss them.
  Put(639, 479, 2);
  Put(0, 0, 2);
  EXPECT_EQ(frame_.Update(*screen_, {}), (std::vector<PixelRect>{Whole}));
}

TEST_F(CanvasFrameTest, APaletteChangeOrALostCanvasRepaintsEverything) {
  frame_.Update(*screen_, {});
  screen_->palette[0] = Rgb6{0, 27, 63};
  EXPECT_EQ(frame_.Update(*screen_, {}), (std::vector<PixelRect>{Whole}));
  EXPECT_EQ(RgbaAt(320, 240), (std::array<int, 4>{0, 109, 255, 255}));
  frame_.Invalidate();
  EXPECT_EQ(frame_.Update(*screen_, {}), (std::vector<PixelRect>{Whole}));
}

TEST_F(CanvasFrameTest, TheArrowIsDrawnOverTheScreenAndLeavesNothingBehindWhenItMoves) {
  screen_->palette[1] = Rgb6{63, 0, 0};
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) screen_->pixels[y * ScreenWidth + x] = 1;
  frame_.Update(*screen_, {});
  // Near the bottom-right corner the arrow's box is cut to the screen.
  EXPECT_EQ(frame_.Update(*screen_, {true, 632, 470}), (std::vector<PixelRect>{{632, 470, 8, 10}}));
  EXPECT_EQ(RgbaAt(632, 470), (std::array<int, 4>{0, 0, 0, 255}));        // the tip: outline
  EXPECT_EQ(RgbaAt(633, 472), (std::array<int, 4>{255, 255, 255, 255}));  // fill
  EXPECT_EQ(RgbaAt(639, 470), (std::array<int, 4>{255, 0, 0, 255}));      // beside the tip: screen
  // Moved: the old place gets the screen back, the new one the arrow.
  EXPECT_EQ(frame_.Update(*screen_, {true, 10, 20}),
            (std::vector<PixelRect>{{632, 470, 8, 10}, {10, 20, 11, 16}}));
  EXPECT_EQ(RgbaAt(633, 472), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(RgbaAt(11, 22), (std::array<int, 4>{255, 255, 255, 255}));
  // Hidden: only its box is handed over, showing the screen again.
  EXPECT_EQ(frame_.Update(*screen_, {}), (std::vector<PixelRect>{{10, 20, 11, 16}}));
  EXPECT_EQ(RgbaAt(11, 22), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(CanvasFrameTest, PixelsChangedUnderTheArrowDoNotCoverIt) {
  frame_.Update(*screen_, {true, 50, 50});
  Put(51, 52, 9);  // under the arrow's fill
  Put(200, 200, 9);
  const std::vector<PixelRect> changed = frame_.Update(*screen_, {true, 50, 50});
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(changed.front(), (PixelRect{51, 52, 150, 149}));
  EXPECT_EQ(RgbaAt(51, 52), (std::array<int, 4>{255, 255, 255, 255}));
}

// A move of the arrow alone skips the scan for changed pixels; one that comes with a
// change of the screen must still hand the changed pixels over, and keep them after.
TEST_F(CanvasFrameTest, PixelsChangedWhileTheArrowMovesAreHandedOverWithIt) {
  frame_.Update(*screen_, {true, 50, 50});
  EXPECT_EQ(frame_.Update(*screen_, {true, 60, 50}),
            (std::vector<PixelRect>{{50, 50, 11, 16}, {60, 50, 11, 16}}));
  Put(300, 400, 2);  // green in the standard palette
  EXPECT_EQ(frame_.Update(*screen_, {true, 70, 50}),
            (std::vector<PixelRect>{{300, 400, 1, 1}, {60, 50, 11, 16}, {70, 50, 11, 16}}));
  EXPECT_EQ(RgbaAt(300, 400), (std::array<int, 4>{0, 170, 0, 255}));
  EXPECT_EQ(frame_.Update(*screen_, {true, 80, 50}),
            (std::vector<PixelRect>{{70, 50, 11, 16}, {80, 50, 11, 16}}));
  EXPECT_EQ(RgbaAt(300, 400), (std::array<int, 4>{0, 170, 0, 255}));
}

}  // namespace
}  // namespace vk
