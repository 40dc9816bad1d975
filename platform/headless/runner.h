// Running the program on the headless backend, as the runner executable and the tests do.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/stop.h"

namespace vk {

struct HeadlessRun {
  EndReason end = EndReason::Exit;
  std::optional<std::string> stopMessage;  // set when a service or check stopped the program
  int ExitStatus() const { return stopMessage ? 3 : 0; }
};

// Resets the program and platform state, runs the program in the current directory
// until it ends, and logs how it ended. The last screen stays in CurrentScreen().
HeadlessRun RunHeadless(const Script& script, HeadlessOptions options, std::ostream& log);

}  // namespace vk
