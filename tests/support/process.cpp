// Running a command and decoding its exit status, which needs the system's wait macros.
#include "tests/support/process.h"

#include <sys/wait.h>

#include <cstdlib>

namespace vk::test {

int ExitStatusOf(const std::string& command) {
  const int status = std::system(command.c_str());
  if (status == -1) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vk::test
