// Signing in by name, with the most-recently-used order of players.
#pragma once

namespace vk {

void SignIn();

}  // namespace vk
