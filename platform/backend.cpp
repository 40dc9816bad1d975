// The installed backend and the platform's own state.
#include "platform/backend.h"

#include "platform/platform_state.h"
#include "platform/quit.h"
#include "platform/stop.h"

namespace vk {

namespace {

Backend* installedBackend = nullptr;

}  // namespace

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

Backend& ActiveBackend() {
  if (installedBackend == nullptr) Stop("No platform backend installed");
  return *installedBackend;
}

void ServiceCall() {
  ActiveBackend().Pump(Platform().screen);
  RaisePendingQuit();
}

void ResetPlatformState() {
  Platform() = PlatformState{};
}

}  // namespace vk
