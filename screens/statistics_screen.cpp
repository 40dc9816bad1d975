// The statistics screen with its reset switch.
#include "screens/statistics_screen.h"

#include <string>
#include <string_view>

#include "input/mouse.h"
#include "platform/display/display.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "players/statistics.h"
#include "screens/narration.h"
#include "screens/screen_save.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

// Shows how often the current player has hit each count from 0 to 10 and how many game cycles have
// passed since, on the screen and in words. ShowStatistics saves the game screen, draws everything
// once, then loops on clicks of the reset switch, and at the end restores the screen and the
// pointer range. The numbers are printed apart from the headings and grid, so a reset rewrites
// only them, in place.
constexpr std::string_view CountPicture = "#######";
// As wide as CountPicture, seven places, so that after a reset it covers the whole of the number
// that stood there.
constexpr std::string_view NeverHit = "XXXXXXX";

void NumberAt(int row, int column, std::string_view picture, double value) {
  LocateText(row, column);
  WriteNumber(picture, value);
}

void WriteHeadings() {
  SetTextColour(layout::LabelColour);
  WriteTextAt(layout::StatsPromptRow, layout::StatsPromptColumn, "<Press any key>");
  SetTextColour(layout::TextColour);
  WriteTextAt(layout::StatsTitleRow, layout::StatsTitleColumn, "GAME  STATISTICS");
  WriteTextAt(layout::StatsHeadingRow, layout::StatsHeadingColumn,
              "                             CYCLES                                CYCLES");
  WriteTextAt(layout::StatsHeadingRow + 1, layout::StatsHeadingColumn,
              "      HITS    # OF TIMES   SINCE LAST       HITS    # OF TIMES   SINCE LAST    ");
  // Counts 0 to 5 go to the left table and 6 to 10 to the right: 7 hits stands at row 12, column
  // 46.
  for (int h = 0; h < HitCounts; ++h) {
    NumberAt(layout::StatsRowOf(h).row, layout::StatsRowOf(h).hitsColumn, "##", h);
  }
}

// The left table has six rows and so seven lines, the right one five rows and six lines; that is
// why their column lines end at different heights, y 326 and 294.
void DrawGrid() {
  using namespace layout;
  for (const int y : StatsLeftLinesY)
    DrawShape(StatsLeftX1, y, StatsLeftX2, y, StatsGridColour, ShapeKind::Line);
  for (const int y : StatsRightLinesY)
    DrawShape(StatsRightX1, y, StatsRightX2, y, StatsGridColour, ShapeKind::Line);
  for (const int x : StatsLeftColumnsX) {
    DrawShape(x, StatsGridTop, x, StatsLeftBottom, StatsGridColour, ShapeKind::Line);
  }
  for (const int x : StatsRightColumnsX) {
    DrawShape(x, StatsGridTop, x, StatsRightBottom, StatsGridColour, ShapeKind::Line);
  }
}

// Waits for a key or a click; true when the click fell on the reset switch, which wins
// over a key read in the same pass.
bool ResetClickedBeforeLeaving() {
  for (;;) {
    // The key is read before the mouse is looked at, so a key pressed along with a click is used
    // up in this pass and does not close the screen in the next.
    const bool keyed = !ReadKey().empty();
    MouseControl(MouseMode::Poll);
    // A click anywhere off the switch gives false and leaves, as a key does. The area's edges
    // count: x 60 is on the switch, x 61 is not.
    if (mouse.clicked != 0) return layout::ResetSwitchArea.Contains(mouse.pointerX, mouse.pointerY);
    if (keyed) return false;
    WaitFor({Awaited::KeyOrClick, HoldDeadline(), screen_names::Statistics});
  }
}

}  // namespace

void PrintStatisticsTable() {
  const PlayerRecord& player = players.currentPlayer;
  SetTextColour(layout::LabelColour);
  NumberAt(layout::StatsTotalRow, layout::StatsTotalColumn, CountPicture, player.totalGameCycles);
  for (int h = 0; h < HitCounts; ++h) {
    const auto i = static_cast<std::size_t>(h);
    const layout::StatsTableRow place = layout::StatsRowOf(h);
    NumberAt(place.row, place.timesColumn, CountPicture, player.timesHit[i]);
    // The last-hit cycle means something only once the count has been hit. With 120 cycles in all
    // and the last hit at cycle 113, the screen shows 7.
    if (player.timesHit[i] != 0) {
      // In double, so that damaged values far apart cannot overflow the difference.
      const double since = static_cast<double>(player.totalGameCycles) - player.lastHitCycle[i];
      NumberAt(place.row, place.sinceColumn, CountPicture, since);
    } else {
      WriteTextAt(place.row, place.sinceColumn, NeverHit);
    }
  }
}

// The table as a listener hears it, a row for each number of hits.
std::string StatisticsWords() {
  const PlayerRecord& player = players.currentPlayer;
  std::string words = "Game statistics. Total game cycles ";
  words.append(std::to_string(static_cast<long>(player.totalGameCycles))).append(".");
  for (int h = 0; h < HitCounts; ++h) {
    const auto i = static_cast<std::size_t>(h);
    words.append(" ").append(std::to_string(h)).append(h == 1 ? " hit: " : " hits: ");
    if (player.timesHit[i] == 0) {
      words += "never.";
      continue;
    }
    const double since = static_cast<double>(player.totalGameCycles) - player.lastHitCycle[i];
    const long times = static_cast<long>(player.timesHit[i]);
    // The casts to long keep decimals out of the speech: to_string of the double 7 would give
    // "7.000000".
    words += std::to_string(times) + (times == 1 ? " time, " : " times, ") +
             std::to_string(static_cast<long>(since)) + " cycles since the last.";
  }
  return words + " The reset switch zeroes them; any key goes back.";
}

void DrawStatisticsScreen() {
  ClearScreen();
  PutBanner();
  PutImage(layout::StatsSwitchCorner.x, layout::StatsSwitchCorner.y, pictures.statsSwitchImage, 0,
           PutAction::Replace);
  WriteHeadings();
  DrawGrid();
  SetTextColour(layout::TextColour);
  WriteTextAt(layout::StatsTotalRow, layout::StatsTotalLabelColumn, "Total Game Cycles =");
  PrintStatisticsTable();
}

// The zeroing is not written here: it reaches the file with the next write of record 1.
void ShowStatistics() {
  // The range is opened to the whole screen because the reset switch, at y 421 to 452, lies below
  // the board, whose click cells end at y 379.
  mouse.pointerX = 0;
  mouse.rangeXMax = ScreenWidth - 1;
  mouse.pointerY = 0;
  mouse.rangeYMax = ScreenHeight - 1;
  MouseControl(MouseMode::SetRange);
  // Must come before the drawing, which clears the screen.
  KeepScreen(static_cast<std::int16_t>(KeepMode::SaveScreen));
  DrawStatisticsScreen();
  Say(StatisticsWords());
  while (ResetClickedBeforeLeaving()) {
    // The record is zeroed first, since both the printing and the words read it afresh.
    ZeroStatistics();
    PrintStatisticsTable();
    Say("Statistics reset. " + StatisticsWords());
  }
  KeepScreen(static_cast<std::int16_t>(KeepMode::RestoreScreen));
  // Undoes the whole-screen range set above, which would otherwise stay in force on the game
  // screen.
  SetPointerRange();
  narration::SayGameScreen();
}

}  // namespace vk
