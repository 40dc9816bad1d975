// Running the program on the headless backend under a script, as the runner executable and the tests do.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "frame/run_program.h"
#include "platform/exit_status.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/stop.h"

namespace vk {

struct HeadlessRun {
  EndReason end = EndReason::Exit;
  std::optional<std::string> stopMessage;  // set when a service or check stopped the program
  // Set when the runner itself failed (an output or the log could not be written); the
  // message names the file.
  std::optional<std::string> runnerError;
  RunOutcome outcome;  // the program's own outcome, with what failed and why
  Wait lastWait;       // what the program last said it waited for
  int ExitStatus() const { return runnerError ? ExitUsage : outcome.ExitStatus(); }
};

// Resets the program and platform state, runs the program in the current directory
// until it ends, feeding it the script's commands, and logs what it did and how it
// ended to `log` (called `logName` in error messages). The last screen stays in
// CurrentScreen().
HeadlessRun RunHeadless(const Script& script, HeadlessOptions options, std::ostream& log,
                        std::string_view logName = "the log");

}  // namespace vk
