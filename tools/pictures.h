// Every picture of the game, drawn on the builder's screen and held as image blocks.
#pragma once

#include "platform/display/display.h"

namespace vk::assets {

struct Pictures {
  ImageStore banner;
  ImageStore pickMessage;
  ImageStore winMessage;
  ImageStore digits;  // ten blocks back to back, digit 0 first
  ImageStore statsSwitch;
  ImageStore switchPanel;
  ImageStore bottomPanel;
  ImageStore cells;  // 82 blocks back to back, pick mark first
};

// Draws and captures each picture in turn; the game's palette must be set.
Pictures DrawPictures();

}  // namespace vk::assets
