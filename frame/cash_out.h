// Cash out: the ordinary end of a run.
#pragma once

namespace vk {

// Turns the credits back into dollars, stores the player's record, shows the farewell
// screen and ends the program.
void CashOut();

}  // namespace vk
