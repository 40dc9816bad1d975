// The game in words for a listener: each change a player sees on the game screen, said
// once where it happens, and the state of the game in one line.
#pragma once

#include <string>
#include <string_view>

namespace vk::narration {

// The game screen's state in one short line: the picks, the last result while it is on
// the board, the bet, the credits and the balance.
std::string GameState();

// The same in the fewest words, for a line beside the picture.
std::string Summary();

// A text of the screen as a listener should hear it: runs of blanks as one, the marks
// round the key names ("<INS>") and the dashes that open a line left out.
std::string Spoken(std::string_view text);

// A number of dollars as the game shows it, with its cents: "-10.00 dollars".
std::string Dollars(float balance);

// Says "Game screen" and the state: at the game screen's first showing, on the way back
// from a screen laid over it, and when the player asks (F3 says the state alone).
void SayGameScreen();
void SayGameState();

// The board: a number picked or taken back (from its state after the change), and the
// cursor come to a number.
void SayPickOf(int number);
void SayCursorAt(int number);

// The refusals and the two steps of erasing.
void SayTooManyPicks();
void SayTooFewPicksToStart();
void SayNothingToErase();
void SayLastDrawCleared();
void SayPicksErased();

// The draw: each ball with whether it hit, then the result.
void SayBall(int ball, int number, bool hit);
void SayResult();

// The displays of the game screen, when they change.
void SayBet();
void SayCredits();
void SayBalance();

}  // namespace vk::narration
