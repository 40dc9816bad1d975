// The preview's statistics screen, drawn by the game's own statistics code.
#include <array>
#include <cstdint>

#include "screens/statistics_screen.h"
#include "state/program_state.h"
#include "tools/preview_screens.h"

namespace vk::assets {

namespace {

// 500 games of ten picks: how often each hit count came, and the game it came last.
constexpr std::int32_t Games = 500;
constexpr std::array<std::int32_t, HitCounts> TimesHit{30, 120, 160, 110, 55, 18, 6, 1, 0, 0, 0};
constexpr std::array<std::int32_t, HitCounts> LastHitCycle{497, 500, 499, 496, 488, 470, 411, 203, 0, 0, 0};

}  // namespace

void DrawStatisticsPreview(const Pictures& built) {
  ResetProgramState();
  Store(built.banner, pictures.bannerImage);
  Store(built.statsSwitch, pictures.statsSwitchImage);
  PlayerRecord& player = players.currentPlayer;
  player.totalGameCycles = Games;
  player.timesHit = TimesHit;
  player.lastHitCycle = LastHitCycle;
  DrawStatisticsScreen();
}

}  // namespace vk::assets
