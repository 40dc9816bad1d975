// SIGHUP and SIGQUIT taken as quit requests, as SDL takes SIGINT and SIGTERM.
#pragma once

namespace vk {

// Makes SIGHUP (the terminal closed) and SIGQUIT (Ctrl+\) end the game as SIGTERM does:
// the credits in hand are settled and stored, and the process ends with status 0 (SIGQUIT
// dumps no core). Called once SDL has taken SIGTERM; a signal the process was started
// with ignored (nohup) stays ignored, and when SDL has not taken SIGTERM both keep their
// default.
void CatchHangUpAndQuitSignals();

}  // namespace vk
