// SIGHUP and SIGQUIT taken as quit requests: the handler only notes the signal; the
// backend's next pump turns it into the same quit as closing the window.
#include "platform/sdl/hang_up_signals.h"

#include <signal.h>

#include <initializer_list>

namespace vk {

namespace {

volatile sig_atomic_t signalCaught = 0;

void NoteSignal(int) {
  signalCaught = 1;
}

}  // namespace

void CatchHangUpAndQuitSignals() {
  for (const int number : {SIGHUP, SIGQUIT}) {
    struct sigaction current {};
    if (sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction noting {};
    noting.sa_handler = NoteSignal;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    sigaction(number, &noting, nullptr);
  }
}

bool TakeHangUpOrQuitSignal() {
  if (signalCaught == 0) return false;
  signalCaught = 0;
  return true;
}

}  // namespace vk
