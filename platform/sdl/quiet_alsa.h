// Keeps the complaints of the system's sound library about missing sound cards off the terminal.
#pragma once

namespace vk {

// Called before SDL's audio starts. Without a sound card ALSA, which SDL tries first,
// writes a line to standard error about every card and device it cannot find, several
// lines before anything the game says; the game's own way without a device is to play
// silently. This gives ALSA an error handler that says nothing. Where ALSA is not
// installed it does nothing.
void QuietAlsa();

}  // namespace vk
