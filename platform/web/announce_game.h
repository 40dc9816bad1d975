// The screen reader's account of the game in a browser, from the program's state.
#pragma once

#include <string_view>

namespace vk {

// Looks at the game and tells the page's live region what changed; called at every wait
// of the program, with the name of the screen it waits on.
void AnnounceGameChanges(std::string_view screenName);

}  // namespace vk
