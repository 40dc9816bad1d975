// A file's bytes whole.
#include "tests/support/file_text.h"

#include <fstream>
#include <iterator>

namespace vk::test {

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vk::test
