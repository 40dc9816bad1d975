// Display services: the graphics mode, text cells and cursor, shapes and image blocks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/display.h"
#include "platform/display/text_readback.h"
#include "platform/screen.h"
#include "platform/stop.h"
#include "test_backend.h"
#include "tests/support/expect_stop.h"

namespace vk {
namespace {

int CountPixels(int colour) {
  int count = 0;
  for (const std::uint8_t pixel : CurrentScreen().pixels) count += pixel == colour;
  return count;
}

// Paints a recognisable pattern: every pixel's colour depends on x and y.
void PaintPattern(int left, int top, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) PlotPixel(left + x, top + y, (x * 3 + y * 5) % 16);
  }
}

class DisplayTest : public test::GraphicsTest {};

TEST_F(DisplayTest, GraphicsModeStartsWithTheStandardPalette) {
  const Palette palette = CurrentScreen().palette;
  EXPECT_EQ(palette[0], (Rgb6{0, 0, 0}));
  EXPECT_EQ(palette[6], (Rgb6{42, 21, 0}));  // brown, not dark yellow
  EXPECT_EQ(palette[7], (Rgb6{42, 42, 42}));
  EXPECT_EQ(palette[9], (Rgb6{21, 21, 63}));
  EXPECT_EQ(palette[14], (Rgb6{63, 63, 21}));
  EXPECT_EQ(palette[15], (Rgb6{63, 63, 63}));
  EXPECT_EQ(CurrentText().colour, 15);
}

TEST_F(DisplayTest, PaletteColourIsRedPlusGreenTimes256PlusBlueTimes65536) {
  SetPaletteColour(2, 63 + 256 * 18 + 65536 * 18);
  EXPECT_EQ(CurrentScreen().palette[2], (Rgb6{63, 18, 18}));
}

TEST_F(DisplayTest, ClearScreenPaintsEverythingAndHomesTheCursor) {
  DrawShape(0, 0, 639, 479, 9, ShapeKind::FilledBox);
  LocateText(30, 80);
  ClearScreen();
  EXPECT_EQ(CountPixels(0), ScreenWidth * ScreenHeight);
  EXPECT_EQ(CurrentText().row, 1);
  EXPECT_EQ(CurrentText().column, 1);
}

TEST_F(DisplayTest, TextReplacesWholeCellsAndMovesTheCursor) {
  DrawShape(480, 0, 639, 15, 9, ShapeKind::FilledBox);
  SetTextColour(14);
  LocateText(1, 61);
  WriteText("ACCT. BAL. ");
  EXPECT_EQ(CurrentText().row, 1);
  EXPECT_EQ(CurrentText().column, 72);
  const Screen& screen = CurrentScreen();
  EXPECT_EQ(CellCharacter(screen, 1, 61), 'A');
  EXPECT_EQ(CellColour(screen, 1, 61), 14);
  EXPECT_EQ(CellCharacter(screen, 1, 66), ' ');  // the blank cleared the colour-9 fill
  EXPECT_EQ(screen.At(8 * 71, 0), 9);            // past the text, the fill stays
  WriteText("X", true);
  EXPECT_EQ(CurrentText().row, 2);
  EXPECT_EQ(CurrentText().column, 1);
}

TEST_F(DisplayTest, WriteNumberAndSpacesWriteTheirWidth) {
  LocateText(1, 72);
  WriteNumber("#####.##", -10.0);
  EXPECT_EQ(CurrentText().column, 80);
  LocateText(12, 1);
  WriteSpaces(79);
  EXPECT_EQ(CurrentText().column, 80);
}

TEST_F(DisplayTest, TextColourAboveFifteenIsRefused) {
  EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [] { SetTextColour(16); }));
}

TEST_F(DisplayTest, BoxOutlineAndFilledBoxCoverTheirPixels) {
  DrawShape(104, 400, 119, 431, 5, ShapeKind::Box);
  EXPECT_EQ(CountPixels(5), 92);
  DrawShape(104, 400, 119, 431, 6, ShapeKind::FilledBox);
  EXPECT_EQ(CountPixels(6), 512);
}

// A filled box at every width a row is stored in a different way (one pixel at a time,
// four, eight, sixteen, the last store of a row overlapping the one before it or not), at
// the screen's left and right edges and cut by them: exactly its pixels change, whatever
// lay under and beside it, and a colour number above 15 gives its low four bits.
TEST_F(DisplayTest, AFilledBoxCoversItsPixelsAndNothingBesideThemAtEveryWidth) {
  constexpr int Top = 200, Height = 3;
  for (int width = 1; width <= 70; ++width) {
    for (const int left : {0, 101, 640 - width, 620}) {
      SCOPED_TRACE(testing::Message() << "width " << width << " left " << left);
      PaintPattern(0, Top - 1, ScreenWidth, Height + 2);
      DrawShape(left + width - 1, Top, left, Top + Height - 1, 0x1B, ShapeKind::FilledBox);
      for (int y = Top - 1; y <= Top + Height; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
          const bool inside = x >= left && x < left + width && y >= Top && y < Top + Height;
          ASSERT_EQ(CurrentScreen().At(x, y), inside ? 0xB : (x * 3 + (y - Top + 1) * 5) % 16)
              << x << "," << y;
        }
      }
    }
  }
}

TEST_F(DisplayTest, LinesIncludeBothEnds) {
  DrawShape(10, 20, 20, 25, 3, ShapeKind::Line);
  EXPECT_EQ(CurrentScreen().At(10, 20), 3);
  EXPECT_EQ(CurrentScreen().At(20, 25), 3);
  EXPECT_EQ(CountPixels(3), 11);
  DrawShape(300, 5, 300, 1, 4, ShapeKind::Line);  // drawn upwards
  EXPECT_EQ(CountPixels(4), 5);
}

TEST_F(DisplayTest, GetThenPutGivesThePictureBackAnywhere) {
  // An odd width leaves unused bits in the last byte of each plane row.
  constexpr int Width = 13, Height = 7;
  PaintPattern(30, 40, Width, Height);
  ImageStore store(std::vector<Word>(ImageBlockWords(Width, Height) + 3, 0xFFFF));
  GetImage(30 + Width - 1, 40 + Height - 1, 30, 40, store, 3);  // corners in either order
  EXPECT_EQ(store[3], Width);
  EXPECT_EQ(store[4], Height);
  EXPECT_EQ((store[5] >> 8) & 0x07, 0);  // bits past the width are written as 0
  PutImage(200, 300, store, 3, PutAction::Replace);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      ASSERT_EQ(CurrentScreen().At(200 + x, 300 + y), (x * 3 + y * 5) % 16) << x << "," << y;
    }
  }
  EXPECT_EQ(CurrentScreen().At(200 + Width, 300), 0);  // nothing past the width
}

TEST_F(DisplayTest, BlockLayoutIsPlanarRowsWithTheLeftmostPixelInBitSeven) {
  PlotPixel(0, 0, 0b1010);  // planes 1 and 3
  PlotPixel(9, 0, 0b0001);  // plane 0, second byte, bit 6
  ImageStore store(ImageBlockWords(16, 1));
  GetImage(0, 0, 15, 0, store, 0);
  const std::vector<Word> expected = {16, 1, 0x4000, 0x0080, 0x0000, 0x0080};
  EXPECT_EQ(std::vector<Word>(store.begin(), store.end()), expected);
}

TEST_F(DisplayTest, OrPutCombinesColourBits) {
  DrawShape(0, 0, 7, 0, 6, ShapeKind::Line);
  ImageStore store(ImageBlockWords(8, 1));
  PlotPixel(100, 100, 8);
  PlotPixel(101, 100, 1);
  GetImage(100, 100, 107, 100, store, 0);
  PutImage(0, 0, store, 0, PutAction::Or);
  EXPECT_EQ(CurrentScreen().At(0, 0), 14);
  EXPECT_EQ(CurrentScreen().At(1, 0), 7);
  EXPECT_EQ(CurrentScreen().At(2, 0), 6);  // colour 0 in the image leaves the screen
}

// A block put once and put again after its store was written anew shows the new
// picture, at widths below, at and past sixteen pixels, by Replace and by Or; Or keeps
// the screen's bits under the block and touches nothing beside it.
TEST_F(DisplayTest, APutShowsTheStoreAsItIsNowAtEveryWidth) {
  for (const int width : {1, 7, 8, 15, 16, 17, 39, 40, 64}) {
    SCOPED_TRACE(width);
    constexpr int Height = 3;
    ImageStore store(ImageBlockWords(width, Height));
    for (const int shift : {0, 5}) {
      for (int y = 0; y < Height; ++y)
        for (int x = 0; x < width; ++x) PlotPixel(x, 400 + y, (x * 3 + y * 5 + shift) % 16);
      GetImage(0, 400, width - 1, 400 + Height - 1, store, 0);
      DrawShape(100, 100, 100 + width + 1, 100 + Height - 1, 0, ShapeKind::FilledBox);
      PutImage(100, 100, store, 0, PutAction::Replace);
      DrawShape(300, 100, 300 + width + 1, 100 + Height - 1, 0b0100, ShapeKind::FilledBox);
      PutImage(300, 100, store, 0, PutAction::Or);
      for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < width; ++x) {
          const int colour = (x * 3 + y * 5 + shift) % 16;
          ASSERT_EQ(CurrentScreen().At(100 + x, 100 + y), colour) << x << "," << y << " shift " << shift;
          ASSERT_EQ(CurrentScreen().At(300 + x, 100 + y), colour | 0b0100)
              << x << "," << y << " shift " << shift;
        }
        ASSERT_EQ(CurrentScreen().At(100 + width, 100 + y), 0);
        ASSERT_EQ(CurrentScreen().At(300 + width, 100 + y), 0b0100);
      }
    }
  }
}

// A block put once shows its new words at the next put after any change of them through
// its store, however much of the store the change covers.
TEST_F(DisplayTest, APutAfterTheStoreIsWrittenShowsTheNewWords) {
  // A block of 8 x 1 pixels in its first four words, the first plane set: colour 1; and
  // the same block with the third plane set instead: colour 4.
  const std::vector<Word> before = {8, 1, 0x00FF, 0x0000, 0, 0, 0, 0};
  const std::vector<Word> after = {8, 1, 0x0000, 0x00FF, 0, 0, 0, 0};
  struct Case {
    const char* name;
    void (*write)(ImageStore& store, const std::vector<Word>& words);
  };
  const Case cases[] = {
      {"the whole store", [](ImageStore& store, const std::vector<Word>& words) { store.Write(0, words); }},
      {"the row's words",
       [](ImageStore& store, const std::vector<Word>& words) {
         store.Write(2, std::span(words).subspan(2, 2));
       }},
      {"the row's words one at a time, from the last",
       [](ImageStore& store, const std::vector<Word>& words) {
         store.Write(3, std::span(words).subspan(3, 1));
         store.Write(2, std::span(words).subspan(2, 1));
       }},
      {"a change handed the row",
       [](ImageStore& store, const std::vector<Word>& words) {
         store.Change(2, 2, [&](std::span<Word> row) { std::copy_n(words.begin() + 2, 2, row.begin()); });
       }},
      {"a copy of another store",
       [](ImageStore& store, const std::vector<Word>& words) { store = ImageStore(words); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetPlatformState();
    ImageStore store(before);
    PutImage(0, 0, store, 0, PutAction::Replace);
    ASSERT_EQ(CurrentScreen().At(0, 0), 1);
    c.write(store, after);
    PutImage(0, 0, store, 0, PutAction::Replace);
    EXPECT_EQ(CurrentScreen().At(0, 0), 4);
    EXPECT_EQ(CurrentScreen().At(7, 0), 4);
  }
}

// Stores made and freed one after the other, most often at one address, each show their
// own block, and a store moved or copied shows the block it holds.
TEST_F(DisplayTest, EveryStoreShowsItsOwnBlockWhereverItWasMade) {
  for (int colour = 1; colour < 16; ++colour) {
    const auto plane = [&](int p) { return static_cast<Word>((colour >> p) & 1 ? 0xFF : 0); };
    const ImageStore store(std::vector<Word>{8, 1, static_cast<Word>(plane(0) | plane(1) << 8),
                                             static_cast<Word>(plane(2) | plane(3) << 8)});
    PutImage(0, 0, store, 0, PutAction::Replace);
    ASSERT_EQ(CurrentScreen().At(0, 0), colour);
    ASSERT_EQ(CurrentScreen().At(7, 0), colour);
  }
  ImageStore first(std::vector<Word>{8, 1, 0x00FF, 0x0000});   // colour 1
  ImageStore second(std::vector<Word>{8, 1, 0x0000, 0x00FF});  // colour 4
  PutImage(0, 0, first, 0, PutAction::Replace);
  PutImage(8, 0, second, 0, PutAction::Replace);
  const ImageStore moved = std::move(first);
  PutImage(0, 0, moved, 0, PutAction::Replace);
  EXPECT_EQ(CurrentScreen().At(0, 0), 1);
  first = second;
  PutImage(0, 0, first, 0, PutAction::Replace);
  EXPECT_EQ(CurrentScreen().At(0, 0), 4);
  second.Write(2, std::vector<Word>{0x00FF, 0x00FF});  // colour 5
  PutImage(0, 0, first, 0, PutAction::Replace);
  PutImage(8, 0, second, 0, PutAction::Replace);
  EXPECT_EQ(CurrentScreen().At(0, 0), 4);
  EXPECT_EQ(CurrentScreen().At(8, 0), 5);
}

// Far more blocks than are kept decoded, put by turns and again in the reverse order,
// with some written anew between the rounds: every put shows its own block as its store
// holds it now, however the blocks share, take turns in and give up their places.
TEST_F(DisplayTest, ManyBlocksPutByTurnsEachShowTheirOwnPixels) {
  constexpr int Blocks = 3000;
  constexpr std::size_t BlockWords = 4;  // 8 x 1 pixels: the header and a byte per plane
  // Pixel x of a block shows bits 4x to 4x + 3 of its code, so no two blocks look alike.
  const auto code = [](int block, int round) {
    return static_cast<std::uint32_t>(block * 2654435761u + round);
  };
  ImageStore store(Blocks * BlockWords);
  const auto write = [&](int block, std::uint32_t pixels) {
    std::array<int, 4> planes{};
    for (int x = 0; x < 8; ++x)
      for (int plane = 0; plane < 4; ++plane)
        if ((pixels >> (4 * x + plane)) & 1) planes[plane] |= 0x80 >> x;
    store.Write(block * BlockWords,
                std::array<Word, BlockWords>{8, 1, static_cast<Word>(planes[0] | planes[1] << 8),
                                             static_cast<Word>(planes[2] | planes[3] << 8)});
  };
  const auto expectShown = [&](int block, std::uint32_t pixels) {
    PutImage(0, 0, store, block * BlockWords, PutAction::Replace);
    for (int x = 0; x < 8; ++x)
      ASSERT_EQ(CurrentScreen().At(x, 0), (pixels >> (4 * x)) & 15) << "block " << block << " pixel " << x;
  };
  for (int b = 0; b < Blocks; ++b) write(b, code(b, 0));
  for (int b = 1; b < Blocks; ++b) {
    expectShown(b, code(b, 0));
    expectShown(b - 1, code(b - 1, 0));
  }
  for (int b = 0; b < Blocks; b += 7) write(b, code(b, 1));
  for (int b = Blocks - 1; b >= 0; --b) expectShown(b, code(b, b % 7 == 0 ? 1 : 0));
}

TEST_F(DisplayTest, PutMustLieWhollyOnTheScreen) {
  ImageStore digit(ImageBlockWords(16, 32));
  GetImage(0, 0, 15, 31, digit, 0);
  PutImage(620, 448, digit, 0, PutAction::Replace);
  EXPECT_TRUE(
      test::StopsWith(IllegalFunctionCall, [&] { PutImage(630, 448, digit, 0, PutAction::Replace); }));
  EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { PutImage(0, 449, digit, 0, PutAction::Replace); }));
  EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { PutImage(-1, 0, digit, 0, PutAction::Replace); }));
}

// A damaged header must stop the program rather than read or write past the store.
TEST_F(DisplayTest, BlocksMustFitTheirStore) {
  ImageStore store(ImageBlockWords(16, 32));
  store.Write(0, std::vector<Word>{16, 33});  // one row more than the store holds
  EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { PutImage(0, 0, store, 0, PutAction::Replace); }));
  store.Write(1, std::vector<Word>{32});
  EXPECT_TRUE(test::StopsWith(IllegalFunctionCall,
                              [&] { PutImage(0, 0, store, store.Size() - 1, PutAction::Replace); }));
  EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { GetImage(0, 0, 16, 31, store, 0); }));
  EXPECT_TRUE(test::StopsWith(IllegalFunctionCall, [&] { GetImage(630, 0, 640, 10, store, 0); }));
}

TEST_F(DisplayTest, TextBeforeTheGraphicsModeGoesToTheTextScreenLog) {
  ResetPlatformState();
  WriteText("FILE MISSING FROM RUN TIME DIRECTORY :   KENOPAY.DTB", true);
  WriteText("", true);
  WriteText("MOUSE NOT PRESENT");
  EXPECT_EQ(CellCharacter(CurrentScreen(), 1, 1), 'F');
  EXPECT_EQ(CellColour(CurrentScreen(), 1, 1), 7);  // light grey on the text screen
  SetGraphicsMode();                                // the unfinished line is finished
  const std::vector<std::string> expected = {"FILE MISSING FROM RUN TIME DIRECTORY :   KENOPAY.DTB", "",
                                             "MOUSE NOT PRESENT"};
  EXPECT_EQ(backend.textLines, expected);
}

}  // namespace
}  // namespace vk
