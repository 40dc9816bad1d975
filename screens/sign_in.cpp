// Sign-in: the name prompt, the search of the player table, the move to the front, the
// greeting with the balance and the offer to reset it.
#include "screens/sign_in.h"

#include "platform/display.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "players/player_file.h"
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
}

// The empty-slot name would be found at the first empty slot, and the players stored
// behind a player of that name could never be found again, so it is refused.
std::string AskForName() {
  for (;;) {
    LocateText(layout::SignInPromptRow, layout::SignInPromptColumn);
    std::string name = NormaliseName(InputLine("ENTER YOUR NAME:  "));
    if (name != EmptySlotName) return name;
    Beep();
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

// Entries 1 to last - 1 move one place down, each written as its new record, last first.
void ShiftDown(int last) {
  for (int j = last; j >= 2; --j) {
    players.Entry(j) = players.Entry(j - 1);
    players.currentPlayer = players.Entry(j);
    WritePlayerRecord(j, players.currentPlayer);
  }
}

void MoveToFront(int found) {
  const PlayerRecord kept = players.Entry(found);
  ShiftDown(found);
  players.currentPlayer = kept;
  players.Entry(1) = players.currentPlayer;
  WritePlayerRecord(1, players.currentPlayer);
}

// Whoever stood in entry 10 is gone. Record 1 is written by the first credit purchase.
void AddNewPlayer(std::string_view name) {
  ShiftDown(RememberedPlayers);
  players.currentPlayer = players.Entry(TemplateEntry);
  players.currentPlayer.SetName(name);
  players.Entry(1) = players.currentPlayer;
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
  WriteNumber("#####.##", players.currentPlayer.balance);
}

void ShowBalanceLine() {
  WriteTextAt(layout::SignInGreetingRow, layout::SignInBalanceTextColumn, "Account Balance = ");
  ShowBalanceAt(layout::SignInBalanceNumberColumn);
  SetTextColour(layout::TextColour);
}

// The reset reaches the file with the next write of record 1, at the credit purchase.
void OfferReset() {
  WriteTextAt(layout::SignInOfferRow, layout::SignInOfferColumn,
              "Do you wish to reset your account balance to zero ? <Y/N> ");
  if (ToUpper(WaitForKey()) == "Y") {
    players.currentPlayer.balance = 0.0f;
    ShowBalanceAt(layout::SignInBalanceNumberColumn);
  }
  LocateText(layout::SignInOfferRow, 1);
  WriteSpaces(TextColumns - 1);
  SetTextColour(layout::TextColour);
}

void CloseSignIn() {
  SetTextColour(layout::LabelColour);
  WriteTextAt(layout::SignInContinueRow, layout::SignInContinueColumn, "<Press any key to continue>");
  WaitForKey();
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
  if (returning && players.currentPlayer.balance != 0.0f) OfferReset();
  CloseSignIn();
}

}  // namespace vk
