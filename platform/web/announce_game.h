// The screen reader's account of the game in a browser, from the program's state.
#pragma once

namespace vk {

// Looks at the game and the screen and tells the page's live region what changed; called
// at every pump, it reads the screen's text back only now and then.
void AnnounceGameChanges();

}  // namespace vk
