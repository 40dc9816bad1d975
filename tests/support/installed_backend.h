// Installing a backend for the length of a test, on fresh platform and program stores.
#pragma once

#include "platform/backend.h"

namespace vk::test {

// Puts the platform's store (screen, text, music, random, files) and the program's store
// (programState) back to their start, as a fresh process has them.
void ResetStores();

// Installs `backend` and resets both stores; uninstalls it again on leaving the scope,
// so that no later test can reach a backend that no longer exists. The backend must
// outlive the installer: declare it first.
class InstalledBackend {
 public:
  explicit InstalledBackend(Backend& backend);
  ~InstalledBackend();
  InstalledBackend(const InstalledBackend&) = delete;
  InstalledBackend& operator=(const InstalledBackend&) = delete;
};

}  // namespace vk::test
