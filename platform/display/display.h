// Display and text services: the graphics mode, palette, text output, shapes and image blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/display/image_store.h"

namespace vk {

enum class PutAction { Or = 0, Replace = 3 };
enum class ShapeKind { Line = 0, Box = 1, FilledBox = 2 };

// Selects the 640 x 480 16-colour screen: all colour 0, the standard palette, text colour 15.
void SetGraphicsMode();

// Sets one attribute's colour, given as red + 256 x green + 65536 x blue (levels 0 to 63).
void SetPaletteColour(int attribute, std::int32_t colour);

// Paints the whole screen colour 0 and moves the text cursor to (1, 1).
void ClearScreen();

void SetTextColour(int colour);
void LocateText(int row, int column);

// Writes text from the cursor to the right; with a line end the cursor then goes to the
// start of the next row, otherwise it stays right after the last character.
void WriteText(std::string_view characters, bool lineEnd = false);
void WriteSpaces(int count);

// Writes a number formatted by a picture such as "#####.##" (see FormatNumber).
void WriteNumber(std::string_view picture, double value, bool lineEnd = false);
// The same in a field as wide as the picture, however wide the number (see FormatNumberInField).
void WriteNumberInField(std::string_view picture, double value);

// Draws a line, a box outline or a filled box between two corners, both included.
void DrawShape(int x1, int y1, int x2, int y2, int colour, ShapeKind kind);

// Reads the rectangle into `store` from `element` on, as an image block.
void GetImage(int x1, int y1, int x2, int y2, ImageStore& store, std::size_t element);

// Puts the image block that starts at `element` of `store` with its top-left corner at (x, y).
// A small block put before from the same version of the store's words is put from its rows
// as decoded then.
void PutImage(int x, int y, const ImageStore& store, std::size_t element, PutAction action);

// Words an image block of the given size takes, header included.
constexpr std::size_t ImageBlockWords(int width, int height) {
  return 2 + 2 * static_cast<std::size_t>(height) * static_cast<std::size_t>((width + 7) / 8);
}

}  // namespace vk
