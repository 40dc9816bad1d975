// The pay-table screen: picks against hits over the saved game screen.
#include "screens/pay_table_screen.h"

#include <iterator>
#include <string>
#include <string_view>

#include "input/mouse.h"
#include "platform/display/display.h"
#include "platform/services.h"
#include "screens/narration.h"
#include "screens/screen_save.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

// Shows what each pick count pays for each hit count, as a grid and as spoken words. ShowPayTable
// runs the whole visit: it saves the game screen, draws labels, lines and values, speaks the
// table, waits for a key or click, then puts the game screen back. Drawing and speech both read
// the shared pay table, and the grid covers 2 to 10 picks and hits.
void WriteLabels() {
  SetTextColour(layout::PayLabelColour);
  WriteTextAt(layout::PayTitleRow, layout::PayTitleColumn, "NUMBERS  PICKED");
  const std::string_view letters[] = {"H", "I", "T", "S"};
  for (std::size_t i = 0; i < std::size(letters); ++i) {
    WriteTextAt(layout::PayHitsLetterRows[i], layout::PayHitsLetterColumn, letters[i]);
  }
  for (int hits = 2; hits <= 10; ++hits) {
    LocateText(layout::PayHitsRow(hits), layout::PayHitsLabelColumn);
    WriteNumber("##", hits);
  }
  for (int picks = 2; picks <= 10; ++picks) {
    LocateText(layout::PayPicksLabelRow, layout::PayPicksLabelColumn(picks));
    WriteNumber("##", picks);
  }
}

// The grid is open at its top and left: the labels stand there.
void DrawGrid() {
  // The last line counts too: x 108 to 540 in steps of 48 gives ten lines, the edges of nine
  // columns for 2 to 10 picks.
  for (int x = layout::PayGridFirstX; x <= layout::PayGridLastX; x += layout::PayGridColumnPitch) {
    DrawShape(x, layout::PayGridTop, x, layout::PayGridBottom, layout::PayGridColour, ShapeKind::Line);
  }
  for (int y = layout::PayGridFirstY; y <= layout::PayGridLastY; y += layout::PayGridRowPitch) {
    DrawShape(layout::PayGridLeft, y, layout::PayGridRight, y, layout::PayGridColour, ShapeKind::Line);
  }
}

void WritePayValues() {
  SetTextColour(layout::PayValueColour);
  for (int hits = 2; hits <= 10; ++hits) {
    for (int picks = 2; picks <= 10; ++picks) {
      // A pair that pays 0 leaves its cell blank.
      if (payTable.At(picks, hits) == 0) continue;
      LocateText(layout::PayHitsRow(hits), layout::PayValueColumn(picks));
      WriteNumber("#####", payTable.At(picks, hits));
    }
  }
}

// Each pick count's row as a listener can follow it, the player's own pick count first:
// "5 picks: 3 hits pay 1, 4 hits pay 12, 5 hits pay 300."
std::string PicksRow(int picks) {
  std::string row = std::to_string(picks) + " picks:";
  bool first = true;
  // Counted from 0, not from 2 as in the grid, so a pay for 0 or 1 hits would be heard though the
  // grid has no row for it.
  for (int hits = 0; hits <= picks; ++hits) {
    if (payTable.At(picks, hits) == 0) continue;
    row += std::string(first ? " " : ", ") + std::to_string(hits) +
           (hits == 1 ? " hit pays " : " hits pay ") + std::to_string(payTable.At(picks, hits));
    first = false;
  }
  return row + ".";
}

std::string PayTableWords() {
  std::string words = "Pay table, credits paid for each credit bet.";
  // With 5 picks the order is 5, 2, 3, 4, 6 to 10. A count outside 2 to 10 gives 0, which matches
  // no row, so the rows go in plain order.
  const int own = game.picks >= 2 && game.picks <= 10 ? game.picks : 0;
  if (own != 0) words.append(" ").append(PicksRow(own));
  for (int picks = 2; picks <= 10; ++picks)
    if (picks != own) words.append(" ").append(PicksRow(picks));
  return words + " Press any key to continue.";
}

}  // namespace

void ShowPayTable() {
  // The save must come before the clearing. The statistics screen uses the same strips, so no
  // second save may come before the restore below.
  KeepScreen(static_cast<std::int16_t>(KeepMode::SaveScreen));
  ClearScreen();
  PutBanner();
  WriteLabels();
  DrawGrid();
  WritePayValues();
  SetTextColour(layout::PayPromptColour);
  WriteTextAt(layout::PayPromptRow, layout::PayPromptColumn, "<Press any key to continue>");
  SetTextColour(layout::TextColour);
  Say(PayTableWords());
  WaitForKeyOrClick(screen_names::PayTable);
  KeepScreen(static_cast<std::int16_t>(KeepMode::RestoreScreen));
  narration::SayGameScreen();
}

}  // namespace vk
