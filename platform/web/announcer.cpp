// The lines of the screen reader's live region.
#include "platform/web/announcer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace vk {

namespace {

// Titles in the order they are looked for: the game screen's label last, as the pay
// table and the statistics are drawn over it and leave none of it behind anyway.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ScreenTitles{{
    {"WELCOME TO VASK KENO", "Sign in"},
    {"GAME  INSTRUCTIONS", "Instructions"},
    {"NUMBERS  PICKED", "Pay table"},
    {"GAME  STATISTICS", "Statistics"},
    {"THANK YOU FOR PLAYING", "Farewell"},
    {"ACCT. BAL.", "Game screen"},
}};

std::string NumberList(const std::vector<int>& numbers) {
  std::string text;
  for (const int n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

std::string Dollars(long cents) {
  const long whole = std::labs(cents) / 100, rest = std::labs(cents) % 100;
  return std::string(cents < 0 ? "-" : "") + std::to_string(whole) + "." + (rest < 10 ? "0" : "") +
         std::to_string(rest) + " dollars";
}

bool Picked(const std::vector<int>& picks, int n) {
  return std::find(picks.begin(), picks.end(), n) != picks.end();
}

// Whether `now` carries the draw of `before` on: a fresh draw starts again at ball 1.
bool SameDraw(const std::vector<int>& before, const std::vector<int>& now) {
  return now.size() >= before.size() && std::equal(before.begin(), before.end(), now.begin());
}

}  // namespace

std::string ScreenShown(std::string_view screenText) {
  for (const auto& [title, name] : ScreenTitles)
    if (screenText.find(title) != std::string_view::npos) return std::string(name);
  return {};
}

std::vector<std::string> Announcements(const GameView& before, const GameView& now) {
  std::vector<std::string> lines;
  if (now.screen != before.screen && !now.screen.empty()) lines.push_back(now.screen);
  if (now.screen != "Game screen") return lines;
  if (now.picks != before.picks)
    lines.push_back(now.picks.empty() ? "No numbers picked" : "Picked " + NumberList(now.picks));
  const std::size_t known = SameDraw(before.drawn, now.drawn) ? before.drawn.size() : 0;
  int hits = 0;
  for (std::size_t i = 0; i < now.drawn.size(); ++i) {
    const int n = now.drawn[i];
    const bool hit = Picked(now.picks, n);
    hits += hit ? 1 : 0;
    if (i >= known)
      lines.push_back("Ball " + std::to_string(i + 1) + ": " + std::to_string(n) + (hit ? ", a hit" : ""));
  }
  if (now.drawn.size() == 20 && known < 20) {
    const std::string hitText = std::to_string(hits) + (hits == 1 ? " hit" : " hits");
    lines.push_back(now.winOfTheDraw > 0
                        ? hitText + ", a win of " + std::to_string(now.winOfTheDraw) + " credits"
                        : hitText + ", no win");
  }
  if (now.bet != before.bet) lines.push_back("Bet " + std::to_string(now.bet));
  if (now.credits != before.credits) lines.push_back("Credits " + std::to_string(now.credits));
  if (now.balanceCents != before.balanceCents) lines.push_back("Balance " + Dollars(now.balanceCents));
  return lines;
}

}  // namespace vk
