// A fresh directory for one test's files, kept for a look when the test fails.
#pragma once

#include <filesystem>
#include <string>

namespace vk::test {

// Creates an empty directory under the system's temporary directory, named after the
// running test. On leaving the scope it is removed with its contents, unless the test
// has failed: then it stays, and its path is printed, so the files can be examined.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace vk::test
