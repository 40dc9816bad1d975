// The instructions screen: the six switches, their keys and the purchase of credits.
#include "screens/instructions.h"

#include <iterator>
#include <span>
#include <string>

#include "platform/display/display.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "screens/narration.h"
#include "screens/screen_save.h"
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
// The two blanks that open a continuation line set its text under the word after the "--" above
// it.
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
// Three lines, so this switch needs two free rows below its own, where the others need one.
constexpr const char* StartLines[] = {
    "--Switch causes a game to start. At start of game amount",
    "  bet is deducted from your credits. At end of game any",
    "  amounts won are either added to your credits or your",
    "  account balance.  Keyboard = <SPC>",
};
// In the same order as SwitchNames, since both are matched to the rows by index. A span keeps the
// length of its array, so descriptions may differ in their number of lines.
constexpr std::span<const char* const> Descriptions[] = {
    PayoffsLines, StatsLines, CashOutLines, BetLines, EraseLines, StartLines,
};
// ShowInstructions counts by these tables but also indexes the rows, so a switch added without a
// row would read past their end; these checks make the build fail instead.
static_assert(std::size(SwitchNames) == std::size(layout::InstructionsSwitchRows));
static_assert(std::size(Descriptions) == std::size(layout::InstructionsSwitchRows));

// By these figures a credit costs 5 cents: $10.00 / 200.
constexpr const char* NoteLines[] = {
    "  NOTE: At initial start $10.00 is deducted from your account and you",
    "        receive 200 credits. This process repeats when necessary.",
};

// Each line goes one row below the last, in the same column, so the caller must leave as many free
// rows as there are lines.
void WriteLines(std::span<const char* const> lines, int row, int column) {
  for (const char* line : lines) {
    LocateText(row++, column);
    WriteText(line, true);
  }
}

// The screen's whole text in words: the title, each switch with what it does and its key,
// the note on credits and the prompt.
std::string InstructionsWords() {
  std::string words = "Game instructions.";
  for (std::size_t i = 0; i < std::size(SwitchNames); ++i) {
    std::string lines;
    for (const char* line : Descriptions[i]) lines += std::string(line) + " ";
    words.append(" ").append(narration::Spoken(SwitchNames[i])).append(": ");
    words.append(narration::Spoken(lines)).append(".");
  }
  std::string note;
  for (const char* line : NoteLines) note += std::string(line) + " ";
  return words + " " + narration::Spoken(note) + " " + narration::Spoken("<Press any key to continue>") + ".";
}

// Everything below the banner, the colour 14 left in force.
void DrawInstructions() {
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
  Say(InstructionsWords());
}

}  // namespace

// Shown once after sign-in; only a key ends it, and it leaves colour 14 in force for
// the game screen's balance label.
void ShowInstructions() {
  DrawInstructions();
  WaitForKey(Awaited::AnyKey, screen_names::Instructions);
}

// Over the game screen, as the pay table is: the game screen is saved first and given
// back as it was, the text colour in force included, when a key or a click ends it.
void ShowInstructionsAgain() {
  const int colour = CurrentText().colour;
  KeepScreen(static_cast<std::int16_t>(KeepMode::SaveScreen));
  ClearScreen();
  PutBanner();
  DrawInstructions();
  WaitForKeyOrClick(screen_names::Instructions);
  KeepScreen(static_cast<std::int16_t>(KeepMode::RestoreScreen));
  SetTextColour(colour);
  narration::SayGameScreen();
}

}  // namespace vk
