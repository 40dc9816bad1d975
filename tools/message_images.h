// The two 272 x 32 pictures of the message area above the board.
#pragma once

#include <vector>

#include "platform/display/display.h"
#include "state/layout.h"

namespace vk::assets {

constexpr int MessageWidth = layout::MessageImageWidth;
constexpr int MessageHeight = layout::MessageImageHeight;

// Message image 1: the invitation to pick numbers and start, shown on a new game
// screen and after a game without a win.
std::vector<Word> DrawPickMessage();

// Message image 2: "WINNER!" in columns 0 to 191; columns 192 to 271 are a plain face
// of the digits' own colour, for the win amount the game puts over them.
std::vector<Word> DrawWinMessage();

}  // namespace vk::assets
