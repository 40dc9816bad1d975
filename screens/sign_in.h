// Signing in by name, with the most-recently-used order of players.
#pragma once

#include <string>
#include <string_view>

namespace vk {

// Called once at start-up on the graphics screen, before the instructions: asks for the
// player's name, finds or adds the player, keeps the table in most-recently-used order
// in memory and in the save file, greets the player with the stored balance and offers
// a returning player with a balance other than 0 to reset it. Leaves the player in
// currentPlayer and the screen below the banner cleared.
void SignIn();

// The name as the table stores it: leading blanks gone, a-z upper-cased, cut or filled
// with blanks to exactly ten characters.
std::string NormaliseName(std::string_view typed);

}  // namespace vk
