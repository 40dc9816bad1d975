// Statistics. Not built yet: games are not counted and the screen is not shown.
#include "players/statistics.h"

namespace vk {

void UpdateStatistics(int) {}

void ZeroStatistics() {}

void PrintStatisticsTable() {}

void ShowStatistics() {}

}  // namespace vk
