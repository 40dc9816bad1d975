// The keys of the game screen beyond the switches' own: the board cursor, help again,
// the sound switch and the state said on demand.
#pragma once

#include <string_view>

namespace vk {

// Every upper-cased key the main loop reads comes here after KeyToCommand, so that the
// switches' own keys keep their meaning: a key that gave a switch's command only ends a
// number being typed. Otherwise the arrow keys move the board cursor, a typed number puts
// it there, Enter gives the command of the cursor's number (as a click on it would), F1
// shows the instructions again over the game screen, F2 switches the sound off or on, F3
// says the game's state. Sets `command` for Enter on a shown cursor; any other key
// changes nothing.
void TakeGameScreenKey(std::string_view key);

}  // namespace vk
