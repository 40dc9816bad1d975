// Typed text, as a keyboard's text input gives it, turned into the program's key texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk {

// The key texts of `utf8`, in the order typed: each ASCII character as itself; each other
// character as the letters of its Latin form (platform/keys/latin_forms.h), one key each, or
// nothing for a form that is empty; a character with no Latin form, and each byte that
// is not part of a well-formed character, as keys::Unusable, which the line editor
// refuses with a beep. The window's text input, the browser's keys and the runner's
// `type` all go through here, so that a name comes out the same on every backend.
std::vector<std::string> TypedKeyTexts(std::string_view utf8);

}  // namespace vk
