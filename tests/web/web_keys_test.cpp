// The page's key events become the same key texts as the desktop's key presses.
#include "platform/web/web_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk {
namespace {

std::string Ext(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

const std::string Unusable("\0\0", 2);

struct KeyCase {
  const char* key;
  const char* code;
  int modifiers;
  std::vector<std::string> expected;
};

TEST(WebKeyTextTest, GivesTheDesktopsKeyTexts) {
  const KeyCase cases[] = {
      // Printable characters come from `key`, whatever the physical key (a layout that
      // puts Z where QWERTY has Y must type Z).
      {"a", "KeyA", 0, {"a"}},
      {"A", "KeyA", WebShift, {"A"}},
      {"z", "KeyY", 0, {"z"}},
      {" ", "Space", 0, {" "}},
      {"+", "NumpadAdd", 0, {"+"}},
      {"-", "Minus", 0, {"-"}},
      {"~", "Backquote", WebShift, {"~"}},
      // AltGr arrives as Control+Alt on some systems and still types.
      {"@", "KeyQ", WebControl | WebAlt, {"@"}},
      // Control keys by their physical key.
      {"Enter", "Enter", 0, {"\r"}},
      {"Enter", "NumpadEnter", 0, {"\r"}},
      {"Escape", "Escape", 0, {"\x1b"}},
      {"Backspace", "Backspace", 0, {"\b"}},
      {"Tab", "Tab", 0, {"\t"}},
      // Function keys 1 to 10 only; F11 and F12 stay the browser's.
      {"F1", "F1", 0, {Ext(59)}},
      {"F10", "F10", 0, {Ext(68)}},
      {"F11", "F11", 0, {}},
      {"F12", "F12", 0, {}},
      // The navigation block.
      {"Home", "Home", 0, {Ext(71)}},
      {"ArrowUp", "ArrowUp", 0, {Ext(72)}},
      {"PageUp", "PageUp", 0, {Ext(73)}},
      {"ArrowLeft", "ArrowLeft", 0, {Ext(75)}},
      {"ArrowRight", "ArrowRight", 0, {Ext(77)}},
      {"End", "End", 0, {Ext(79)}},
      {"ArrowDown", "ArrowDown", 0, {Ext(80)}},
      {"PageDown", "PageDown", 0, {Ext(81)}},
      {"Insert", "Insert", 0, {Ext(82)}},
      {"Delete", "Delete", 0, {Ext(83)}},
      // The keypad: with NumLock off its keys name navigation keys, with it on they type.
      {"Home", "Numpad7", 0, {Ext(71)}},
      {"Insert", "Numpad0", 0, {Ext(82)}},
      {"Delete", "NumpadDecimal", 0, {Ext(83)}},
      {"7", "Numpad7", 0, {"7"}},
      {".", "NumpadDecimal", 0, {"."}},
      {"Clear", "Numpad5", 0, {}},
      // A character outside plain ASCII: a letter as its plain Latin letters, whatever
      // the key (a phone's field gives no code); one with none as the unusable key.
      {"\xC3\xA9", "KeyE", 0, {"e"}},
      {"\xC3\x91", "", WebShift, {"N"}},
      {"\xC3\x9F", "Minus", 0, {"s", "s"}},
      {"\xD0\xB6", "Semicolon", 0, {"z", "h"}},
      {"\xE6\x97\xA5", "", 0, {Unusable}},
      {"\xF0\x9F\x98\x80", "", 0, {Unusable}},
      {"\xD1\x8C", "KeyM", 0, {}},  // the soft sign, which is left out
      // Nothing for keys alone or dead keys.
      {"Dead", "BracketLeft", 0, {}},
      {"Shift", "ShiftLeft", WebShift, {}},
      {"CapsLock", "CapsLock", 0, {}},
      // Browser shortcuts stay the browser's; Alt+Enter is the desktop's fullscreen switch.
      {"r", "KeyR", WebControl, {}},
      {"F5", "F5", WebControl, {}},
      {"c", "KeyC", WebMeta, {}},
      {"Enter", "Enter", WebAlt, {}},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(WebKeyText(c.key, c.code, c.modifiers), c.expected)
        << c.key << " / " << c.code << " / " << c.modifiers;
  }
}

}  // namespace
}  // namespace vk
