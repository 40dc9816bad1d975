// Saving and restoring the screen, and what the other modes do.
#include "screens/screen_save.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/display/display.h"
#include "platform/screen.h"
#include "state/program_state.h"
#include "test_backend.h"

namespace vk {
namespace {

class ScreenSaveTest : public test::GraphicsTest {};

TEST_F(ScreenSaveTest, RestoreGivesTheSavedScreenBackPixelForPixel) {
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) PlotPixel(x, y, (x / 7 + y / 3) % 16);
  }
  const Screen saved = CurrentScreen();
  mouse.cursorVisible = 1;
  backend.pointerVisible = true;
  KeepScreen(0);
  EXPECT_EQ(mouse.cursorVisible, 0);  // hidden before the screen is read
  EXPECT_FALSE(backend.pointerVisible);
  ClearScreen();
  KeepScreen(1);
  EXPECT_EQ(CurrentScreen().pixels, saved.pixels);
  ClearScreen();
  KeepScreen(1);  // a second restore gives the same picture again
  EXPECT_EQ(CurrentScreen().pixels, saved.pixels);
}

TEST_F(ScreenSaveTest, OtherModesOnlyHideThePointer) {
  mouse.cursorVisible = 1;
  DrawShape(0, 0, 639, 479, 4, ShapeKind::FilledBox);
  KeepScreen(2);
  EXPECT_EQ(mouse.cursorVisible, 0);
  EXPECT_EQ(pictures.screenStrips[0][0], 0);  // nothing saved
  EXPECT_EQ(CurrentScreen().At(0, 0), 4);
}

}  // namespace
}  // namespace vk
