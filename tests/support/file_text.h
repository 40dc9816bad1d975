// A file's bytes whole, for tests that compare what a program wrote.
#pragma once

#include <filesystem>
#include <string>

namespace vk::test {

// Every byte of `file` as a string; empty when there is no such file or it cannot be read.
std::string FileText(const std::filesystem::path& file);

}  // namespace vk::test
