// Text output on the grid of 8 x 16 cells: colour, cursor, text, blanks and numbers.
#include <string>

#include "platform/backend.h"
#include "platform/display/display.h"
#include "platform/display/font.h"
#include "platform/display/number_format.h"
#include "platform/display/pixel_rows.h"
#include "platform/display/text_screen.h"
#include "platform/platform_state.h"
#include "platform/stop.h"

namespace vk {

namespace {

static_assert(GlyphWidth == 8, "a glyph row is one octet of pixels");

// The screen area of a text cell; the cursor always lies on the grid.
PixelArea CellArea(int row, int column) {
  const int left = (column - 1) * GlyphWidth, top = (row - 1) * GlyphHeight;
  return {left, top, left + GlyphWidth, top + GlyphHeight};
}

// Replaces the whole cell: glyph pixels in the text colour, the rest colour 0.
void DrawCharacter(int row, int column, unsigned char c, int colour) {
  const Glyph& glyph = GlyphFor(c);
  const PixelArea cell = CellArea(row, column);
  if (cell.OnScreen() != cell) {  // a cursor set off the grid by hand: only what is on the screen
    for (int y = 0; y < GlyphHeight; ++y)
      for (int x = 0; x < GlyphWidth; ++x)
        PlotPixel(cell.left + x, cell.top + y, (glyph[y] >> (7 - x)) & 1 ? colour : 0);
    return;
  }
  std::uint8_t* line = Platform().screen.pixels.data() + cell.top * ScreenWidth + cell.left;
  for (int y = 0; y < GlyphHeight; ++y, line += ScreenWidth)
    StoreOctet(line, SpreadBits[glyph[y]] * static_cast<PixelOctet>(colour & 15));
}

// Text that runs past the last column goes on at the start of the next row; the last
// row is reused rather than scrolled, since the game never writes below it.
void NextRow(TextState& text) {
  text.column = 1;
  if (text.row < TextRows) ++text.row;
}

}  // namespace

void FinishTextScreenLine() {
  TextState& text = Platform().text;
  if (Platform().screen.graphicsMode || text.pendingLine.empty()) return;
  ActiveBackend().TextScreenLine(text.pendingLine);
  text.pendingLine.clear();
}

void SetTextColour(int colour) {
  if (colour < 0 || colour > 15) Stop(IllegalFunctionCall);
  Platform().text.colour = colour;
}

void LocateText(int row, int column) {
  if (row < 1 || row > TextRows || column < 1 || column > TextColumns) Stop(IllegalFunctionCall);
  Platform().text.row = row;
  Platform().text.column = column;
}

void WriteText(std::string_view characters, bool lineEnd) {
  PlatformState& state = Platform();
  TextState& text = state.text;
  PixelArea written;
  for (const char c : characters) {
    if (text.column > TextColumns) NextRow(text);
    DrawCharacter(text.row, text.column, static_cast<unsigned char>(c), text.colour);
    written = written.Joined(CellArea(text.row, text.column));
    ++text.column;
  }
  if (!state.screen.graphicsMode) text.pendingLine += characters;
  if (lineEnd) {
    if (!state.screen.graphicsMode) {
      ActiveBackend().TextScreenLine(text.pendingLine);
      text.pendingLine.clear();
    }
    NextRow(text);
  }
  ScreenChanged(written);
}

void WriteSpaces(int count) {
  WriteText(std::string(static_cast<std::size_t>(count > 0 ? count : 0), ' '));
}

void WriteNumber(std::string_view picture, double value, bool lineEnd) {
  WriteText(FormatNumber(picture, value), lineEnd);
}

void WriteNumberInField(std::string_view picture, double value) {
  WriteText(FormatNumberInField(picture, value));
}

}  // namespace vk
