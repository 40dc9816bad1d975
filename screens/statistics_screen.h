// The statistics screen: the player's hit statistics, and their reset switch.
#pragma once

namespace vk {

// Writes the numbers of the statistics screen (the total and the eleven table rows) in
// colour 14 and leaves that colour set; draws nothing else.
void PrintStatisticsTable();

// Draws the whole statistics screen of currentPlayer from a cleared screen: banner, reset
// switch, headings, grid and numbers. The data-file builder draws its preview sheet with
// it too, so that the sheet shows the screen as the game draws it.
void DrawStatisticsScreen();

// The statistics screen for the statistics command: saves the game screen, shows the
// statistics until a key or a click outside the reset switch, zeroing them at each click
// on the switch, then restores the game screen and the pick mode's pointer range.
void ShowStatistics();

}  // namespace vk
