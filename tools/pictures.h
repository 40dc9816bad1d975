// Every picture of the game, drawn on the builder's screen and held as image blocks.
#pragma once

#include <vector>

#include "platform/display/display.h"

namespace vk::assets {

struct Pictures {
  std::vector<Word> banner;
  std::vector<Word> pickMessage;
  std::vector<Word> winMessage;
  std::vector<Word> digits;  // ten blocks back to back, digit 0 first
  std::vector<Word> statsSwitch;
  std::vector<Word> switchPanel;
  std::vector<Word> bottomPanel;
  std::vector<Word> cells;  // 82 blocks back to back, pick mark first
};

// Draws and captures each picture in turn; the game's palette must be set.
Pictures DrawPictures();

}  // namespace vk::assets
