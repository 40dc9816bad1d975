// Resetting the program-wide state to its start.
#include "state/program_state.h"

namespace vk {

void ResetProgramState() {
  static const ProgramState atStart{};
  programState = atStart;
}

}  // namespace vk
