// The program's entry, its main loop and the dispatch of a command to its action.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/exit_status.h"
#include "platform/stop.h"

namespace vk {

constexpr float VersionNumber = 10.0f;

// Starts the program: seeds the generator, checks for the mouse and the data files,
// selects the graphics screen, signs the player in, shows the instructions, builds the
// game screen and runs the main loop. Ends only by throwing ProgramEnd or ProgramStop.
[[noreturn]] void RunProgram();

// Called first by RunProgram, and by the fairness count for every reading of a day's
// clock: seeds the generator with the clock's reading, widened to double precision.
void SeedFromTheClock();

// How a run came to its end: the reason, and the message when a stop ended it, with what
// failed and why for standard error (both may be empty) and the stop's exit status; the
// data files that were missing when the start-up check ended the run.
struct RunOutcome {
  EndReason end = EndReason::Exit;
  std::optional<std::string> stopMessage;
  std::string stopSubject;
  std::string stopReason;
  vk::ExitStatus stopStatus = ExitStopped;
  std::vector<std::string> missingFiles;
  bool mouseMissing = false;

  // The status the program exits with: a stop, no mouse, missing data files, or an
  // ordinary end.
  int ExitStatus() const {
    if (stopMessage) return stopStatus;
    if (mouseMissing) return ExitNoMouse;
    return missingFiles.empty() ? ExitOk : ExitMissingFiles;
  }
};

// A run of the program from its start, once a backend is installed: resets the program's
// and the platform's state, runs the program to its end, settles the account when a
// quit ended it, finishes the start-up text screen's last line and says how the run
// ended. Every way out (an ordinary end, a stop, any other exception) becomes the
// outcome; nothing is thrown.
RunOutcome RunToEnd();

// Polls the mouse and the keyboard on every pass and dispatches what they give.
[[noreturn]] void MainLoop();

// Runs the action of the command in hand, then clears the command.
void DispatchCommand();

}  // namespace vk
