// Drawing the switch panel.
#include "tools/switch_panel.h"

#include <array>
#include <string_view>

#include "state/layout.h"
#include "tools/capture.h"
#include "tools/glyph_text.h"
#include "tools/palette.h"

namespace vk::assets {

namespace {

// Draws the switch panel at its final screen position and captures it as one block. After the
// frame, DrawSwitchPanel draws a switch and its keycap for each index k. Switches and Bands are
// joined only by that index, so their orders must agree. The switches take their place from the
// layout's bands, while the keycaps follow a fixed 60-pixel step and would not move with a changed
// band.
constexpr Rect Panel = RectAt(layout::SwitchPanelCorner.x, layout::SwitchPanelCorner.y, 160, 356);

// An empty line2 marks a one-line label, which DrawLabel centres on the whole face.
struct Switch {
  std::string_view line1, line2, key;
};

constexpr std::array<Switch, 6> Switches{{
    {"PAYOFF", "", "INS"},
    {"STATS", "", "ESC"},
    {"CASH", "OUT", "END"},
    {"BET", "", "+/-"},
    {"ERASE", "", "DEL"},
    {"START", "", "SPACE"},
}};

// Position of START in Switches, which gets the red face and white text; it must follow that entry
// if the list is reordered.
constexpr int StartSwitch = 5;

constexpr std::array<layout::SwitchBand, 6> Bands{{layout::PayTableBand, layout::StatisticsBand,
                                                   layout::CashOutBand, layout::BetBand, layout::EraseBand,
                                                   layout::StartBand}};

// Switch k covers exactly the pixels a click on it may land on (strictly inside the
// switch column and its band): x 485 to 547, y 37 + 60k to 76 + 60k.
Rect SwitchBand(int k) {
  const layout::SwitchBand& band = Bands[static_cast<std::size_t>(k)];
  return {layout::SwitchColumnLow + 1, band.low + 1, layout::SwitchColumnHigh - 1, band.high - 1};
}

void DrawLabel(const Switch& s, const Rect& face, int colour) {
  const TextStyle style{.colour = colour, .bold = true};
  if (s.line2.empty()) {
    DrawTextCentred(s.line1, face, style);
    return;
  }
  // A 40-row switch has a 34-row face, so CASH and OUT get 17 rows each; with an odd height the
  // lower half takes the extra row.
  const int half = face.Height() / 2;
  DrawTextCentred(s.line1, {face.left, face.top, face.right, face.top + half - 1}, style);
  DrawTextCentred(s.line2, {face.left, face.top + half, face.right, face.bottom}, style);
}

void DrawSwitch(int k) {
  const Rect band = SwitchBand(k);
  const bool start = k == StartSwitch;
  Outline(band, DarkGrey);
  RaisedBox(band.Inset(1), {BrightWhite, DarkGrey, start ? Red : Grey}, 2);
  DrawLabel(Switches[static_cast<std::size_t>(k)], band.Inset(3), start ? BrightWhite : Blue);
}

// A keyboard key: a light cap with a deeper lip along its bottom.
void DrawKeycap(int k) {
  // Centres the 22-row cap on its 40-row switch: for k = 0 it covers y 46 to 67 beside 37 to 76,
  // with 9 rows free above and below.
  const Rect cap = RectAt(562, 46 + 60 * k, 62, 22);
  Outline(cap, DarkGrey);
  RaisedBox(cap.Inset(1), {BrightWhite, Grey, LightGrey}, 1);
  // Lies directly above the bevel's own shadow row in the same grey, making the lip two rows deep;
  // the key's text moves up one pixel to allow for it.
  Line(cap.left + 2, cap.bottom - 2, cap.right - 1, cap.bottom - 2, Grey);
  DrawTextCentred(Switches[static_cast<std::size_t>(k)].key, cap.Inset(1).Moved(0, -1), {.colour = Blue});
}

// The four nested outlines take x 480 to 483, just short of the switches, which start at x 485.
void DrawFrame() {
  Outline(Panel, DarkGrey);
  Outline(Panel.Inset(1), Grey);
  Outline(Panel.Inset(2), Grey);
  Outline(Panel.Inset(3), DarkGrey);
}

}  // namespace

std::vector<Word> DrawSwitchPanel() {
  ClearScreen();
  DrawFrame();
  for (int k = 0; k < static_cast<int>(Switches.size()); ++k) {
    DrawSwitch(k);
    DrawKeycap(k);
  }
  return CaptureImage(Panel);
}

}  // namespace vk::assets
