// The game's state as the screen reader is told it.
#include "platform/web/announce_game.h"

#include <cmath>
#include <cstdint>

#include "platform/web/announcer.h"
#include "platform/web/web_bridge.h"
#include "state/program_state.h"

namespace vk {

namespace {

// The view last announced, kept between calls so that each new view is compared with it.
GameView shown;

GameView ViewNow(std::string_view screenName) {
  GameView view;
  view.screen = screenName;
  // Other screens leave the remaining fields at their defaults, so coming back to the game
  // announces again whatever differs from those.
  if (screenName != "Game screen") return view;
  for (int n = 1; n <= 80; ++n)
    if (board[n].picked == 1) view.picks.push_back(n);
  // Balls count from 1, and a 0 entry ends the draw so far.
  for (int b = 1; b <= BallsPerGame && game.drawnNumbers[static_cast<std::size_t>(b)] != 0; ++b)
    view.drawn.push_back(game.drawnNumbers[static_cast<std::size_t>(b)]);
  int hits = 0;
  for (const int n : view.drawn) hits += board[n].picked == 1 ? 1 : 0;
  const int picks = static_cast<int>(view.picks.size());
  // A win is looked up only once the draw is complete.
  if (view.drawn.size() == BallsPerGame && picks <= MaxPicks)
    view.winOfTheDraw = payTable.At(picks, hits) * game.bet;
  view.credits = game.credits;
  view.bet = game.bet;
  // Rounded, not cut: a balance of 0.29 times 100 can fall just below 29.
  view.balanceCents = std::lround(static_cast<double>(game.balance) * 100.0);
  return view;
}

}  // namespace

void AnnounceGameChanges(std::string_view screenName) {
  const GameView view = ViewNow(screenName);
  if (view == shown) return;
  for (const std::string& line : Announcements(shown, view)) vk_web_announce(line.c_str());
  shown = view;
}

}  // namespace vk
