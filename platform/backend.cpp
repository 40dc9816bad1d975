// The installed backend and the platform's own state.
#include "platform/backend.h"

#include "platform/platform_state.h"
#include "platform/quit.h"
#include "platform/stop.h"

namespace vk {

// Keeps the one installed backend and the state the services share, and pumps that backend on
// their behalf, raising a quit once nothing defers it.
Backend* installedBackend = nullptr;
PlatformState platformState;

void InstallBackend(Backend& backend) {
  installedBackend = &backend;
}

void UninstallBackend() {
  installedBackend = nullptr;
}

bool BackendInstalled() {
  return installedBackend != nullptr;
}

void StopForNoBackend() {
  Stop("No platform backend installed");
}

void ServiceCall() {
  Backend& backend = ActiveBackend();
  if (!CountedWithoutThePump(backend, Platform().quit.pending)) PumpedServiceCall(backend);
}

void PumpedServiceCall(Backend& backend) {
  PlatformState& platform = Platform();
  backend.Pump(platform.screen);
  // A request is reported once, so the flag keeps it through deferrals; while it is set,
  // CountedWithoutThePump refuses the shortcut and every ServiceCall comes here.
  if (backend.TakeQuitRequest()) platform.quit.pending = true;
  if (platform.quit.pending && platform.quit.deferrals == 0) [[unlikely]]
    RaiseQuit();
}

void ResetPlatformState() {
  Platform() = PlatformState{};
}

}  // namespace vk
