// Bet and account transfers. Not built yet.
#include "game/bet_account.h"

namespace vk {

void ChangeBet() {}

void TransferAccount(TransferMode) {}

}  // namespace vk
