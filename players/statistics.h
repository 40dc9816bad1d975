// The player's hit statistics and their screen.
#pragma once

namespace vk {

void UpdateStatistics(int hits);
void ZeroStatistics();
void PrintStatisticsTable();
void ShowStatistics();

}  // namespace vk
