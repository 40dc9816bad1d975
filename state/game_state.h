// The keno game's state: the board of 80 numbers, the pay table, the game values, the commands.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/display/display.h"

namespace vk {

// One number's cell, four 16-bit words in this order, as the board file stores them.
struct BoardCell {
  std::int16_t drawn = 0;   // 1 when drawn in the game whose marks are on the board
  std::int16_t picked = 0;  // 1 when the player has marked it
  std::int16_t x = 0;       // top-left corner of the number's cell images
  std::int16_t y = 0;
};
static_assert(sizeof(BoardCell) == 4 * sizeof(Word));

// The 80 cells, indexed by number 1 to 80.
struct Board {
  std::array<BoardCell, 80> cells{};

  BoardCell& operator[](int number) { return cells[static_cast<std::size_t>(number - 1)]; }
  const BoardCell& operator[](int number) const { return cells[static_cast<std::size_t>(number - 1)]; }

  // The board as the store of words the board file is loaded into.
  std::span<Word> Words() { return {reinterpret_cast<Word*>(cells.data()), cells.size() * 4}; }
};

// Credits paid per credit bet, 11 x 11 entries indexed by picks and hits; the picks
// index varies fastest, as in the pay-table file.
struct PayTable {
  std::array<std::int16_t, 121> entries{};

  std::int16_t At(int picks, int hits) const { return entries[static_cast<std::size_t>(11 * hits + picks)]; }
  std::span<Word> Words() { return {reinterpret_cast<Word*>(entries.data()), entries.size()}; }
};

enum class PickMode : std::int16_t { ShowingResult = 0, Picking = 1 };

// The game values. The draw lists are numbered from position 1; element 0 is unused.
struct GameState {
  std::int16_t credits = 0;
  std::int16_t bet = 0;
  std::int16_t picks = 0;
  std::int16_t hits = 0;
  PickMode pickMode = PickMode::ShowingResult;
  std::int16_t boardClean = 0;
  std::array<std::int16_t, 21> drawnNumbers{};  // positions 1 to 20
  std::array<std::int16_t, 11> hitNumbers{};    // positions 1 to hits
  std::int16_t currentNumber = 0;
  std::int16_t currentBall = 0;
  std::int16_t winAmount = 0;
  std::int16_t blinkActive = 0;
  std::int16_t blinkPhase = 0;
  float nextBlinkTime = 0.0f;
  float balance = 0.0f;
};

constexpr float BallInterval = 0.12f;
constexpr float BlinkInterval = 0.2f;
constexpr float DollarsPerCredit = 0.05f;
constexpr float PurchasePrice = 10.00f;
constexpr int CreditsPerPurchase = 200;
constexpr int CreditLimit = 999;
constexpr int MaxPicks = 10;
constexpr int MinPicksToStart = 2;
constexpr int BallsPerGame = 20;
constexpr int MaxBet = 4;

// Command codes: 1 to 80 are the board numbers; 0 means no command.
constexpr std::int16_t NoCommand = 0;
constexpr std::int16_t PayTableCommand = 81;
constexpr std::int16_t StatisticsCommand = 82;
constexpr std::int16_t CashOutCommand = 83;
constexpr std::int16_t ChangeBetCommand = 84;
constexpr std::int16_t EraseCommand = 85;
constexpr std::int16_t StartCommand = 86;

}  // namespace vk
