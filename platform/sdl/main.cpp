// The game's entry on a desktop: opens the window, runs the program, reports how it ended.
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

#include "frame/run_program.h"
#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/stop.h"

namespace {

// A stop is told on standard error and, when the window is open, in the window until
// the player has read it.
int ReportStop(vk::SdlBackend* backend, std::string_view message, int status = vk::ExitStopped) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  if (backend != nullptr) backend->ShowStopMessage(message);
  return status;
}

}  // namespace

int main() {
  std::unique_ptr<vk::SdlBackend> backend;
  try {
    backend = std::make_unique<vk::SdlBackend>();
  } catch (const vk::ProgramStop& stop) {
    return ReportStop(nullptr, stop.message);
  } catch (const std::exception& error) {
    return ReportStop(nullptr, error.what());
  }
  vk::InstallBackend(*backend);
  const vk::RunOutcome outcome = vk::RunToEnd();
  if (outcome.stopMessage) return ReportStop(backend.get(), *outcome.stopMessage, outcome.stopStatus);
  return 0;
}
