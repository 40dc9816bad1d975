// The fast drawing paths against plain pixel-by-pixel ones, and bounds checks at the ends of int and size_t.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/font.h"
#include "platform/platform_state.h"
#include "tests/support/expect_stop.h"
#include "tests/support/screen_compare.h"
#include "tests/test_backend.h"

namespace vk {
namespace {

// The plain way, one pixel and one bit at a time, written from the block layout: four
// plane rows per pixel row, (width + 7) / 8 bytes each, bit 7 the leftmost pixel, the
// bytes in words low byte first from the third word.
namespace plain {

std::uint8_t ReadByte(const std::vector<Word>& store, std::size_t byteIndex) {
  const Word word = store[byteIndex / 2];
  return static_cast<std::uint8_t>(byteIndex % 2 == 0 ? word & 0xFF : word >> 8);
}

void WriteByte(std::vector<Word>& store, std::size_t byteIndex, std::uint8_t value) {
  Word& word = store[byteIndex / 2];
  word = byteIndex % 2 == 0 ? static_cast<Word>((word & 0xFF00) | value)
                            : static_cast<Word>((word & 0x00FF) | value << 8);
}

std::size_t BlockByte(std::size_t element, int width, int row, int plane, int byteInRow) {
  return 2 * (element + 2) + static_cast<std::size_t>((row * 4 + plane) * ((width + 7) / 8) + byteInRow);
}

void GetImage(const Screen& screen, int left, int top, int width, int height, std::vector<Word>& store,
              std::size_t element) {
  store[element] = static_cast<Word>(width);
  store[element + 1] = static_cast<Word>(height);
  for (int row = 0; row < height; ++row)
    for (int plane = 0; plane < 4; ++plane)
      for (int byte = 0; byte < (width + 7) / 8; ++byte) {
        std::uint8_t bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int column = byte * 8 + bit;
          if (column < width && (screen.At(left + column, top + row) >> plane & 1)) bits |= 0x80 >> bit;
        }
        WriteByte(store, BlockByte(element, width, row, plane, byte), bits);
      }
}

void PutImage(Screen& screen, int x, int y, const std::vector<Word>& store, std::size_t element,
              PutAction action) {
  const int width = store[element], height = store[element + 1];
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      int colour = 0;
      for (int plane = 0; plane < 4; ++plane)
        colour |= (ReadByte(store, BlockByte(element, width, row, plane, column / 8)) >> (7 - column % 8) & 1)
                  << plane;
      std::uint8_t& pixel = screen.pixels[(y + row) * ScreenWidth + x + column];
      pixel = static_cast<std::uint8_t>(action == PutAction::Or ? pixel | colour : colour);
    }
}

void Plot(Screen& screen, long long x, long long y, int colour) {
  if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
    screen.pixels[y * ScreenWidth + x] = static_cast<std::uint8_t>(colour & 15);
}

// The midpoint walk, one step at a time.
void Line(Screen& screen, long long x1, long long y1, long long x2, long long y2, int colour) {
  const long long dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
  const long long stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  long long error = dx + dy;
  for (;;) {
    Plot(screen, x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    const long long doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

void Fill(Screen& screen, int left, int top, int right, int bottom, int colour) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) Plot(screen, x, y, colour);
}

}  // namespace plain

// A fixed scramble of colour numbers, so that every plane bit is set and clear somewhere.
std::uint32_t Scramble(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 24;
}

void FillScreenScrambled(Screen& screen, std::uint32_t seed) {
  for (std::uint8_t& pixel : screen.pixels) pixel = static_cast<std::uint8_t>(Scramble(seed) & 15);
}

class DrawingPathsTest : public test::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    FillScreenScrambled(Platform().screen, 7);
    reference_ = Platform().screen;
  }
  Screen reference_;
};

constexpr int Widths[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                          14, 15, 16, 17, 31, 32, 33, 39, 40, 63, 64, 65};

// Places that start on and off a byte boundary, and the right and bottom edges.
std::vector<std::pair<int, int>> PlacesFor(int width, int height) {
  return {{0, 0}, {3, 1}, {8, 17}, {ScreenWidth - width, ScreenHeight - height}, {317, 201}};
}

TEST_F(DrawingPathsTest, PutGivesThePixelsOfThePlainPutForEveryWidthPlaceAndAction) {
  std::uint32_t seed = 99;
  for (const int width : Widths)
    for (const int height : {1, 3}) {
      // A block of scrambled bytes, unused bits included: a put must ignore those.
      const std::size_t element = 5;
      std::vector<Word> words(element + ImageBlockWords(width, height) + 4);
      for (Word& word : words) word = static_cast<Word>(Scramble(seed) << 8 | Scramble(seed));
      words[element] = static_cast<Word>(width);
      words[element + 1] = static_cast<Word>(height);
      const ImageStore store(words);
      for (const auto& [x, y] : PlacesFor(width, height))
        for (const PutAction action : {PutAction::Replace, PutAction::Or}) {
          PutImage(x, y, store, element, action);
          plain::PutImage(reference_, x, y, words, element, action);
          ASSERT_TRUE(test::SameScreen(Platform().screen, reference_))
              << width << " x " << height << " at (" << x << ", " << y << ") "
              << (action == PutAction::Or ? "Or" : "Replace");
        }
    }
}

TEST_F(DrawingPathsTest, GetGivesTheStoreOfThePlainGetAndLeavesTheWordsAround) {
  for (const int width : Widths)
    for (const int height : {1, 3})
      for (const auto& [x, y] : PlacesFor(width, height)) {
        const std::size_t element = 3;
        std::vector<Word> expected(element + ImageBlockWords(width, height) + 2, 0xA5C3);
        ImageStore store(expected);
        GetImage(x + width - 1, y, x, y + height - 1, store, element);  // corners in either order
        plain::GetImage(reference_, x, y, width, height, expected, element);
        ASSERT_EQ(std::vector<Word>(store.begin(), store.end()), expected)
            << width << " x " << height << " at (" << x << ", " << y << ")";
      }
}

// A block read and put back elsewhere shows the same pixels there.
TEST_F(DrawingPathsTest, GetThenPutCopiesTheRectangle) {
  ImageStore store(ImageBlockWords(39, 39));
  GetImage(101, 57, 139, 95, store, 0);
  PutImage(400, 300, store, 0, PutAction::Replace);
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 39; ++x)
      ASSERT_EQ(CurrentScreen().At(400 + x, 300 + y), reference_.At(101 + x, 57 + y));
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
};

const LineCase LineCases[] = {
    {"Point", 5, 5, 5, 5},
    {"Row", 3, 100, 600, 100},
    {"RowRightToLeft", 600, 101, 3, 101},
    {"Column", 50, 2, 50, 470},
    {"Shallow", 10, 10, 630, 200},
    {"Steep", 10, 10, 200, 470},
    {"Diagonal", 0, 479, 479, 0},
    {"ShallowBackwards", 630, 400, 20, 390},
    {"SteepBackwards", 300, 470, 290, 5},
    {"HalfOffLeftAndTop", -300, -50, 200, 300},
    {"CrossingFromOffScreen", -1000, 700, 1500, -300},
    {"SteepFromOffScreen", 700, -3000, -40, 3000},
    {"RowOffScreen", -10, -1, 700, -1},
    {"WhollyOffScreen", 700, 10, 900, 400},
    {"FarOffEnds", -20000, 100, 21000, 130},
};

TEST_F(DrawingPathsTest, LinesBoxesAndFilledBoxesGiveThePixelsOfThePlainOnes) {
  int colour = 1;
  for (const LineCase& c : LineCases) {
    DrawShape(c.x1, c.y1, c.x2, c.y2, colour, ShapeKind::Line);
    plain::Line(reference_, c.x1, c.y1, c.x2, c.y2, colour);
    ASSERT_TRUE(test::SameScreen(CurrentScreen(), reference_)) << c.name << " line";

    const int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
    const int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
    DrawShape(c.x1, c.y1, c.x2, c.y2, colour + 1, ShapeKind::Box);
    for (const auto& [ax, ay, bx, by] :
         {std::array{left, top, right, top}, std::array{left, bottom, right, bottom},
          std::array{left, top, left, bottom}, std::array{right, top, right, bottom}})
      plain::Line(reference_, ax, ay, bx, by, colour + 1);
    ASSERT_TRUE(test::SameScreen(CurrentScreen(), reference_)) << c.name << " box";

    DrawShape(c.x2, c.y2, c.x1, c.y1, colour + 18, ShapeKind::FilledBox);  // only the low four bits count
    plain::Fill(reference_, std::max(left, -1), std::max(top, -1), std::min(right, ScreenWidth),
                std::min(bottom, ScreenHeight), colour + 18);
    ASSERT_TRUE(test::SameScreen(CurrentScreen(), reference_)) << c.name << " filled box";
    colour = (colour + 3) % 16;
  }
}

TEST_F(DrawingPathsTest, TextGivesThePixelsOfTheGlyphsCellByCell) {
  Platform().screen.graphicsMode = true;
  std::string text;
  for (int c = 32; c < 127; ++c) text += static_cast<char>(c);
  text += "\x01\xFF";
  LocateText(3, 70);  // runs on over several rows
  SetTextColour(13);
  WriteText(text);
  int row = 3, column = 70;
  for (const char c : text) {
    if (column > TextColumns) {
      column = 1;
      ++row;
    }
    const Glyph& glyph = GlyphFor(static_cast<unsigned char>(c));
    for (int y = 0; y < GlyphHeight; ++y)
      for (int x = 0; x < GlyphWidth; ++x)
        plain::Plot(reference_, (column - 1) * 8 + x, (row - 1) * 16 + y, (glyph[y] >> (7 - x) & 1) ? 13 : 0);
    ++column;
  }
  EXPECT_TRUE(test::SameScreen(CurrentScreen(), reference_));
}

// Coordinates and store places at the ends of their types: every check must see them as
// out of range, never wrap round into range.
TEST_F(DrawingPathsTest, ImageBlocksRefuseCoordinatesAndElementsAtTheEndsOfTheirTypes) {
  ImageStore store(ImageBlockWords(8, 8));
  GetImage(0, 0, 7, 7, store, 0);
  const std::size_t top = SIZE_MAX;
  for (const std::size_t element : {top, top - 1, top - 2, top - store.Size() + 1, store.Size() - 1}) {
    EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { PutImage(0, 0, store, element, PutAction::Or); }))
        << element;
    EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { GetImage(0, 0, 7, 7, store, element); }))
        << element;
  }
  const std::pair<int, int> places[] = {{INT_MAX, 0}, {0, INT_MAX}, {INT_MAX - 7, 0},   {0, INT_MAX - 7},
                                        {INT_MIN, 0}, {0, INT_MIN}, {INT_MIN, INT_MIN}, {633, 0}};
  for (const auto& place : places) {
    const int x = place.first, y = place.second;
    EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { PutImage(x, y, store, 0, PutAction::Replace); }))
        << x << ", " << y;
  }
  const std::array<int, 4> corners[] = {{INT_MIN, 0, INT_MAX, 7},
                                        {0, INT_MIN, 7, INT_MAX},
                                        {INT_MAX, 0, 7, 7},
                                        {0, 0, INT_MIN, 7},
                                        {0, 0, 7, INT_MAX}};
  for (const auto& corner : corners) {
    const int x1 = corner[0], y1 = corner[1], x2 = corner[2], y2 = corner[3];
    EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { GetImage(x1, y1, x2, y2, store, 0); }))
        << x1 << ", " << y1 << " to " << x2 << ", " << y2;
  }
  EXPECT_TRUE(test::SameScreen(CurrentScreen(), reference_));  // nothing was drawn by any of them
}

// Shapes with corners at the ends of int draw what of them lies on the screen.
TEST_F(DrawingPathsTest, ShapesWithCornersAtTheEndsOfIntDrawTheirVisiblePart) {
  DrawShape(INT_MIN, 10, INT_MAX, 10, 4, ShapeKind::Line);
  plain::Fill(reference_, 0, 10, ScreenWidth - 1, 10, 4);
  DrawShape(20, INT_MAX, 20, INT_MIN, 5, ShapeKind::Line);
  plain::Fill(reference_, 20, 0, 20, ScreenHeight - 1, 5);
  DrawShape(INT_MIN, 0, INT_MAX, INT_MAX, 6, ShapeKind::Box);  // only its top edge is on the screen
  plain::Fill(reference_, 0, 0, ScreenWidth - 1, 0, 6);
  ASSERT_TRUE(test::SameScreen(CurrentScreen(), reference_));

  // The diagonal of the whole int plane passes through (0, 0) to (479, 479).
  DrawShape(INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX, 7, ShapeKind::Line);
  for (int i = 0; i < ScreenHeight; ++i) plain::Plot(reference_, i, i, 7);
  // A line rising one row over the whole width of int: it crosses to its lower row half
  // way, just left of x = 0, so the screen shows all of it on row 101.
  DrawShape(INT_MIN, 100, INT_MAX, 101, 8, ShapeKind::Line);
  plain::Fill(reference_, 0, 101, ScreenWidth - 1, 101, 8);
  ASSERT_TRUE(test::SameScreen(CurrentScreen(), reference_));
  DrawShape(INT_MIN, INT_MIN, INT_MAX, INT_MIN, 9, ShapeKind::FilledBox);  // wholly above the screen
  DrawShape(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 10, ShapeKind::FilledBox);
  Screen filled = reference_;
  filled.pixels.fill(10);
  EXPECT_TRUE(test::SameScreen(CurrentScreen(), filled));
}

}  // namespace
}  // namespace vk
