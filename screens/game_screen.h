// The game screen: board frame, panels, message area, digit displays and the status rows.
#pragma once

#include <cstdint>

namespace vk {

enum class MessageMode : std::int16_t { ClearMessage = 0, NoWinMessage = 1, WinMessage = 2 };

// Builds the game screen once and opens picking.
void SetUpGameScreen();

// Draws the board's bevelled frame, its grid and the divider between the blocks.
void DrawBoardFrame();

// Clears the message area or shows message image 1 or 2; any other mode does nothing.
void ShowMessage(std::int16_t mode);

// Redraws the hits, picks, bet and credits displays whose flag is 1.
void RefreshDisplays(int hitsFlag, int picksFlag, int betFlag, int creditsFlag);

}  // namespace vk
