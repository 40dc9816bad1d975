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

// Fills one Pictures by running each drawing routine in turn, all on the same screen. Routines
// such as DrawStatsSwitch and DrawSwitchPanel clear the screen before they draw and capture, so
// leftovers of an earlier picture stay out of their blocks.
Pictures DrawPictures() {
  Pictures pictures;
  pictures.banner = DrawBanner();
  pictures.pickMessage = DrawPickMessage();
  pictures.winMessage = DrawWinMessage();
  pictures.digits = DrawDigitImages();
  pictures.statsSwitch = DrawStatsSwitch();
  pictures.switchPanel = DrawSwitchPanel();
  pictures.bottomPanel = DrawBottomPanel();
  pictures.cells = DrawCellImages();
  return pictures;
}

}  // namespace vk::assets
