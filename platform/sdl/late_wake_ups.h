// Keeps a wake-up that SDL sends to a window already closed from ending the game.
#pragma once

namespace vk {

// Called before SDL's video starts. SDL wakes its own event wait by sending an event to the
// window over a second connection to the X server. When the window closes at once after
// such a wake-up (the player closed it, the game ended), the server may take the wake-up
// after the window is gone, and answer it with an error that the X library's default
// handler turns into the end of the process, status 1, after the game has ended as it
// should. This sets a handler that lets that one error pass and hands every other to the
// handler it replaces.
void LetLateWakeUpsPass();

}  // namespace vk
