// Decoding typed UTF-8 and handing each character on as its plain Latin letters.
#include "platform/keys/typed_text.h"

#include <optional>

#include "platform/keys/key_codes.h"
#include "platform/keys/latin_forms.h"

namespace vk {

namespace {

struct Decoded {
  std::optional<char32_t> codePoint;  // none for a malformed sequence
  std::size_t length = 1;             // the bytes it took
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The lead bytes of the sequences of two, three and four bytes, and the least value each
// may carry (a smaller one is an overlong form).
struct SequenceKind {
  unsigned char leadMask;
  unsigned char lead;
  std::size_t length;
  char32_t lowest;
};
constexpr SequenceKind SequenceKinds[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

// The character that starts `text`. A malformed sequence (a stray continuation byte, a
// sequence cut short, an overlong form, a surrogate, a value past U+10FFFF) takes one
// byte, so that decoding starts again at the next.
Decoded DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  for (const SequenceKind& kind : SequenceKinds) {
    if ((lead & kind.leadMask) != kind.lead) continue;
    if (text.size() < kind.length) return {};
    char32_t value = lead & static_cast<unsigned char>(~kind.leadMask);
    for (std::size_t i = 1; i < kind.length; ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (!IsContinuation(byte)) return {};
      value = (value << 6) | (byte & 0x3Fu);
    }
    if (value < kind.lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return {value, kind.length};
  }
  return {};
}

}  // namespace

std::vector<std::string> TypedKeyTexts(std::string_view utf8) {
  std::vector<std::string> keys;
  while (!utf8.empty()) {
    const Decoded decoded = DecodeFirst(utf8);
    utf8.remove_prefix(decoded.length);
    const std::optional<std::string> form =
        decoded.codePoint ? LatinFormOf(*decoded.codePoint) : std::optional<std::string>();
    if (!form) {
      keys.emplace_back(keys::Unusable);
      continue;
    }
    for (const char c : *form) keys.emplace_back(1, c);
  }
  return keys;
}

}  // namespace vk
