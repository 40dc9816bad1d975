// The instructions screen: the six switches, their keys and the purchase of credits.
#include "screens/instructions.h"

#include <iterator>
#include <span>

#include "platform/display.h"
#include "screens/screen_steps.h"
#include "state/layout.h"

namespace vk {

namespace {

// In the switches' order, each beside its row of the layout.
constexpr const char* SwitchNames[] = {
    "DISPLAY PAYOFFS", " DISPLAY STATS", "   CASH OUT", "  CHANGE BET", "    ERASE", "    START",
};

// Each switch's description, from its row down.
constexpr const char* PayoffsLines[] = {
    "--Switch causes a display of payoff screen. Listing",
    "  specific program payoffs. Keyboard = <INS>",
};
constexpr const char* StatsLines[] = {
    "--Switch causes a display of current game statistics.",
    "  Keyboard = <ESC>",
};
constexpr const char* CashOutLines[] = {
    "--Switch saves account balance, and current game statistics,",
    "  and ends game.  Keyboard = <END>",
};
constexpr const char* BetLines[] = {
    "--Switch causes an increment/decrement of bet.",
    "  Max. bet = 4.  Keyboard = <+/->",
};
constexpr const char* EraseLines[] = {
    "--Switch allows pick selection. 2nd depression erases all",
    "  previously selected numbers.  Keyboard = <DEL>",
};
constexpr const char* StartLines[] = {
    "--Switch causes a game to start. At start of game amount",
    "  bet is deducted from your credits. At end of game any",
    "  amounts won are either added to your credits or your",
    "  account balance.  Keyboard = <SPC>",
};
constexpr std::span<const char* const> Descriptions[] = {
    PayoffsLines, StatsLines, CashOutLines, BetLines, EraseLines, StartLines,
};
static_assert(std::size(SwitchNames) == std::size(layout::InstructionsSwitchRows));
static_assert(std::size(Descriptions) == std::size(layout::InstructionsSwitchRows));

constexpr const char* NoteLines[] = {
    "  NOTE: At initial start $10.00 is deducted from your account and you",
    "        receive 200 credits. This process repeats when necessary.",
};

void WriteLines(std::span<const char* const> lines, int row, int column) {
  for (const char* line : lines) {
    LocateText(row++, column);
    WriteText(line, true);
  }
}

}  // namespace

// Shown once after sign-in; only a key ends it, and it leaves colour 14 in force for
// the game screen's balance label.
void ShowInstructions() {
  FillBox(layout::BelowBanner, layout::BackgroundColour);
  SetTextColour(layout::TextColour);
  WriteTextAt(layout::InstructionsTitleRow, layout::InstructionsTitleColumn, "VASK KENO  GAME  INSTRUCTIONS");
  SetTextColour(layout::LabelColour);
  for (std::size_t i = 0; i < std::size(SwitchNames); ++i) {
    WriteTextAt(layout::InstructionsSwitchRows[i], layout::InstructionsNameColumn, SwitchNames[i]);
  }
  SetTextColour(layout::TextColour);
  for (std::size_t i = 0; i < std::size(Descriptions); ++i) {
    WriteLines(Descriptions[i], layout::InstructionsSwitchRows[i], layout::InstructionsDescriptionColumn);
  }
  WriteLines(NoteLines, layout::InstructionsNoteRow, layout::InstructionsNoteColumn);
  SetTextColour(layout::LabelColour);
  WriteTextAt(layout::InstructionsPromptRow, layout::InstructionsPromptColumn, "<Press any key to continue>");
  WaitForKey(Awaited::AnyKey, screen_names::Instructions);
}

}  // namespace vk
