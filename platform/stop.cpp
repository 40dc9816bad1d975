// Fatal stop and ordinary end, both carried to the program's runner as exceptions.
#include "platform/stop.h"

namespace vk {

void Stop(std::string_view message, ExitStatus status) {
  throw ProgramStop{std::string(message), status};
}

void EndProgram(EndReason reason) {
  throw ProgramEnd{reason};
}

}  // namespace vk
