// Fatal stop and ordinary end, both carried to the program's runner as exceptions.
#include "platform/stop.h"

namespace vk {

void Stop(std::string_view message) {
  throw ProgramStop{std::string(message)};
}

void EndProgram(EndReason reason) {
  throw ProgramEnd{reason};
}

}  // namespace vk
