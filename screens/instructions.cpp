// The instructions screen: the six switches, their keys and the purchase of credits.
#include "screens/instructions.h"

#include "platform/display.h"
#include "screens/screen_steps.h"
#include "state/layout.h"

namespace vk {

namespace {

struct Line {
  int row;
  const char* text;
};

constexpr Line SwitchNames[] = {
    {7, "DISPLAY PAYOFFS"}, {10, " DISPLAY STATS"}, {13, "   CASH OUT"},
    {16, "  CHANGE BET"},   {19, "    ERASE"},      {22, "    START"},
};

constexpr Line Descriptions[] = {
    {7, "--Switch causes a display of payoff screen. Listing"},
    {8, "  specific program payoffs. Keyboard = <INS>"},
    {10, "--Switch causes a display of current game statistics."},
    {11, "  Keyboard = <ESC>"},
    {13, "--Switch saves account balance, and current game statistics,"},
    {14, "  and ends game.  Keyboard = <END>"},
    {16, "--Switch causes an increment/decrement of bet."},
    {17, "  Max. bet = 4.  Keyboard = <+/->"},
    {19, "--Switch allows pick selection. 2nd depression erases all"},
    {20, "  previously selected numbers.  Keyboard = <DEL>"},
    {22, "--Switch causes a game to start. At start of game amount"},
    {23, "  bet is deducted from your credits. At end of game any"},
    {24, "  amounts won are either added to your credits or your"},
    {25, "  account balance.  Keyboard = <SPC>"},
};

constexpr Line Note[] = {
    {26, "  NOTE: At initial start $10.00 is deducted from your account and you"},
    {27, "        receive 200 credits. This process repeats when necessary."},
};

void WriteLines(std::span<const Line> lines, int column, bool lineEnd) {
  for (const Line& line : lines) {
    LocateText(line.row, column);
    WriteText(line.text, lineEnd);
  }
}

}  // namespace

// Shown once after sign-in; only a key ends it, and it leaves colour 14 in force for
// the game screen's balance label.
void ShowInstructions() {
  FillBox(layout::BelowBanner, layout::BackgroundColour);
  SetTextColour(layout::TextColour);
  WriteTextAt(5, 25, "VASK KENO  GAME  INSTRUCTIONS");
  SetTextColour(layout::LabelColour);
  WriteLines(SwitchNames, 5, false);
  SetTextColour(layout::TextColour);
  WriteLines(Descriptions, 20, true);
  WriteLines(Note, 5, true);
  SetTextColour(layout::LabelColour);
  WriteTextAt(29, 25, "<Press any key to continue>");
  WaitForKey();
}

}  // namespace vk
