// Fatal stop and ordinary end, both carried to the program's runner as exceptions.
#include "platform/stop.h"

namespace vk {

void Stop(std::string_view message, ExitStatus status) {
  throw ProgramStop{std::string(message), {}, {}, status};
}

void Stop(std::string_view message, std::string_view subject, std::string_view reason, ExitStatus status) {
  throw ProgramStop{std::string(message), std::string(subject), std::string(reason), status};
}

void EndProgram(EndReason reason) {
  throw ProgramEnd{reason};
}

}  // namespace vk
