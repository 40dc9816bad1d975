// Drawing all the game's pictures.
#include "tools/pictures.h"

#include "tools/banner.h"
#include "tools/bottom_panel.h"
#include "tools/cell_images.h"
#include "tools/digit_images.h"
#include "tools/message_images.h"
#include "tools/stats_switch.h"
#include "tools/switch_panel.h"

namespace vk::assets {

// Draws the pictures one after another on the same screen. Each draw function hands back its
// picture as words of its own, so the next one can clear the screen without losing what came
// before.
Pictures DrawPictures() {
  Pictures pictures;
  pictures.banner = ImageStore(DrawBanner());
  pictures.pickMessage = ImageStore(DrawPickMessage());
  pictures.winMessage = ImageStore(DrawWinMessage());
  pictures.digits = ImageStore(DrawDigitImages());
  pictures.statsSwitch = ImageStore(DrawStatsSwitch());
  pictures.switchPanel = ImageStore(DrawSwitchPanel());
  pictures.bottomPanel = ImageStore(DrawBottomPanel());
  pictures.cells = ImageStore(DrawCellImages());
  return pictures;
}

}  // namespace vk::assets
