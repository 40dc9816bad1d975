// The pay-table screen: picks against hits over the saved game screen.
#include "screens/pay_table_screen.h"

#include "frame/program_state.h"
#include "input/mouse.h"
#include "platform/display.h"
#include "platform/services.h"
#include "screens/screen_save.h"

namespace vk {

namespace {

void WriteAt(int row, int column, std::string_view text) {
  LocateText(row, column);
  WriteText(text);
}

void WriteLabels() {
  SetTextColour(15);
  WriteAt(6, 32, "NUMBERS  PICKED");
  WriteAt(15, 10, "H");
  WriteAt(17, 10, "I");
  WriteAt(19, 10, "T");
  WriteAt(21, 10, "S");
  for (int hits = 2; hits <= 10; ++hits) {
    LocateText(10 + 2 * (hits - 2), 12);
    WriteNumber("##", hits);
  }
  for (int picks = 2; picks <= 10; ++picks) {
    LocateText(8, 17 + 6 * (picks - 2));
    WriteNumber("##", picks);
  }
}

// The grid is open at its top and left: the labels stand there.
void DrawGrid() {
  for (int x = 108; x <= 550; x += 48) DrawShape(x, 110, x, 422, 5, ShapeKind::Line);
  for (int y = 134; y < 447; y += 32) DrawShape(92, y, 540, y, 5, ShapeKind::Line);
}

void WritePayValues() {
  SetTextColour(10);
  for (int hits = 2; hits <= 10; ++hits) {
    for (int picks = 2; picks <= 10; ++picks) {
      if (payTable.At(picks, hits) == 0) continue;
      LocateText(10 + 2 * (hits - 2), 15 + 6 * (picks - 2));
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
  }
}

}  // namespace

void ShowPayTable() {
  KeepScreen(static_cast<std::int16_t>(KeepMode::SaveScreen));
  ClearScreen();
  PutImage(140, 0, pictures.bannerImage, 0, PutAction::Replace);
  WriteLabels();
  DrawGrid();
  WritePayValues();
  SetTextColour(14);
  WriteAt(29, 28, "<Press any key to continue>");
  SetTextColour(15);
  WaitForKeyOrClick();
  KeepScreen(static_cast<std::int16_t>(KeepMode::RestoreScreen));
}

}  // namespace vk
