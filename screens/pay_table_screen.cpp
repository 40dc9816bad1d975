// The pay-table screen: picks against hits over the saved game screen.
#include "screens/pay_table_screen.h"

#include <iterator>
#include <string_view>

#include "input/mouse.h"
#include "platform/display.h"
#include "platform/services.h"
#include "screens/screen_save.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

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
      if (payTable.At(picks, hits) == 0) continue;
      LocateText(layout::PayHitsRow(hits), layout::PayValueColumn(picks));
      WriteNumber("#####", payTable.At(picks, hits));
    }
  }
}

// Any key, or a click of any button, ends the screen.
void WaitForKeyOrClick() {
  for (;;) {
    const bool keyed = !ReadKey().empty();
    MouseControl(MouseMode::Poll);
    if (keyed || mouse.clicked != 0) return;
    WaitFor({Awaited::KeyOrClick, HoldDeadline(), screen_names::PayTable});
  }
}

}  // namespace

void ShowPayTable() {
  KeepScreen(static_cast<std::int16_t>(KeepMode::SaveScreen));
  ClearScreen();
  PutBanner();
  WriteLabels();
  DrawGrid();
  WritePayValues();
  SetTextColour(layout::PayPromptColour);
  WriteTextAt(layout::PayPromptRow, layout::PayPromptColumn, "<Press any key to continue>");
  SetTextColour(layout::TextColour);
  WaitForKeyOrClick();
  KeepScreen(static_cast<std::int16_t>(KeepMode::RestoreScreen));
}

}  // namespace vk
