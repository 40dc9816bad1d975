// Key codes of the keys the program knows: control characters and extended scan codes.
#include "platform/sdl/key_translation.h"

#include <array>
#include <utility>

#include "platform/keys/key_codes.h"
#include "platform/keys/typed_text.h"

namespace vk {

namespace {

using namespace keys;

// Turns SDL input into the program's key texts along two paths. KeyTextForPress answers presses of
// control, function, navigation and keypad keys by their physical position, and KeysOfTypedText
// takes the characters that arrive as text. IsFullscreenToggle picks out the window's own
// shortcut.
constexpr std::array<std::pair<SDL_Scancode, int>, 10> NavigationKeys = {{
    {SDL_SCANCODE_HOME, HomeCode},
    {SDL_SCANCODE_UP, UpCode},
    {SDL_SCANCODE_PAGEUP, PageUpCode},
    {SDL_SCANCODE_LEFT, LeftCode},
    {SDL_SCANCODE_RIGHT, RightCode},
    {SDL_SCANCODE_END, EndCode},
    {SDL_SCANCODE_DOWN, DownCode},
    {SDL_SCANCODE_PAGEDOWN, PageDownCode},
    {SDL_SCANCODE_INSERT, InsertCode},
    {SDL_SCANCODE_DELETE, DeleteCode},
}};

constexpr std::array<std::pair<SDL_Scancode, int>, 10> KeypadKeys = {{
    {SDL_SCANCODE_KP_7, HomeCode},
    {SDL_SCANCODE_KP_8, UpCode},
    {SDL_SCANCODE_KP_9, PageUpCode},
    {SDL_SCANCODE_KP_4, LeftCode},
    {SDL_SCANCODE_KP_6, RightCode},
    {SDL_SCANCODE_KP_1, EndCode},
    {SDL_SCANCODE_KP_2, DownCode},
    {SDL_SCANCODE_KP_3, PageDownCode},
    {SDL_SCANCODE_KP_0, InsertCode},
    {SDL_SCANCODE_KP_PERIOD, DeleteCode},
}};

// 0 means not found, and callers test it as false, so no table may hold 0 as a code.
int ScanCodeIn(const auto& table, SDL_Scancode scancode) {
  for (const auto& [key, code] : table)
    if (key == scancode) return code;
  return 0;
}

}  // namespace

std::string KeyTextForPress(SDL_Scancode scancode, Uint16 modifiers) {
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return std::string(Enter);
    case SDL_SCANCODE_ESCAPE:
      return std::string(Escape);
    case SDL_SCANCODE_BACKSPACE:
      return std::string(Backspace);
    case SDL_SCANCODE_TAB:
      return std::string(Tab);
    default:
      break;
  }
  // SDL numbers F1 to F10 consecutively, so F3 gives F1Code + 2; F11 falls outside the range.
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
    return Extended(F1Code + (scancode - SDL_SCANCODE_F1));
  if (int code = ScanCodeIn(NavigationKeys, scancode)) return Extended(code);
  // With NumLock on the keypad types digits and a point, which come as text input.
  if ((modifiers & KMOD_NUM) == 0)
    if (int code = ScanCodeIn(KeypadKeys, scancode)) return Extended(code);
  return {};
}

std::vector<std::string> KeysOfTypedText(std::string_view utf8) {
  std::vector<std::string> keys;
  for (std::string& key : TypedKeyTexts(utf8)) {
    // The unsigned cast keeps bytes from 128 up from counting as negative, and so as control
    // characters, where char is signed.
    const bool control = key.size() == 1 && (static_cast<unsigned char>(key[0]) < 32 || key[0] == 127);
    if (!control) keys.push_back(std::move(key));
  }
  return keys;
}

// KeyTextForPress ignores Alt and still answers Enter for Alt+Enter, so a caller that wants only
// the toggle must test this first.
bool IsFullscreenToggle(SDL_Scancode scancode, Uint16 modifiers) {
  const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
  return (enter && (modifiers & KMOD_ALT) != 0) || scancode == SDL_SCANCODE_F11;
}

}  // namespace vk
