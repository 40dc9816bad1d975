// The installed backend and the platform's own state.
#include "platform/backend.h"

#include "platform/platform_state.h"
#include "platform/quit.h"
#include "platform/stop.h"

namespace vk {

Backend* installedBackend = nullptr;
PlatformState platformState;

void InstallBackend(Backend& backend) {
  installedBackend = &backend;
}

void UninstallBackend() {
  installedBackend = nullptr;
}

void StopForNoBackend() {
  Stop("No platform backend installed");
}

void ServiceCall() {
  ActiveBackend().Pump(Platform().screen);
  RaisePendingQuit();
}

void ResetPlatformState() {
  Platform() = PlatformState{};
}

}  // namespace vk
