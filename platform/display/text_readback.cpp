// Text read back from pixels by matching each cell against the glyphs of the font.
#include "platform/display/text_readback.h"

#include <map>

#include "platform/display/font.h"

namespace vk {

namespace {

// Recovers text from pixels alone, so it relies on text being drawn on the same cell grid with the
// same bit order. Each cell is reduced to a bit mask and one colour, and the mask is then looked
// up in a table built from the font on first use. Only that table outlives a call.
constexpr char Unreadable = 0x7F;

const std::map<Glyph, char>& GlyphsToCharacters() {
  static const std::map<Glyph, char> table = [] {
    std::map<Glyph, char> glyphs;
    // Blank is left out because an empty cell is settled by its colour before the lookup. Should
    // two glyphs be identical, emplace keeps the lower code.
    for (int c = 33; c <= 126; ++c)
      glyphs.emplace(GlyphFor(static_cast<unsigned char>(c)), static_cast<char>(c));
    return glyphs;
  }();
  return table;
}

struct CellPicture {
  Glyph mask{};
  int colour = 0;  // 0 when the cell is all colour 0, -1 when it holds several colours
};

CellPicture ReadCell(const Screen& screen, int row, int column) {
  CellPicture cell;
  const int left = (column - 1) * GlyphWidth, top = (row - 1) * GlyphHeight;
  for (int y = 0; y < GlyphHeight; ++y) {
    for (int x = 0; x < GlyphWidth; ++x) {
      const int colour = screen.At(left + x, top + y);
      if (colour == 0) continue;
      // Once -1, the colour stays -1, as the next line only replaces 0.
      if (cell.colour != 0 && cell.colour != colour) cell.colour = -1;
      if (cell.colour == 0) cell.colour = colour;
      // The leftmost pixel is bit 7: x = 3 sets 0x10.
      cell.mask[y] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  return cell;
}

}  // namespace

char CellCharacter(const Screen& screen, int row, int column) {
  const CellPicture cell = ReadCell(screen, row, column);
  if (cell.colour == 0) return ' ';
  if (cell.colour < 0) return Unreadable;
  const auto found = GlyphsToCharacters().find(cell.mask);
  return found == GlyphsToCharacters().end() ? Unreadable : found->second;
}

int CellColour(const Screen& screen, int row, int column) {
  const CellPicture cell = ReadCell(screen, row, column);
  return cell.colour > 0 ? cell.colour : -1;
}

std::string ReadTextGrid(const Screen& screen) {
  std::string grid;
  for (int row = 1; row <= TextRows; ++row) {
    for (int column = 1; column <= TextColumns; ++column) grid += CellCharacter(screen, row, column);
    grid += '\n';
  }
  return grid;
}

}  // namespace vk
