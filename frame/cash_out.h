// Cash out: the ordinary end of a run, and what a quit owes the account.
#pragma once

namespace vk {

// The cash-out command: turns the credits back into dollars, stores the player's record
// as record 1 and closes the save file, shows the farewell screen, waits for a key and
// ends the program (ProgramEnd{CashOut}). It is the ordinary end of a run, the only one
// after which nothing more is written.
[[noreturn]] void CashOut();

// Called once a quit has ended the run: while playing, does to the account and the save
// file what cash out does, without the farewell screen; before the game screen is set up,
// and after cash out has closed the file, does nothing.
void SettleAccountOnQuit();

}  // namespace vk
