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

// The balance behind the "ACCT. BAL. " label, after every transfer. Its eight columns
// end the row, so a balance too wide for them is shown inside them all the same, rather
// than run on to the next row.
void ShowBalance();

// Ball b's slot of the ball bar, red for a hit and grey for a miss; and the whole bar
// cleared with the draw it showed.
void ShowBallSlot(int ball, bool hit);
void ClearBallBar();

// The win in large digits over the win message, without sign, ending at the right edge of
// the message area whatever their number; more than five digits is a fault of the game.
void ShowWinAmount(int amount);

}  // namespace vk
