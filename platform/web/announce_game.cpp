// The game's state as the screen reader is told it.
#include "platform/web/announce_game.h"

#include <cmath>
#include <cstdint>

#include "platform/screen.h"
#include "platform/text_readback.h"
#include "platform/web/announcer.h"
#include "platform/web/web_bridge.h"
#include "state/program_state.h"

namespace vk {

namespace {

// Reading the text back costs a look at every cell, so a changed screen is read once it
// has stood this long: the screens change at once, the draw's balls come from the state.
constexpr double ScreenReadSeconds = 0.25;

struct Watch {
  GameView shown;
  std::uint64_t readVersion = ~std::uint64_t{0};
  double changedAtSeconds = 0;
  bool changed = false;
};

Watch watch;

GameView ViewNow(const std::string& screenName) {
  GameView view;
  view.screen = screenName;
  if (screenName != "Game screen") return view;
  for (int n = 1; n <= 80; ++n)
    if (board[n].picked == 1) view.picks.push_back(n);
  for (int b = 1; b <= BallsPerGame && game.drawnNumbers[static_cast<std::size_t>(b)] != 0; ++b)
    view.drawn.push_back(game.drawnNumbers[static_cast<std::size_t>(b)]);
  int hits = 0;
  for (const int n : view.drawn) hits += board[n].picked == 1 ? 1 : 0;
  const int picks = static_cast<int>(view.picks.size());
  if (view.drawn.size() == BallsPerGame && picks <= MaxPicks)
    view.winOfTheDraw = payTable.At(picks, hits) * game.bet;
  view.credits = game.credits;
  view.bet = game.bet;
  view.balanceCents = std::lround(static_cast<double>(game.balance) * 100.0);
  return view;
}

}  // namespace

void AnnounceGameChanges() {
  const Screen& screen = CurrentScreen();
  const double now = vk_web_steady_seconds();
  if (screen.version != watch.readVersion && !watch.changed) {
    watch.changed = true;
    watch.changedAtSeconds = now;
  }
  std::string screenName = watch.shown.screen;
  if (watch.changed && now - watch.changedAtSeconds >= ScreenReadSeconds) {
    watch.changed = false;
    watch.readVersion = screen.version;
    screenName = screen.graphicsMode ? ScreenShown(ReadTextGrid(screen)) : std::string();
  }
  const GameView view = ViewNow(screenName);
  if (view == watch.shown) return;
  for (const std::string& line : Announcements(watch.shown, view)) vk_web_announce(line.c_str());
  watch.shown = view;
}

}  // namespace vk
