// SIGHUP and SIGQUIT taken as quit requests, as SDL takes SIGINT and SIGTERM.
#pragma once

namespace vk {

// Catches SIGHUP (the terminal closed) and SIGQUIT (Ctrl+\), unless the process was
// started with them ignored (nohup), so that they end the game as closing the window
// does: the credits in hand are settled and stored. SIGQUIT then ends the process with
// status 0 like SIGTERM; it dumps no core.
void CatchHangUpAndQuitSignals();

// Whether one of those signals came since the last call.
bool TakeHangUpOrQuitSignal();

}  // namespace vk
