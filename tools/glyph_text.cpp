// Scaled glyph text: each lit glyph pixel becomes a filled box.
#include "tools/glyph_text.h"

#include "platform/display/font.h"

namespace vk::assets {

namespace {

// The character set keeps capitals and digits in glyph rows 2 to 11 and leaves
// column 7 dark, so a run of glyphs ends one dark column after its last lit one.
constexpr int CapitalTopRow = 2;
constexpr int CapitalRows = 10;
constexpr int LitColumns = GlyphWidth - 1;

void DrawGlyph(unsigned char c, int x, int y, int scaleX, int scaleY, int colour) {
  const Glyph& glyph = GlyphFor(c);
  for (int row = 0; row < GlyphHeight; ++row) {
    for (int column = 0; column < GlyphWidth; ++column) {
      if ((glyph[row] >> (7 - column) & 1) == 0) continue;
      Fill(RectAt(x + column * scaleX, y + row * scaleY, scaleX, scaleY), colour);
    }
  }
}

void DrawPlain(std::string_view text, int x, int y, const TextStyle& style, int colour) {
  const int extra = style.bold ? 1 : 0;
  for (int pass = 0; pass <= extra; ++pass) {
    int left = x + pass * style.scaleX;
    for (const char c : text) {
      DrawGlyph(static_cast<unsigned char>(c), left, y, style.scaleX, style.scaleY, colour);
      left += (GlyphWidth + extra) * style.scaleX;
    }
  }
}

}  // namespace

void DrawText(std::string_view text, int x, int y, const TextStyle& style) {
  if (style.shadow >= 0) DrawPlain(text, x + style.shadowOffset, y + style.shadowOffset, style, style.shadow);
  DrawPlain(text, x, y, style, style.colour);
}

int TextWidth(std::string_view text, const TextStyle& style) {
  if (text.empty()) return 0;
  const int extra = style.bold ? 1 : 0;
  const int count = static_cast<int>(text.size());
  return ((count - 1) * (GlyphWidth + extra) + LitColumns + extra) * style.scaleX;
}

int CapitalHeight(const TextStyle& style) {
  return CapitalRows * style.scaleY;
}

int CapitalOffset(const TextStyle& style) {
  return CapitalTopRow * style.scaleY;
}

void DrawTextCentred(std::string_view text, const Rect& box, const TextStyle& style) {
  const int shadow = style.shadow >= 0 ? style.shadowOffset : 0;
  const int x = box.left + (box.Width() - TextWidth(text, style) - shadow) / 2;
  const int capitalTop = box.top + (box.Height() - CapitalHeight(style) - shadow) / 2;
  DrawText(text, x, capitalTop - CapitalOffset(style), style);
}

}  // namespace vk::assets
