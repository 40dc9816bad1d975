// A request from outside to end the program, held until the program stands where it may end.
#pragma once

namespace vk {

// How a quit works. The backend only notices the request (the window's close button,
// SIGINT or SIGTERM, the runner's `quit`) and reports it once through
// Backend::TakeQuitRequest. Every input and clock service then raises it as
// ProgramEnd{Quit} right after its pump, unless a QuitDeferral is alive: the work in
// that scope (a draw and its settlement, the game screen's set-up with the first
// purchase) runs to its end, and the first input or clock call after it raises the
// quit. Whoever runs the program catches the end and settles the account (RunToEnd).
//
// So a quit never cuts an action off between taking money and giving it back, and it
// ends every wait for a key at once.

// At a service call (ServiceCall), once its pump has taken in the backend's request,
// when one is pending and nothing defers it: throws
// ProgramEnd{Quit}. The request is used up by the end it causes.
[[noreturn]] void RaiseQuit();

// Whether a quit has been asked for and not yet raised.
bool QuitPending();

// While one lives, a pending quit waits. Nests; an exception leaving the scope (a stop)
// ends the deferral as well.
class QuitDeferral {
 public:
  QuitDeferral();
  ~QuitDeferral();
  QuitDeferral(const QuitDeferral&) = delete;
  QuitDeferral& operator=(const QuitDeferral&) = delete;
};

}  // namespace vk
