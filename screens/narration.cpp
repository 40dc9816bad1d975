// The words of the game screen's changes, built from the game's state and handed to Say.
#include "screens/narration.h"

#include <vector>

#include "platform/display/number_format.h"
#include "platform/services.h"
#include "state/program_state.h"

namespace vk::narration {

namespace {

std::vector<int> Picks() {
  std::vector<int> picks;
  for (int n = 1; n <= 80; ++n)
    if (board[n].picked == 1) picks.push_back(n);
  return picks;
}

// "5", "5 and 12", "5, 12 and 23".
std::string ListOf(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

std::string CountOf(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string PicksPart() {
  const std::vector<int> picks = Picks();
  if (picks.empty()) return "No numbers picked";
  return "Picked " + ListOf(picks);
}

// Whether the last game's result is on the board: its draw is there and picking has not
// been opened again since.
bool ResultShown() {
  return game.pickMode == PickMode::ShowingResult && game.boardClean == 0;
}

std::string ResultPart() {
  const std::string hits = CountOf(game.hits, "hit", "hits");
  if (game.winAmount <= 0) return hits + ", no win";
  return hits + ", a win of " + std::to_string(game.winAmount) + " credits";
}

}  // namespace

// As wide a picture as any balance a game can reach needs, so that its figures come
// whole; a damaged record's value is said as the screen shows it.
std::string Dollars(float balance) {
  const std::string figures = TrimLeft(FormatNumber("##########.##", balance));
  return figures + " dollars";
}

std::string GameState() {
  std::string line = PicksPart() + ". ";
  if (ResultShown()) line += "Last game: " + ResultPart() + ". ";
  line += "Bet " + std::to_string(game.bet) + ". Credits " + std::to_string(game.credits) + ". Balance " +
          Dollars(game.balance) + ".";
  return line;
}

std::string Summary() {
  std::string line = CountOf(game.picks, "pick", "picks");
  if (ResultShown()) line += " | Last game: " + ResultPart();
  return line + " | Credits " + std::to_string(game.credits) + " | Balance " + Dollars(game.balance);
}

std::string Spoken(std::string_view text) {
  std::string words;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<' || c == '>') continue;
    if (c == '-' && i + 1 < text.size() && text[i + 1] == '-' && (words.empty() || words.back() == ' ')) {
      ++i;
      continue;
    }
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

// The words of a change are made only when somebody hears them: a game's twenty balls,
// its result and its displays would otherwise cost a game played by script half its time.
void SayGameScreen() {
  if (!Listening()) return;
  Say("Game screen. " + GameState());
}

void SayGameState() {
  if (!Listening()) return;
  Say(GameState());
}

void SayPickOf(int number) {
  if (!Listening()) return;
  const bool picked = board[number].picked == 1;
  Say(std::string(picked ? "Picked " : "Unpicked ") + std::to_string(number) + ", " +
      CountOf(game.picks, "pick", "picks"));
}

void SayCursorAt(int number) {
  if (!Listening()) return;
  std::string words = std::to_string(number);
  if (board[number].picked == 1) words += ", picked";
  if (ResultShown() && board[number].drawn == 1) words += board[number].picked == 1 ? ", a hit" : ", drawn";
  Say(words);
}

void SayTooManyPicks() {
  Say("No more than 10 picks");
}

void SayTooFewPicksToStart() {
  Say("Pick at least 2 numbers to start");
}

void SayNothingToErase() {
  Say("No picks to erase");
}

void SayLastDrawCleared() {
  Say("Last draw cleared, picks kept");
}

void SayPicksErased() {
  Say("Picks erased");
}

void SayBall(int ball, int number, bool hit) {
  if (!Listening()) return;
  Say("Ball " + std::to_string(ball) + ": " + std::to_string(number) + (hit ? ", a hit" : ""));
}

void SayResult() {
  if (!Listening()) return;
  Say(ResultPart());
}

void SayBet() {
  if (!Listening()) return;
  Say("Bet " + std::to_string(game.bet));
}

void SayCredits() {
  if (!Listening()) return;
  Say("Credits " + std::to_string(game.credits));
}

void SayBalance() {
  if (!Listening()) return;
  Say("Balance " + Dollars(game.balance));
}

}  // namespace vk::narration
