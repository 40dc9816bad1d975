// A fresh directory for one test's files.
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace vk::test {

namespace fs = std::filesystem;

namespace {

std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return "outside-a-test";
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';  // parameterised tests have slashes in their names
  }
  return name;
}

}  // namespace

ScratchDirectory::ScratchDirectory() {
  // A random suffix keeps runs of the same test in parallel processes apart.
  std::random_device entropy;
  const fs::path base = fs::temp_directory_path();
  for (;;) {
    path_ = base / ("vk-" + TestName() + "-" + std::to_string(entropy() % 100000000));
    if (fs::create_directory(path_)) return;
  }
}

ScratchDirectory::~ScratchDirectory() {
  if (::testing::Test::HasFailure()) {
    std::cerr << "kept the failed test's files in " << path_.string() << '\n';
    return;
  }
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace vk::test
