// Running the program on the headless backend under a script, as the runner executable and the tests do.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/stop.h"

namespace vk {

struct HeadlessRun {
  EndReason end = EndReason::Exit;
  std::optional<std::string> stopMessage;   // set when a service or check stopped the program
  vk::ExitStatus stopStatus = ExitStopped;  // and the status that stop carries
  // Set when the runner itself failed (an output or the log could not be written); the
  // message names the file.
  std::optional<std::string> runnerError;
  // A stop with a status of its own (another game holds the save file) ends with it.
  int ExitStatus() const {
    if (runnerError) return 2;
    if (!stopMessage) return 0;
    return stopStatus == ExitStopped ? 3 : stopStatus;
  }
};

// Resets the program and platform state, runs the program in the current directory
// until it ends, feeding it the script's commands, and logs what it did and how it
// ended to `log` (called `logName` in error messages). The last screen stays in
// CurrentScreen().
HeadlessRun RunHeadless(const Script& script, HeadlessOptions options, std::ostream& log,
                        std::string_view logName = "the log");

}  // namespace vk
