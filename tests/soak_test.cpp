// Ten thousand games on the headless machine, played at random from a fixed seed: the
// game's invariants after every game, and the account's money at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "frame/run_program.h"
#include "platform/headless/headless_backend.h"
#include "scenario.h"
#include "state/layout.h"
#include "state/program_state.h"
#include "support/asset_reader.h"
#include "support/installed_backend.h"

namespace vk {
namespace {

using test::Player;
using test::SavedRecord;
using test::ScenarioTest;
using test::WritePlayerFile;

constexpr int SoakGames = 10000;
constexpr std::uint32_t SoakSeed = 20261224;
constexpr float StartBalance = 1234.56f;
// A draw and the longer tune take about 3.5 s of clock time.
constexpr std::int64_t LongestGameMilliseconds = 20000;

// A player who can see the screen: types keys, clicks numbers and switches, waits, and
// keeps its own account of what every game must pay, from the pay-table file.
class SoakPlayer : public HeadlessDriver {
 public:
  SoakPlayer(int games, std::vector<Word> payTable) : gamesLeft_(games), payTable_(std::move(payTable)) {
    SignIn();
  }

  // Runs the steps that are due; a step may stand for further steps, which it plans in
  // its place (through Then) when it runs.
  void Pumped(HeadlessBackend& machine, const Screen&) override {
    while (failure_.empty()) {
      if (steps_.empty()) PlanNext();
      if (steps_.empty()) break;
      inPlace_.clear();
      planning_ = &inPlace_;
      const bool done = steps_.front()(machine);
      planning_ = &steps_;
      if (!done) break;
      steps_.pop_front();
      steps_.insert(steps_.begin(), inPlace_.begin(), inPlace_.end());
    }
    if (!failure_.empty()) throw ProgramEnd{EndReason::Abort};
  }

  void Happened(HeadlessBackend& machine, std::string_view event) override {
    Note(machine, event);
    if (event.starts_with("tune ")) tunePlayed_ = true;
  }

  // The program's events, and the player's own actions among them, behind the clock time.
  void Note(HeadlessBackend& machine, std::string_view event) {
    log_ << machine.ElapsedMilliseconds() << ' ' << event << '\n';
  }

  const std::string& Failure() const { return failure_; }
  std::string Log() const { return log_.str(); }
  int GamesPlayed() const { return gamesPlayed_; }
  int Purchases() const { return purchases_; }
  int Bankings() const { return bankings_; }
  long BankedCredits() const { return bankedCredits_; }
  int CreditsAtCashOut() const { return credits_; }

 private:
  using Step = std::function<bool(HeadlessBackend&)>;

  void Then(Step step) { planning_->push_back(std::move(step)); }

  void Key(const std::string& key) {
    Then([this, key](HeadlessBackend& machine) {
      Note(machine, "player types " + std::to_string(static_cast<unsigned char>(key.back())));
      machine.Type(key);
      return true;
    });
  }

  // Lets `milliseconds` of clock time pass, so that a key-started action has ended
  // before the next key comes (keys typed during one are discarded).
  void Wait(std::int64_t milliseconds) {
    auto end = std::make_shared<std::int64_t>(-1);
    Then([end, milliseconds](HeadlessBackend& machine) {
      if (*end < 0) *end = machine.ElapsedMilliseconds() + milliseconds;
      return machine.ElapsedMilliseconds() >= *end;
    });
  }

  void PointerSeen() {
    Then([](HeadlessBackend& machine) { return !machine.PointerChangeUnseen(); });
  }

  // A press and a release, each seen by a poll, at (x, y).
  void Click(int x, int y, int buttons = LeftButton) {
    Then([this, x, y, buttons](HeadlessBackend& machine) {
      Note(machine,
           "player clicks " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons));
      machine.MovePointer(x, y);
      return true;
    });
    PointerSeen();
    Then([buttons](HeadlessBackend& machine) {
      machine.Press(buttons);
      return true;
    });
    PointerSeen();
    Then([](HeadlessBackend& machine) {
      machine.Release(0);
      return true;
    });
    PointerSeen();
  }

  void ClickSwitch(layout::SwitchBand band, int buttons = LeftButton) {
    Click((layout::SwitchColumnLow + layout::SwitchColumnHigh) / 2, (band.low + band.high) / 2, buttons);
  }

  // Clicks number n while the board takes picks; after a game the pointer is kept to
  // the switch column, so the player reopens picking first.
  void ClickNumber(int n) {
    Then([this, n](HeadlessBackend&) {
      const layout::Rect cell = layout::ClickCell(n);
      if (game.pickMode == PickMode::Picking) Click((cell.x1 + cell.x2) / 2, (cell.y1 + cell.y2) / 2);
      return true;
    });
  }

  void SignIn() {
    for (const char c : std::string("soak")) Key(std::string(1, c));
    Key("\r");
    Key("N");  // keep the stored balance
    Wait(50);
    Key("\r");  // leave the greeting
    Wait(50);
    Key("\r");  // leave the instructions
    Wait(300);
    Then([this](HeadlessBackend&) {
      Require(game.credits == CreditsPerPurchase && game.bet == 1 && game.picks == 0, "state after set-up");
      purchases_ = 1;
      credits_ = CreditsPerPurchase;
      bet_ = 1;
      return true;
    });
  }

  // The next round: some picking, perhaps a bet, a look at a screen, then a game; or
  // cash out once every game is played.
  void PlanNext() {
    if (gamesLeft_ == 0) {
      if (cashedOut_) {
        Wait(LongestGameMilliseconds);
        Then([this](HeadlessBackend&) {
          Require(false, "the program did not end after cash out");
          return true;
        });
        return;
      }
      cashedOut_ = true;
      Key(std::string("\0O", 2));  // End
      Wait(50);
      Key("\r");
      return;
    }
    --gamesLeft_;
    Then([this](HeadlessBackend& machine) {
      CheckBetweenGames(machine);
      return true;
    });
    if (Chance(0.3)) Repick();
    if (Chance(0.2)) ChangeBet();
    if (Chance(0.03)) LookAtStatistics();
    if (Chance(0.03)) LookAtPayTable();
    EnsureTwoPicks();
    PlayGame();
  }

  void Repick() {
    if (Chance(0.5)) {
      Key(std::string("\0S", 2));  // Del: erase, or after a game reopen picking
    } else {
      ClickSwitch(layout::EraseBand);
    }
    Wait(20);
    if (Chance(0.5)) {  // after a game the first erase only reopens picking
      Key(std::string("\0S", 2));
      Wait(20);
    }
    const int clicks = Pick(1, 11);
    for (int i = 0; i < clicks; ++i) ClickNumber(Pick(1, 80));
  }

  // Picks more numbers when fewer than two are marked, as the start needs.
  void EnsureTwoPicks() {
    Then([this](HeadlessBackend&) {
      const int missing = MinPicksToStart - game.picks;
      if (missing > 0) Require(game.pickMode == PickMode::Picking, "fewer than two picks after a game");
      for (int n = Pick(1, 80), added = 0; added < missing; n = n % 80 + 1) {
        if (board[n].picked == 1) continue;
        ClickNumber(n);
        ++added;
      }
      return true;
    });
  }

  void ChangeBet() {
    const int how = Pick(0, 4);
    const int step = how == 0 || how == 2 ? 1 : how == 4 ? 0 : -1;
    if (how == 0) Key("+");
    if (how == 1) Key("-");
    if (how >= 2)
      ClickSwitch(layout::BetBand, how == 2 ? LeftButton : how == 3 ? RightButton : LeftButton | RightButton);
    Wait(20);
    Then([this, step](HeadlessBackend&) {
      bet_ = (bet_ + step + MaxBet - 1) % MaxBet + 1;
      return true;
    });
  }

  void LookAtStatistics() {
    if (Chance(0.5)) {
      Key("\x1b");
    } else {
      ClickSwitch(layout::StatisticsBand);
    }
    Wait(20);
    Key("x");
    Wait(20);
  }

  void LookAtPayTable() {
    if (Chance(0.5)) {
      Key(std::string("\0R", 2));  // Ins
    } else {
      ClickSwitch(layout::PayTableBand);
    }
    Wait(20);
    Key("x");
    Wait(20);
  }

  void PlayGame() {
    Then([this](HeadlessBackend&) {
      creditsBefore_ = credits_;
      tunePlayed_ = false;
      return true;
    });
    if (Chance(0.8)) {
      Key(" ");
    } else {
      ClickSwitch(layout::StartBand);
    }
    // The settlement ends with its tune; the next pump finds the program between operations.
    auto started = std::make_shared<std::int64_t>(-1);
    Then([this, started](HeadlessBackend& machine) {
      if (*started < 0) *started = machine.ElapsedMilliseconds();
      // The bet is taken without a check: from at least 1 credit, a bet of 4 leaves -3.
      if (game.credits < 1 - MaxBet || game.credits > CreditLimit)
        Require(false, "credits outside -3 to 999 during a game");
      if (machine.ElapsedMilliseconds() - *started >= LongestGameMilliseconds)
        Require(false, "no game followed the start (" + std::to_string(game.picks) + " picks, pick mode " +
                           std::to_string(static_cast<int>(game.pickMode)) + ")");
      return tunePlayed_;
    });
    Then([this](HeadlessBackend& machine) {
      CheckAfterGame(machine);
      return true;
    });
    // The pass after a key-started game first discards the keys typed during it.
    Wait(10);
  }

  // What the settlement must have done, worked out from the board and the pay-table file.
  void Settle(int picks, int hits) {
    const int win = static_cast<std::int16_t>(payTable_[static_cast<std::size_t>(11 * hits + picks)]) * bet_;
    const int total = creditsBefore_ - bet_ + win;
    if (total > CreditLimit) {
      ++bankings_;
      bankedCredits_ += win;
      credits_ = creditsBefore_ - bet_;
    } else {
      credits_ = total;
    }
    if (credits_ < 1) {
      ++purchases_;
      credits_ += CreditsPerPurchase;
    }
    Require(game.winAmount == win, "the win is not the pay-table entry times the bet");
  }

  void CheckAfterGame(HeadlessBackend& machine) {
    ++gamesPlayed_;
    Require(game.pickMode == PickMode::ShowingResult && game.boardClean == 0,
            "the result is not on the board");
    std::set<int> drawn;
    std::vector<int> hitsInOrder;
    for (int ball = 1; ball <= BallsPerGame; ++ball) {
      const int n = game.drawnNumbers[static_cast<std::size_t>(ball)];
      Require(n >= 1 && n <= 80 && drawn.insert(n).second, "the draw is not 20 distinct numbers of 1 to 80");
      if (n >= 1 && n <= 80 && board[n].picked == 1) hitsInOrder.push_back(n);
    }
    int drawnCells = 0;
    for (int n = 1; n <= 80; ++n) drawnCells += board[n].drawn;
    Require(drawnCells == BallsPerGame, "the board's drawn marks are not the draw");
    for (const int n : drawn) Require(board[n].drawn == 1, "a drawn number is not marked drawn");
    Require(game.hits == static_cast<int>(hitsInOrder.size()),
            "hits is not the number of picked drawn numbers");
    for (std::size_t i = 1; i <= 10; ++i) {
      const int expected = i <= hitsInOrder.size() ? hitsInOrder[i - 1] : 0;
      Require(game.hitNumbers[i] == expected, "the hit list is not the hits in draw order");
    }
    Require(game.picks >= MinPicksToStart, "a game started with fewer than two picks");
    Require(game.blinkActive == 1 && game.blinkPhase == 0, "the blinking is not armed after the game");
    settledAt_ = machine.ElapsedMilliseconds();
    Settle(game.picks, game.hits);
    CheckCommon();
  }

  // True whenever the program waits for the player.
  void CheckCommon() {
    int picked = 0;
    for (int n = 1; n <= 80; ++n) picked += board[n].picked;
    Require(game.picks == picked && game.picks >= 0 && game.picks <= MaxPicks,
            "picks does not count the picks");
    Require(game.hits <= game.picks, "more hits than picks");
    Require(game.bet == bet_, "the bet is not the one the player set");
    Require(game.credits == credits_, "the credits are not what the games paid");
    Require(game.credits >= 1 && game.credits <= CreditLimit, "credits outside 1 to 999 between games");
    Require(game.blinkActive == 0 || game.blinkActive == 1, "blinking neither on nor off");
    Require(game.blinkPhase == 0 || game.blinkPhase == 1, "blink phase neither 0 nor 1");
  }

  void CheckBetweenGames(HeadlessBackend& machine) {
    CheckCommon();
    if (game.boardClean == 1) {
      for (int n = 1; n <= 80; ++n) Require(board[n].drawn == 0, "a drawn mark on a clean board");
      Require(game.hits == 0 && game.blinkActive == 0, "hits or blinking on a clean board");
      for (const auto n : game.drawnNumbers) Require(n == 0, "a draw list on a clean board");
      for (const auto n : game.hitNumbers) Require(n == 0, "a hit list on a clean board");
    } else {
      Require(game.pickMode == PickMode::ShowingResult, "the last draw on the board while picking");
      // A game without hits arms the blinking all the same; its first tick, due 0.2 s
      // after the settlement, switches it off.
      if (game.hits == 0 && machine.ElapsedMilliseconds() > settledAt_ + 300)
        Require(game.blinkActive == 0, "blinking without hits");
      if (game.hits > 0) Require(game.blinkActive == 1, "hits that stopped blinking");
    }
  }

  void Require(bool holds, std::string_view what) {
    if (!holds && failure_.empty())
      failure_ = "after game " + std::to_string(gamesPlayed_) + ": " + std::string(what);
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  int gamesLeft_;
  std::vector<Word> payTable_;
  std::mt19937 random_{SoakSeed};
  std::deque<Step> steps_;
  std::deque<Step> inPlace_;              // the steps a running step plans in its place
  std::deque<Step>* planning_ = &steps_;  // where Then puts the steps it is given
  std::ostringstream log_;
  std::string failure_;
  bool cashedOut_ = false;
  bool tunePlayed_ = false;
  int gamesPlayed_ = 0;
  int bet_ = 1;
  int credits_ = 0;
  int creditsBefore_ = 0;
  int purchases_ = 0;
  int bankings_ = 0;
  long bankedCredits_ = 0;
  std::int64_t settledAt_ = 0;
};

int Count(const std::string& log, std::string_view event) {
  std::istringstream lines(log);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.substr(line.find(' ') + 1) == event;
  return count;
}

int CountTunes(const std::string& log) {
  std::istringstream lines(log);
  int count = 0;
  for (std::string line; std::getline(lines, line);)
    count += line.substr(line.find(' ') + 1).starts_with("tune ");
  return count;
}

// Late in the evening, so that the games run through midnight, when the clock falls back to 0.
constexpr double StartClockSeconds = 86000.0;

class SoakTest : public ScenarioTest {};

TEST_F(SoakTest, TenThousandGamesKeepTheStateSoundAndTheMoneyExact) {
  WritePlayerFile(PathOf("KENOPLYR.DTR"), {Player("SOAK", StartBalance), Player("OTHER", 5.0f)});
  const float start = SavedRecord(PathOf("KENOPLYR.DTR"), 1).balance;
  SoakPlayer player(SoakGames, test::AssetWords(PathOf("KENOPAY.DTB")));
  HeadlessBackend machine(HeadlessOptions{}, StartClockSeconds);
  machine.SetDriver(&player);
  const test::InstalledBackend installed(machine);
  const auto began = std::chrono::steady_clock::now();
  const RunOutcome outcome = RunToEnd();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  std::cout << "soak: " << player.GamesPlayed() << " games in " << took.count() << " s, "
            << player.GamesPlayed() / took.count() << " games per second; " << player.Purchases()
            << " purchases, " << player.BankedCredits() << " credits banked in " << player.Bankings()
            << " wins, " << player.CreditsAtCashOut() << " credits at cash out\n";

  const std::string log = player.Log();
  ASSERT_EQ(player.Failure(), "") << "the log's end:\n"
                                  << log.substr(log.size() - std::min<std::size_t>(log.size(), 1500));
  ASSERT_FALSE(outcome.stopMessage) << *outcome.stopMessage;
  ASSERT_EQ(outcome.end, EndReason::CashOut);
  ASSERT_EQ(player.GamesPlayed(), SoakGames);
  EXPECT_EQ(CountTunes(log), SoakGames) << "one tune a game";
  // Record 1 is written at every purchase and every banking, and once more at cash out.
  EXPECT_EQ(Count(log, "record KENOPLYR.DTR 1"), player.Purchases() + player.Bankings() + 1);

  const PlayerRecord saved = SavedRecord(PathOf("KENOPLYR.DTR"), 1);
  EXPECT_EQ(std::string(saved.name.begin(), saved.name.end()), "SOAK      ");
  const double expected = static_cast<double>(start) - 10.00 * player.Purchases() +
                          0.05 * static_cast<double>(player.BankedCredits()) +
                          0.05 * player.CreditsAtCashOut();
  // Each transfer rounds the balance to single precision once: at most half a unit in
  // the last place of the largest balance it passes through.
  const int roundings = player.Purchases() + player.Bankings() + 1;
  const double largest =
      std::abs(start) + 10.00 * player.Purchases() + 0.05 * static_cast<double>(player.BankedCredits()) + 50;
  const double tolerance = roundings * std::ldexp(1.0, std::ilogb(largest) - 23);
  EXPECT_NEAR(saved.balance, expected, tolerance)
      << player.Purchases() << " purchases, " << player.BankedCredits() << " credits banked in "
      << player.Bankings() << " wins, " << player.CreditsAtCashOut() << " credits at cash out";
  EXPECT_EQ(saved.totalGameCycles, SoakGames) << "every game counted into the statistics";
}

}  // namespace
}  // namespace vk
