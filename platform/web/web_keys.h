// Turns the page's keyboard events into the program's key texts, as the desktop does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk {

// Modifier bits of a keyboard event, as the page passes them.
constexpr int WebShift = 1;
constexpr int WebControl = 2;
constexpr int WebAlt = 4;
constexpr int WebMeta = 8;

// The key texts of one key press, from the event's `key` (the character it types or the
// key's name) and `code` (the physical key): a printable ASCII character as itself, any
// other character as TypedKeyTexts gives it (platform/keys/typed_text.h: a letter with marks
// or of another alphabet as its plain Latin letters, one key each, a character with none
// as keys::Unusable); Enter, Esc, Backspace and Tab as their control characters; the
// function, navigation and (with NumLock off) keypad keys as character 0 and their scan
// code. None for every other key, and for keys held with Control or Meta, which stay the
// browser's shortcuts.
std::vector<std::string> WebKeyText(std::string_view key, std::string_view code, int modifiers);

}  // namespace vk
