// What a screen reader is told of the game: a line for every change a sighted player sees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk {

// What the player can see, taken from the program's state at a moment.
struct GameView {
  std::string screen;      // the screen shown, as ScreenShown names it; empty for unknown
  std::vector<int> picks;  // the picked numbers, ascending
  std::vector<int> drawn;  // the balls of the draw on the board, in the order drawn
  int credits = 0;
  int bet = 0;
  long balanceCents = 0;
  int winOfTheDraw = 0;  // what the pay table gives the picks, hits and bet of the draw

  friend bool operator==(const GameView&, const GameView&) = default;
};

// The screen a text grid read back from the screen belongs to, by a title only it shows.
std::string ScreenShown(std::string_view screenText);

// The lines that tell what changed from `before` to `now`, in the order a player would
// notice them: the screen, the picks, each new ball, the win, the bet, credits and balance.
std::vector<std::string> Announcements(const GameView& before, const GameView& now);

}  // namespace vk
