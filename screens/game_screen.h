// The game screen: board frame, panels, message area, digit displays and the status rows.
#pragma once

#include <cstdint>

namespace vk {

enum class MessageMode : std::int16_t { ClearMessage = 0, NoWinMessage = 1, WinMessage = 2 };

// Loads the board, the pay table and the game's pictures, and draws the game screen
// from a cleared screen: panels, board frame, plain numbers, the no-win message and the
// balance label. The displays, the name and the version come after the first credits.
void DrawGameScreen();

// Writes the player's name and the version number in the name colour, then sets the
// text colour back.
void WriteNameAndVersion();

// Draws the board's bevelled frame, its grid and the divider between the blocks.
void DrawBoardFrame();

// Clears the message area or shows message image 1 or 2; any other mode does nothing.
void ShowMessage(MessageMode mode);

// Redraws the hits, picks, bet and credits displays whose flag is 1.
void RefreshDisplays(int hitsFlag, int picksFlag, int betFlag, int creditsFlag);

}  // namespace vk
