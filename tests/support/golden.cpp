// Golden files under tests/golden/: comparing with them, and rewriting them on request.
#include "tests/support/golden.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/png/png_file.h"
#include "platform/stop.h"
#include "tests/support/screen_compare.h"

namespace vk::test {

namespace {

// Starts with a semicolon because it is appended to a failure message that is already complete.
constexpr const char* UpdateHint = "; if the change is meant, rerun with VK_UPDATE_GOLDEN=1 and review";

::testing::AssertionResult Rewritten(const std::filesystem::path& path) {
  std::cerr << "rewrote golden file " << path.string() << '\n';
  return ::testing::AssertionSuccess() << "rewrote " << path.string();
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file inserts nothing and sets the fail bit on the string stream, but str() still
  // gives an empty string. An empty golden file therefore stays distinct from a missing one.
  text << in.rdbuf();
  return text.str();
}

// Line `number` (1 first) of `text`, without its line end; empty past the end.
std::string LineOf(std::string_view text, std::size_t number) {
  std::istringstream lines{std::string(text)};
  std::string line;
  // The condition does the reading, so the body is empty: for "a\nb\n" and number 2, the second
  // getline leaves "b" in line.
  for (std::size_t i = 0; i < number && std::getline(lines, line); ++i) {
  }
  return line;
}

std::size_t FirstDifferingLine(std::string_view a, std::string_view b) {
  std::size_t line = 1;
  // Adds one for each line end inside the common prefix: "a\nb" against "a\nc" gives 2. When one
  // text is a prefix of the other, the scan stops at the end of the shorter one, so "a\n" against
  // "a\nb" also gives 2.
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n';
  return line;
}

}  // namespace

std::filesystem::path GoldenPath(std::string_view name) {
  return std::filesystem::path(VK_SOURCE_DIR) / "tests" / "golden" / name;
}

bool UpdatingGoldenFiles() {
  const char* update = std::getenv("VK_UPDATE_GOLDEN");
  // Only the exact value 1 turns rewriting on; unset, empty or "true" leaves the tests comparing.
  return update != nullptr && std::string_view(update) == "1";
}

::testing::AssertionResult MatchesGoldenScreen(const Screen& screen, std::string_view name) {
  const std::filesystem::path path = GoldenPath(name);
  const IndexedImage actual = ScreenImage(screen);
  if (UpdatingGoldenFiles()) {
    // A ProgramStop from the writer becomes an ordinary test failure that names the path, instead
    // of escaping into the test.
    try {
      WriteIndexedPng(path.string(), actual);
    } catch (const ProgramStop& stop) {
      return ::testing::AssertionFailure() << "cannot write " << path.string() << ": " << stop.message;
    }
    return Rewritten(path);
  }
  const std::optional<IndexedImage> golden = ReadIndexedPng(path.string());
  if (!golden) return ::testing::AssertionFailure() << "no golden screen " << path.string() << UpdateHint;
  // The palettes are compared here because SameScreen looks only at colour numbers: a screen with
  // the right numbers and a changed palette would otherwise match.
  for (int i = 0; i < ColourCount; ++i) {
    if (actual.palette[i] == golden->palette[i]) continue;
    const Rgb8& a = actual.palette[i];
    const Rgb8& g = golden->palette[i];
    // The int{} conversions make the stream print numbers; 8-bit values would come out as
    // characters.
    return ::testing::AssertionFailure() << name << ": palette colour " << i << " is (" << int{a.red} << ", "
                                         << int{a.green} << ", " << int{a.blue} << "), want (" << int{g.red}
                                         << ", " << int{g.green} << ", " << int{g.blue} << ")" << UpdateHint;
  }
  ::testing::AssertionResult same = SameScreen(actual, *golden);
  // The result is built again so that the pixel report also carries the golden file's name and the
  // update hint.
  if (!same) return ::testing::AssertionFailure() << name << ": " << same.message() << UpdateHint;
  return same;
}

::testing::AssertionResult MatchesGoldenText(std::string_view text, std::string_view name) {
  const std::filesystem::path path = GoldenPath(name);
  if (UpdatingGoldenFiles()) {
    // Binary mode keeps line ends as they are, which the byte for byte comparison relies on.
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    // Tested after close, which flushes, so a failed open, write or flush all show up here.
    if (!out) return ::testing::AssertionFailure() << "cannot write " << path.string();
    return Rewritten(path);
  }
  const std::optional<std::string> golden = ReadText(path);
  if (!golden) return ::testing::AssertionFailure() << "no golden text " << path.string() << UpdateHint;
  if (text == *golden) return ::testing::AssertionSuccess();
  // The texts are known to differ by now, so the line found is where they part.
  const std::size_t line = FirstDifferingLine(text, *golden);
  return ::testing::AssertionFailure() << name << ": line " << line << " is \"" << LineOf(text, line)
                                       << "\", want \"" << LineOf(*golden, line) << "\"" << UpdateHint;
}

}  // namespace vk::test
