// Making a named pipe.
#include "tests/support/named_pipe.h"

#include <sys/stat.h>

namespace vk::test {

bool MakeNamedPipe(const std::filesystem::path& path) {
  return ::mkfifo(path.c_str(), 0600) == 0;
}

}  // namespace vk::test
