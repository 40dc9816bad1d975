// Small and read-only disks that only the machine can make, each for one child process.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vk::test {

// A file system of `kilobytes` in memory, mounted at `directory` for a child process alone
// (in a mount namespace of its own, with a user namespace when not run as root): runs
// `body` in the child with `directory` as its current directory, and gives the text the
// body returns (empty when all went as it should; a stop or an exception is reported).
// Nothing when this system does not let the test mount one; the caller then skips.
std::optional<std::string> InSmallFileSystem(const std::filesystem::path& directory, int kilobytes,
                                             const std::function<std::string()>& body);

// Inside InSmallFileSystem's body: makes the small file system read-only. False when the
// system refuses (a file is open for writing, say).
bool MakeReadOnly(const std::filesystem::path& directory);

}  // namespace vk::test
