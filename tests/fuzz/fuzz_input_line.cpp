// Key sequences for InputLine: whatever is typed, the line editor keeps to the screen and
// its 255 places, and what it returns is one item of what was typed.
#include <gtest/gtest.h>

#include "platform/display/display.h"
#include "platform/platform_state.h"
#include "platform/services.h"
#include "platform/stop.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/test_backend.h"

namespace {

using vk::fuzz::Require;

constexpr std::size_t LongestLine = 255;
// Enough keys to fill a line past its end; the editor redraws the line at every key, so
// longer inputs only slow the search.
constexpr std::size_t MostKeys = 320;

// Byte 0 and the byte after it make one extended key; every other byte is an ordinary key.
std::deque<std::string> KeysOf(vk::fuzz::ByteReader& input) {
  std::deque<std::string> keys;
  while (!input.Empty() && keys.size() < MostKeys) {
    const std::uint8_t byte = input.Byte();
    if (byte == 0) {
      keys.push_back(std::string(1, '\0') + static_cast<char>(input.Byte()));
    } else {
      keys.emplace_back(1, static_cast<char>(byte));
    }
  }
  return keys;
}

// An item never holds what ends an unquoted item, and never more than a line.
void CheckItem(const std::string& item, const std::string& typed) {
  Require(item.size() <= LongestLine, "an item longer than a line");
  Require(item.find('\r') == std::string::npos, "an item holding Enter");
  Require(item.find('\x1b') == std::string::npos && item.find('\b') == std::string::npos,
          "an item holding an editing key");
  for (const char c : item) Require(typed.find(c) != std::string::npos, "an item character never typed");
  Require(
      item.empty() || (item.front() != ' ' && item.front() != '\t') || typed.find('"') != std::string::npos,
      "an unquoted item with leading blanks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vk::test::TestBackend backend;
  const vk::test::InstalledBackend installed(backend);
  vk::fuzz::ByteReader input(data, size);
  // The line starts where the first two bytes put the cursor, the right edge included.
  vk::SetGraphicsMode();
  vk::LocateText(1 + input.Byte() % vk::TextRows, 1 + input.Byte() % vk::TextColumns);
  backend.keys = KeysOf(input);
  std::string typed;
  for (const std::string& key : backend.keys) typed += key;
  // Running out of keys ends the line input as the end of a script ends a run.
  backend.onPump = [&backend](int) {
    if (backend.keys.empty()) throw vk::ProgramEnd{vk::EndReason::Script};
  };
  for (;;) {
    try {
      CheckItem(vk::InputLine("NAME: "), typed);
    } catch (const vk::ProgramEnd&) {
      break;
    } catch (const vk::ProgramStop& stop) {
      vk::fuzz::Fail("line input stopped with " + stop.message);
    }
    const vk::TextState& text = vk::Platform().text;
    Require(text.row >= 1 && text.row <= vk::TextRows, "text cursor off the grid");
  }
  return 0;
}
