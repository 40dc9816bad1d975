// Key codes of the keys the program knows, by the page's key names and physical codes.
#include "platform/web/web_keys.h"

#include <array>
#include <utility>

namespace vk {

namespace {

std::string Extended(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

constexpr int HomeCode = 71;
constexpr int UpCode = 72;
constexpr int PageUpCode = 73;
constexpr int LeftCode = 75;
constexpr int RightCode = 77;
constexpr int EndCode = 79;
constexpr int DownCode = 80;
constexpr int PageDownCode = 81;
constexpr int InsertCode = 82;
constexpr int DeleteCode = 83;
constexpr int F1Code = 59;
constexpr int FunctionKeyCount = 10;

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
  if (code == "Enter" || code == "NumpadEnter") return "\r";
  if (code == "Escape") return "\x1b";
  if (code == "Backspace") return "\b";
  if (code == "Tab") return "\t";
  return {};
}

}  // namespace

std::string WebKeyText(std::string_view key, std::string_view code, int modifiers) {
  // Control+Alt together is how some systems report AltGr, which types characters.
  const bool altGr = (modifiers & WebControl) != 0 && (modifiers & WebAlt) != 0;
  if ((modifiers & WebMeta) != 0 || ((modifiers & WebControl) != 0 && !altGr)) return {};
  // A key that types one character names it in `key`; a multi-byte character is longer
  // than one byte and is dropped, as the desktop drops it.
  if (key.size() == 1) {
    const auto byte = static_cast<unsigned char>(key[0]);
    return byte >= 32 && byte <= 126 ? std::string(key) : std::string{};
  }
  if (std::string control = ControlKey(code); !control.empty()) {
    // Alt+Enter is the desktop's fullscreen switch, never a key of the program.
    if (control == "\r" && (modifiers & WebAlt) != 0) return {};
    return control;
  }
  if (const int number = FunctionKeyNumber(code)) return Extended(F1Code + number - 1);
  if (const int scanCode = ScanCodeIn(NavigationKeys, code)) return Extended(scanCode);
  // With NumLock on, the keypad types digits and a point, which came as characters above.
  if (const int scanCode = ScanCodeIn(KeypadKeys, code)) return Extended(scanCode);
  return {};
}

}  // namespace vk
