// Installing a backend for the length of a test.
#include "tests/support/installed_backend.h"

#include "state/program_state.h"

namespace vk::test {

void ResetStores() {
  ResetPlatformState();
  ResetProgramState();
}

InstalledBackend::InstalledBackend(Backend& backend) {
  InstallBackend(backend);
  ResetStores();
}

InstalledBackend::~InstalledBackend() {
  UninstallBackend();
}

}  // namespace vk::test
