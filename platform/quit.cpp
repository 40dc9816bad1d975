// Holding a quit request back while a deferral lives, and raising it once nothing does.
#include "platform/quit.h"

#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

void RaiseQuit() {
  Platform().quit.pending = false;
  throw ProgramEnd{EndReason::Quit};
}

bool QuitPending() {
  return Platform().quit.pending;
}

QuitDeferral::QuitDeferral() {
  ++Platform().quit.deferrals;
}

QuitDeferral::~QuitDeferral() {
  --Platform().quit.deferrals;
}

}  // namespace vk
