// Key codes of the keys the program knows, by the page's key names and physical codes.
#include "platform/web/web_keys.h"

#include <array>
#include <utility>

#include "platform/keys/key_codes.h"
#include "platform/keys/typed_text.h"

namespace vk {

namespace {

using namespace keys;

using CodeTable = std::array<std::pair<std::string_view, int>, 10>;

constexpr CodeTable NavigationKeys = {{
    {"Home", HomeCode},
    {"ArrowUp", UpCode},
    {"PageUp", PageUpCode},
    {"ArrowLeft", LeftCode},
    {"ArrowRight", RightCode},
    {"End", EndCode},
    {"ArrowDown", DownCode},
    {"PageDown", PageDownCode},
    {"Insert", InsertCode},
    {"Delete", DeleteCode},
}};

constexpr CodeTable KeypadKeys = {{
    {"Numpad7", HomeCode},
    {"Numpad8", UpCode},
    {"Numpad9", PageUpCode},
    {"Numpad4", LeftCode},
    {"Numpad6", RightCode},
    {"Numpad1", EndCode},
    {"Numpad2", DownCode},
    {"Numpad3", PageDownCode},
    {"Numpad0", InsertCode},
    {"NumpadDecimal", DeleteCode},
}};

int ScanCodeIn(const CodeTable& table, std::string_view code) {
  for (const auto& [name, scanCode] : table)
    if (name == code) return scanCode;
  return 0;
}

// "F1" to "F10" as 1 to 10, anything else as 0.
int FunctionKeyNumber(std::string_view code) {
  if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return 0;
  int number = 0;
  for (char c : code.substr(1)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number >= 1 && number <= FunctionKeyCount ? number : 0;
}

std::string ControlKey(std::string_view code) {
  if (code == "Enter" || code == "NumpadEnter") return std::string(Enter);
  if (code == "Escape") return std::string(Escape);
  if (code == "Backspace") return std::string(Backspace);
  if (code == "Tab") return std::string(Tab);
  return {};
}

// The key text of a key that types no character: a control key, a function, navigation
// or keypad key; empty for any other.
std::string NamedKeyText(std::string_view code, int modifiers) {
  if (std::string control = ControlKey(code); !control.empty()) {
    // Alt+Enter is the desktop's fullscreen switch, never a key of the program.
    if (control == Enter && (modifiers & WebAlt) != 0) return {};
    return control;
  }
  if (const int number = FunctionKeyNumber(code)) return Extended(F1Code + number - 1);
  if (const int scanCode = ScanCodeIn(NavigationKeys, code)) return Extended(scanCode);
  // With NumLock on, the keypad types digits and a point, which came as characters above.
  if (const int scanCode = ScanCodeIn(KeypadKeys, code)) return Extended(scanCode);
  return {};
}

// Whether `key` is a character typed rather than a key's name: names ("Enter", "Dead",
// "Shift") are words of plain ASCII letters and digits, a character is one byte of ASCII
// or any text beyond ASCII.
bool TypesACharacter(std::string_view key) {
  if (key.size() == 1) return true;
  for (const char c : key)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

std::vector<std::string> WebKeyText(std::string_view key, std::string_view code, int modifiers) {
  // Control+Alt together is how some systems report AltGr, which types characters.
  const bool altGr = (modifiers & WebControl) != 0 && (modifiers & WebAlt) != 0;
  if ((modifiers & WebMeta) != 0 || ((modifiers & WebControl) != 0 && !altGr)) return {};
  if (TypesACharacter(key)) {
    // Control characters are never typed as `key`; their keys come by name.
    const auto first = static_cast<unsigned char>(key[0]);
    if (key.size() == 1 && (first < 32 || first == 127)) return {};
    return TypedKeyTexts(key);
  }
  std::string named = NamedKeyText(code, modifiers);
  if (named.empty()) return {};
  return {std::move(named)};
}

}  // namespace vk
