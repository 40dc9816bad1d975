// Reading the text grid back from the screen's pixels.
#pragma once

#include <string>

#include "platform/screen.h"

namespace vk {

// The character of each cell: a glyph of the font in one colour on colour 0 gives that
// character, a cell all of colour 0 a blank, any other cell the byte 0x7F.
char CellCharacter(const Screen& screen, int row, int column);

// The 30 rows of 80 characters, each row followed by a line end.
std::string ReadTextGrid(const Screen& screen);

// The colour of a cell's glyph, or -1 when the cell shows none in a single colour.
int CellColour(const Screen& screen, int row, int column);

}  // namespace vk
