// Turns the window's keyboard events into the program's key texts.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

namespace vk {

// The key text of a key press that has no printable character: Enter, Esc, Backspace,
// Tab, and the extended keys as character 0 followed by their scan code. Printable keys
// give nothing here, since their character arrives as text input; taking each from one
// event only means no key is ever delivered twice.
std::string KeyTextForPress(SDL_Scancode scancode, Uint16 modifiers);

// The keys of one text input event, as TypedKeyTexts gives them (platform/keys/typed_text.h):
// each printable ASCII character as a key of its own, a letter of another alphabet or
// with marks as its plain Latin letters, any other character as keys::Unusable. Control
// characters are dropped: their keys come as presses.
std::vector<std::string> KeysOfTypedText(std::string_view utf8);

// Whether a key press asks to switch between the window and fullscreen (Alt+Enter, F11),
// which the window handles itself and never hands to the program.
bool IsFullscreenToggle(SDL_Scancode scancode, Uint16 modifiers);

}  // namespace vk
