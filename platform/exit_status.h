// The exit statuses of the game, the launcher and the headless runner: one cause, one number.
#pragma once

namespace vk {

enum ExitStatus : int {
  ExitOk = 0,              // the run ended normally: cash out, a quit, the end of a script
  ExitStopped = 1,         // a stop: a failing file or device, a damaged data file, a failed check
  ExitUsage = 2,           // a bad command line (or, for the runner, a script it cannot use)
  ExitMissingFiles = 3,    // required data files are missing; the list was shown
  ExitAlreadyRunning = 4,  // another game holds the save file
  ExitNoMouse = 5,         // there is no mouse, without which the game cannot be played
};

}  // namespace vk
