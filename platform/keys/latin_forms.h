// The plain Latin letters that a letter typed in another alphabet, or with marks, stands for.
#pragma once

#include <optional>
#include <string>

namespace vk {

// The plain ASCII text that stands for the character `codePoint` where the program takes
// only plain ASCII (a player's name): a Latin letter with marks as its base letter (é e,
// Ł L), a ligature or a letter of its own as the letters it is written with (ß ss, Æ AE,
// Þ TH), a Greek or Cyrillic letter as its standard transliteration (θ th, ж zh), a
// full-width form as the character it widens. A capital gives capitals, a small letter
// small ones. Empty text for what only marks the letter before it or shows nothing (a
// combining accent, a soft hyphen, the Cyrillic soft sign); no value for a character with
// no such form (an ideograph, a symbol, an emoji). A plain ASCII character is its own form.
std::optional<std::string> LatinFormOf(char32_t codePoint);

}  // namespace vk
