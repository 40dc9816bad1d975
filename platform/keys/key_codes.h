// The key texts the keyboard service hands the program, whichever machine the keys come
// from: control characters for Enter, Esc, Backspace and Tab, and for an extended key
// character 0 followed by the key's scan code, as the PC keyboard numbers it.
#pragma once

#include <string>
#include <string_view>

namespace vk::keys {

inline constexpr std::string_view Enter = "\r";
inline constexpr std::string_view Escape = "\x1b";
inline constexpr std::string_view Backspace = "\b";
inline constexpr std::string_view Tab = "\t";

// Scan codes of the extended keys: the same on the navigation block and, with NumLock
// off, on the keypad. F1 to F10 follow one another from F1's code.
inline constexpr int HomeCode = 71;
inline constexpr int UpCode = 72;
inline constexpr int PageUpCode = 73;
inline constexpr int LeftCode = 75;
inline constexpr int RightCode = 77;
inline constexpr int EndCode = 79;
inline constexpr int DownCode = 80;
inline constexpr int PageDownCode = 81;
inline constexpr int InsertCode = 82;
inline constexpr int DeleteCode = 83;
inline constexpr int F1Code = 59;
inline constexpr int FunctionKeyCount = 10;

// The key text of the extended key with this scan code.
inline std::string Extended(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}

namespace detail {
template <int ScanCode>
inline constexpr char ExtendedText[2] = {'\0', static_cast<char>(ScanCode)};
}  // namespace detail

// The same text as a constant, for tables of keys.
template <int ScanCode>
inline constexpr std::string_view ExtendedKey{detail::ExtendedText<ScanCode>, 2};

inline constexpr std::string_view Home = ExtendedKey<HomeCode>;
inline constexpr std::string_view Up = ExtendedKey<UpCode>;
inline constexpr std::string_view PageUp = ExtendedKey<PageUpCode>;
inline constexpr std::string_view Left = ExtendedKey<LeftCode>;
inline constexpr std::string_view Right = ExtendedKey<RightCode>;
inline constexpr std::string_view End = ExtendedKey<EndCode>;
inline constexpr std::string_view Down = ExtendedKey<DownCode>;
inline constexpr std::string_view PageDown = ExtendedKey<PageDownCode>;
inline constexpr std::string_view Insert = ExtendedKey<InsertCode>;
inline constexpr std::string_view Delete = ExtendedKey<DeleteCode>;
inline constexpr std::string_view F1 = ExtendedKey<F1Code>;
inline constexpr std::string_view F2 = ExtendedKey<F1Code + 1>;
inline constexpr std::string_view F3 = ExtendedKey<F1Code + 2>;

// A typed character that no key text stands for, and that has no plain Latin form
// either: the line editor refuses it with a beep, as it refuses a character past the
// line's end; elsewhere it is a key with no command.
inline constexpr std::string_view Unusable = ExtendedKey<0>;

}  // namespace vk::keys
