// The player's hit statistics and their screen.
#pragma once

#include <cstdint>

namespace vk {

// Past this many counted games the statistics start again from 0.
constexpr std::int32_t CycleLimit = 9'000'000;

// Called by settlement once per finished game with its hit count (0 to 10): counts the
// game into currentPlayer's statistics, zeroing them all when the total passes CycleLimit.
void UpdateStatistics(int hits);

// Sets currentPlayer's game total and every hit count and last-hit cycle to 0; the name
// and the balance stay.
void ZeroStatistics();

// Writes the numbers of the statistics screen (the total and the eleven table rows) in
// colour 14 and leaves that colour set; draws nothing else.
void PrintStatisticsTable();

// Draws the whole statistics screen of currentPlayer from a cleared screen: banner, reset
// switch, headings, grid and numbers. Called by ShowStatistics, and by the data-file
// builder for its preview sheet.
void DrawStatisticsScreen();

// The statistics screen for the statistics command: saves the game screen, shows the
// statistics until a key or a click outside the reset switch, zeroing them at each click
// on the switch, then restores the game screen and the pick mode's pointer range.
void ShowStatistics();

}  // namespace vk
