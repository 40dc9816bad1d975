// SIGHUP and SIGQUIT passed on as SIGTERM, which SDL turns into its quit event: so they
// also wake a wait for events at once, and take a stop's message away, as SIGTERM does.
#include "platform/sdl/hang_up_signals.h"

#include <signal.h>

#include <initializer_list>

namespace vk {

namespace {

// raise is safe in a signal handler; SDL's own handler then only notes the quit.
void PassOnAsTerminate(int) {
  raise(SIGTERM);
}

bool Caught(int number) {
  struct sigaction current {};
  return sigaction(number, nullptr, &current) == 0 && current.sa_handler != SIG_DFL &&
         current.sa_handler != SIG_IGN;
}

}  // namespace

void CatchHangUpAndQuitSignals() {
  if (!Caught(SIGTERM)) return;
  for (const int number : {SIGHUP, SIGQUIT}) {
    struct sigaction current {};
    if (sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction passing {};
    passing.sa_handler = PassOnAsTerminate;
    sigemptyset(&passing.sa_mask);
    sigaction(number, &passing, nullptr);
  }
}

}  // namespace vk
