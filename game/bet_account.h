// The bet, and the transfers between the dollar account and the credits.
#pragma once

#include <cstdint>

namespace vk {

enum class TransferMode : std::int16_t { BuyCredits = 1, BankWin = 2 };

// Steps the bet up or down by the key or button that gave the command.
void ChangeBet();

// Buys 200 credits or banks the win, stores the player's record and shows the balance.
void TransferAccount(TransferMode mode);

}  // namespace vk
