// Sign-in: the name prompt, the search of the player table, the move to the front, the
// greeting with the balance and the offer to reset it.
#include "screens/sign_in.h"

#include <vector>

#include "platform/display/display.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "players/player_file.h"
#include "screens/narration.h"
#include "screens/screen_steps.h"
#include "state/layout.h"
#include "state/program_state.h"

namespace vk {

namespace {

constexpr int NotFound = 0;

void DrawWelcome() {
  ClearScreen();
  PutBanner();
  SetTextColour(layout::LabelColour);
  WriteTextAt(layout::SignInWelcomeRow, layout::SignInWelcomeColumn, "WELCOME TO VASK KENO!!");
  SetTextColour(layout::TextColour);
  Say("Sign in. Welcome to Vask Keno. Enter your name.");
}

// The empty-slot name would be found at the first empty slot, and the players stored
// behind a player of that name could never be found again, so it is refused.
std::string AskForName() {
  for (;;) {
    LocateText(layout::SignInPromptRow, layout::SignInPromptColumn);
    std::string name = NormaliseName(InputLine("ENTER YOUR NAME:  ", screen_names::SignIn));
    if (name != EmptySlotName) return name;
    Beep();
    Say("That name cannot be used. Enter your name.");
    LocateText(layout::SignInPromptRow, 1);
    WriteSpaces(TextColumns);
  }
}

// The entry holding `name`, or NotFound. The name test comes before the empty-slot test,
// and each entry passes through currentPlayer as it is looked at.
int FindPlayer(std::string_view name) {
  for (int i = 1; i <= RememberedPlayers; ++i) {
    players.currentPlayer = players.Entry(i);
    if (players.currentPlayer.Name() == name) return i;
    if (players.currentPlayer.Name() == EmptySlotName) return NotFound;
  }
  return NotFound;
}

// Entries 1 to last - 1 move one place down, each to be written as its new record, last
// first.
void ShiftDown(int last, std::vector<PlayerRecordWrite>& writes) {
  for (int j = last; j >= 2; --j) {
    players.Entry(j) = players.Entry(j - 1);
    players.currentPlayer = players.Entry(j);
    writes.push_back({j, players.currentPlayer});
  }
}

// The moved players and the new front record go to the file in one commit: a run cut off
// anywhere leaves the old order or the new one, never a player lost or standing twice.
void MoveToFront(int found) {
  const PlayerRecord kept = players.Entry(found);
  std::vector<PlayerRecordWrite> writes;
  ShiftDown(found, writes);
  players.currentPlayer = kept;
  players.Entry(1) = players.currentPlayer;
  writes.push_back({1, players.currentPlayer});
  CommitPlayerRecords(writes);
}

// Whoever stood in entry 10 is gone. The new player's record goes into record 1 in the
// same commit as the move, so that a player who quits before the game screen is still
// remembered, with nothing spent; the first credit purchase writes it again.
void AddNewPlayer(std::string_view name) {
  std::vector<PlayerRecordWrite> writes;
  ShiftDown(RememberedPlayers, writes);
  players.currentPlayer = players.Entry(TemplateEntry);
  players.currentPlayer.SetName(name);
  players.Entry(1) = players.currentPlayer;
  writes.push_back({1, players.currentPlayer});
  CommitPlayerRecords(writes);
}

void Greet(bool returning) {
  SetTextColour(layout::TextColour);
  const std::string name = TrimRight(players.currentPlayer.Name());
  WriteTextAt(layout::SignInGreetingRow, layout::SignInGreetingColumn,
              (returning ? "Welcome back " : "Welcome ") + name + " !!!");
}

void ShowBalanceAt(int column) {
  SetTextColour(layout::BalanceColour);
  LocateText(layout::SignInGreetingRow, column);
  WriteNumber(layout::BalancePicture, players.currentPlayer.balance);
}

void ShowBalanceLine() {
  WriteTextAt(layout::SignInGreetingRow, layout::SignInBalanceTextColumn, "Account Balance = ");
  ShowBalanceAt(layout::SignInBalanceNumberColumn);
  SetTextColour(layout::TextColour);
}

void SayGreeting(bool returning) {
  Say(std::string(returning ? "Welcome back " : "Welcome ") + TrimRight(players.currentPlayer.Name()) +
      ". Account balance " + narration::Dollars(players.currentPlayer.balance) + ".");
}

// The reset reaches the file with the next write of record 1, at the credit purchase.
void OfferReset() {
  WriteTextAt(layout::SignInOfferRow, layout::SignInOfferColumn,
              "Do you wish to reset your account balance to zero ? <Y/N> ");
  Say("Do you wish to reset your account balance to zero? Y or N.");
  if (ToUpper(WaitForKey(Awaited::Answer, screen_names::SignIn)) == "Y") {
    players.currentPlayer.balance = 0.0f;
    ShowBalanceAt(layout::SignInBalanceNumberColumn);
    Say("Balance reset to zero.");
  } else {
    Say("Balance kept.");
  }
  LocateText(layout::SignInOfferRow, 1);
  WriteSpaces(TextColumns - 1);
  SetTextColour(layout::TextColour);
}

void CloseSignIn() {
  SetTextColour(layout::LabelColour);
  WriteTextAt(layout::SignInContinueRow, layout::SignInContinueColumn, "<Press any key to continue>");
  Say("Press any key to continue.");
  WaitForKey(Awaited::AnyKey, screen_names::SignIn);
  FillBox(layout::BelowBanner, layout::BackgroundColour);
}

}  // namespace

std::string NormaliseName(std::string_view typed) {
  std::string name = ToUpper(TrimLeft(typed));
  name.resize(NameLength, ' ');
  return name;
}

void SignIn() {
  DrawWelcome();
  const std::string name = AskForName();
  const int found = FindPlayer(name);
  if (found > 1) MoveToFront(found);
  if (found == NotFound) AddNewPlayer(name);
  const bool returning = found != NotFound;
  Greet(returning);
  ShowBalanceLine();
  SayGreeting(returning);
  if (returning && players.currentPlayer.balance != 0.0f) OfferReset();
  CloseSignIn();
}

}  // namespace vk
