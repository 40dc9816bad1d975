// Sign-in. Not built yet: the player stays as the start state leaves it.
#include "players/sign_in.h"

namespace vk {

void SignIn() {}

}  // namespace vk
