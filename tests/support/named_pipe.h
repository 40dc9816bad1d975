// A named pipe, for tests of services that must refuse a file that is not a regular file.
#pragma once

#include <filesystem>

namespace vk::test {

// Makes a named pipe at `path`; false when the system refused.
bool MakeNamedPipe(const std::filesystem::path& path);

}  // namespace vk::test
