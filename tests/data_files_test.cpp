// The data files in data/: what the builder writes now, their headers, picture sizes and cell positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/null_backend.h"
#include "platform/png/png_file.h"
#include "platform/screen.h"
#include "screens/game_screen.h"
#include "state/layout.h"
#include "tests/support/asset_reader.h"
#include "tests/support/installed_backend.h"
#include "tests/support/process.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

struct DataFileSize {
  const char* name;
  std::size_t dataBytes;  // 0 where the picture's size is the builder's choice
};

constexpr std::array<DataFileSize, 10> DataFiles{{
    {"KENOBANR.DTB", 0},
    {"KENOHITS.DTB", 640},
    {"KENOMSG1.DTB", 4356},
    {"KENOMSG2.DTB", 4356},
    {"KENONUMB.DTB", 2600},
    {"KENOPAY.DTB", 242},
    {"KENOSTSW.DTB", 0},
    {"KENOSWCH.DTB", 0},
    {"KENOBOTM.DTB", 0},
    {"KENOMN.DTB", 64288},
}};

fs::path CommittedData() {
  return fs::path(VK_SOURCE_DIR) / "data";
}

std::vector<std::uint8_t> Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The data portion as the store receives it: 16-bit words, low byte first.
std::vector<Word> DataWords(const char* name) {
  return test::AssetWords(CommittedData() / name);
}

// Where two byte strings first differ, or nothing when they are equal.
std::optional<std::size_t> FirstDifference(const std::vector<std::uint8_t>& a,
                                           const std::vector<std::uint8_t>& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) return i;
  }
  if (a.size() != b.size()) return std::min(a.size(), b.size());
  return std::nullopt;
}

TEST(DataFilesTest, CommittedFilesAreWhatTheBuilderWritesNow) {
  const test::ScratchDirectory output;
  std::string command = "\"";
  command.append(VK_BUILDER_EXE).append("\" \"").append(output.Path().string()).append("\"");
  ASSERT_EQ(test::ExitStatusOf(command), 0) << command;

  std::set<std::string> expected, written;
  for (const DataFileSize& file : DataFiles) expected.insert(file.name);
  for (const auto& entry : fs::directory_iterator(output.Path()))
    written.insert(entry.path().filename().string());
  EXPECT_EQ(written, expected);
  for (const DataFileSize& file : DataFiles) {
    const std::vector<std::uint8_t> committed = Contents(CommittedData() / file.name);
    const std::vector<std::uint8_t> built = Contents(output.Path() / file.name);
    if (const std::optional<std::size_t> at = FirstDifference(committed, built)) {
      ADD_FAILURE() << file.name << " differs from a fresh build first at byte " << *at << " (data/ holds "
                    << committed.size() << " bytes, the build " << built.size()
                    << "); run `make data` and commit it";
    }
  }
}

// The desktop icons: what the builder draws now, at every size, and the large ones the
// 64-pixel icon with each pixel made a square of 2 x 2 or 4 x 4: sharp, never blurred.
TEST(DataFilesTest, TheIconsAreWhatTheBuilderDrawsNowAndArePixelDoubled) {
  const test::ScratchDirectory output;
  const fs::path icons = output.Path() / "icons";  // made by the builder
  std::string command = "\"";
  command.append(VK_BUILDER_EXE).append("\" \"").append((output.Path() / "data").string());
  command.append("\" \"").append((output.Path() / "preview.png").string()).append("\" \"");
  command.append(icons.string()).append("\"");
  ASSERT_EQ(test::ExitStatusOf(command), 0) << command;
  const fs::path committed = fs::path(VK_SOURCE_DIR) / "platform" / "desktop" / "icons";
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string name = "vask-keno-" + std::to_string(size) + ".png";
    SCOPED_TRACE(name);
    EXPECT_TRUE(Contents(committed / name) == Contents(icons / name)) << "run `make data` and commit it";
    const std::optional<IndexedImage> icon = ReadIndexedPng((committed / name).string());
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->width, size);
    EXPECT_EQ(icon->height, size);
  }
  const std::optional<IndexedImage> base = ReadIndexedPng((committed / "vask-keno-64.png").string());
  ASSERT_TRUE(base.has_value());
  for (const int factor : {2, 4}) {
    const std::optional<IndexedImage> large =
        ReadIndexedPng((committed / ("vask-keno-" + std::to_string(64 * factor) + ".png")).string());
    ASSERT_TRUE(large.has_value());
    int differing = 0;
    for (int y = 0; y < large->height; ++y) {
      for (int x = 0; x < large->width; ++x) {
        differing += large->indices[static_cast<std::size_t>(y * large->width + x)] !=
                     base->indices[static_cast<std::size_t>((y / factor) * 64 + x / factor)];
      }
    }
    EXPECT_EQ(differing, 0) << "the " << 64 * factor << " px icon";
    EXPECT_EQ(large->palette, base->palette);
  }
}

TEST(DataFilesTest, EveryFileHasTheMarkerAndALengthEqualToItsData) {
  for (const DataFileSize& expected : DataFiles) {
    const std::optional<test::AssetFileContents> file = test::ReadAssetFile(CommittedData() / expected.name);
    ASSERT_TRUE(file) << expected.name << " is missing or shorter than a header";
    EXPECT_EQ(file->marker, 0xFD) << expected.name;
    EXPECT_EQ(file->length, file->data.size()) << expected.name;
    if (expected.dataBytes != 0) {
      EXPECT_EQ(file->length, expected.dataBytes) << expected.name;
    }
  }
}

struct PictureLimit {
  const char* name;
  std::size_t storeWords;  // room in the store the file is loaded into
  int x, y;                // where the game puts it
  int maxWidth, maxHeight;
  int exactWidth, exactHeight;  // 0: any size within the limits
};

// The switch panel must stay above the bottom panel at y 400; the banner inside the
// rows the sign-in screen keeps (y 0 to 55).
constexpr std::array<PictureLimit, 6> SinglePictures{{
    {"KENOBANR.DTB", 5764, 140, 0, 500, 56, 0, 0},
    {"KENOMSG1.DTB", 2178, 104, 0, 272, 32, 272, 32},
    {"KENOMSG2.DTB", 2178, 104, 0, 272, 32, 272, 32},
    {"KENOSTSW.DTB", 866, 16, 416, 624, 64, 0, 0},
    {"KENOSWCH.DTB", 32144, 480, 32, 160, 368, 0, 0},
    {"KENOBOTM.DTB", 32144, 0, 400, 640, 80, 0, 0},
}};

TEST(DataFilesTest, EachPictureFitsItsStoreAndItsPlaceOnTheScreen) {
  for (const PictureLimit& limit : SinglePictures) {
    const std::vector<Word> words = DataWords(limit.name);
    ASSERT_GE(words.size(), 2U) << limit.name;
    const int width = words[0], height = words[1];
    EXPECT_LE(words.size(), limit.storeWords) << limit.name;
    EXPECT_EQ(words.size(), ImageBlockWords(width, height))
        << limit.name << " holds other than exactly one image block";
    EXPECT_LE(width, limit.maxWidth) << limit.name;
    EXPECT_LE(height, limit.maxHeight) << limit.name;
    EXPECT_LE(limit.x + width, ScreenWidth) << limit.name;
    EXPECT_LE(limit.y + height, ScreenHeight) << limit.name;
    if (limit.exactWidth != 0) {
      EXPECT_EQ(width, limit.exactWidth) << limit.name;
      EXPECT_EQ(height, limit.exactHeight) << limit.name;
    }
  }
}

struct CoveredArea {
  const char* name;
  int x, y;            // where the game puts the picture
  int x1, y1, x2, y2;  // the area it must cover, corners included
};

// The statistics screen's reset area and the switches' click bands must lie on their
// pictures, so every click that counts lands on a switch that can be seen.
constexpr std::array<CoveredArea, 2> CoveredAreas{{
    {"KENOSTSW.DTB", 16, 416, 21, 421, 60, 452},
    {"KENOSWCH.DTB", 480, 32, 485, 37, 547, 376},
}};

TEST(DataFilesTest, SwitchPicturesCoverTheirClickAreas) {
  for (const CoveredArea& area : CoveredAreas) {
    const std::vector<Word> words = DataWords(area.name);
    ASSERT_GE(words.size(), 2U) << area.name;
    EXPECT_LE(area.x, area.x1) << area.name;
    EXPECT_LE(area.y, area.y1) << area.name;
    EXPECT_GE(area.x + words[0] - 1, area.x2) << area.name;
    EXPECT_GE(area.y + words[1] - 1, area.y2) << area.name;
  }
}

// Puts the picture of `name` with Replace at (x, y) on a screen painted colour 15, so a
// picture that falls short of an area leaves 15 there.
void PutOnWhite(const char* name, int x, int y) {
  ResetPlatformState();
  DrawShape(0, 0, ScreenWidth - 1, ScreenHeight - 1, 15, ShapeKind::FilledBox);
  const ImageStore words(DataWords(name));
  PutImage(x, y, words, 0, PutAction::Replace);
}

// Colours found in a rectangle of the screen, corners included.
std::set<int> ColoursIn(int x1, int y1, int x2, int y2) {
  std::set<int> colours;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) colours.insert(CurrentScreen().At(x, y));
  }
  return colours;
}

// The ball bar is cleared to colour 0 between games, so the bottom panel must be 0 under it.
TEST(DataFilesTest, BottomPanelIsBackgroundUnderTheBallBar) {
  PutOnWhite("KENOBOTM.DTB", 0, 400);
  EXPECT_EQ(ColoursIn(140, 400, 476, 439), std::set<int>{0});
}

// The win amount's digits are put over columns 192 to 271 of message image 2 (x 296 to
// 375), from the right, up to five of them; what they leave must be one plain colour.
TEST(DataFilesTest, WinMessageLeavesThePlacesOfTheWinDigitsPlain) {
  PutOnWhite("KENOMSG2.DTB", 104, 0);
  EXPECT_EQ(ColoursIn(296, 0, 375, 31).size(), 1U);
}

struct ImageSet {
  const char* name;
  int count;
  std::size_t slotWords;
  int width, height;
};

constexpr std::array<ImageSet, 2> ImageSets{{
    {"KENONUMB.DTB", 10, 130, 16, 32},
    {"KENOMN.DTB", 82, 392, 39, 39},
}};

TEST(DataFilesTest, DigitAndCellImagesFillTheirSlotsBackToBack) {
  for (const ImageSet& set : ImageSets) {
    const std::vector<Word> words = DataWords(set.name);
    ASSERT_EQ(words.size(), set.slotWords * static_cast<std::size_t>(set.count)) << set.name;
    ASSERT_LE(ImageBlockWords(set.width, set.height), set.slotWords) << set.name;
    for (int image = 0; image < set.count; ++image) {
      const std::size_t start = set.slotWords * static_cast<std::size_t>(image);
      EXPECT_EQ(words[start], set.width) << set.name << " image " << image;
      EXPECT_EQ(words[start + 1], set.height) << set.name << " image " << image;
    }
  }
}

struct BoardCell {
  int drawn, picked, x, y;
};

std::vector<BoardCell> BoardCells() {
  const std::vector<Word> words = DataWords("KENOHITS.DTB");
  std::vector<BoardCell> cells;
  for (std::size_t i = 0; i + 3 < words.size(); i += 4) {
    cells.push_back({static_cast<std::int16_t>(words[i]), static_cast<std::int16_t>(words[i + 1]),
                     static_cast<std::int16_t>(words[i + 2]), static_cast<std::int16_t>(words[i + 3])});
  }
  return cells;
}

TEST(DataFilesTest, BoardFileHoldsAnEmptyBoardWithEachImageInsideItsCell) {
  const std::vector<BoardCell> cells = BoardCells();
  ASSERT_EQ(cells.size(), 80U);
  const std::vector<Word> images = DataWords("KENOMN.DTB");
  ASSERT_GE(images.size(), 2U);
  const int width = images[0], height = images[1];
  for (int number = 1; number <= 80; ++number) {
    const BoardCell& cell = cells[static_cast<std::size_t>(number - 1)];
    const layout::Rect bounds = layout::ClickCell(number);
    EXPECT_EQ(cell.drawn, 0) << "number " << number;
    EXPECT_EQ(cell.picked, 0) << "number " << number;
    EXPECT_GE(cell.x, bounds.x1) << "number " << number;
    EXPECT_GE(cell.y, bounds.y1) << "number " << number;
    EXPECT_LE(cell.x + width - 1, bounds.x2) << "number " << number;
    EXPECT_LE(cell.y + height - 1, bounds.y2) << "number " << number;
  }
}

// A pixel of the board frame and the colour it has: grid lines 7 (at the ends of a
// line, in the middle of the board and where lines cross), the divider's edges 8.
struct FramePixel {
  int x, y, colour;
};
constexpr FramePixel FramePixels[] = {
    {48, 39, 7},  {48, 200, 8}, {368, 380, 7}, {7, 80, 7},    {408, 340, 7},
    {208, 80, 7}, {88, 120, 7}, {6, 200, 8},   {408, 220, 8}, {200, 210, 7},
};

// The game's own frame, then every image of every number put at its cell as the game
// puts them: no grid line, frame or divider pixel may change.
TEST(DataFilesTest, PuttingEveryCellImageLeavesTheGridLinesWhole) {
  NullBackend backend;
  const test::InstalledBackend installed(backend);
  SetGraphicsMode();
  DrawBoardFrame();
  const Screen grid = CurrentScreen();
  for (const FramePixel& pixel : FramePixels) {
    ASSERT_EQ(grid.At(pixel.x, pixel.y), pixel.colour) << "the frame at " << pixel.x << "," << pixel.y;
  }
  const std::vector<BoardCell> cells = BoardCells();
  ASSERT_EQ(cells.size(), 80U);
  const ImageStore images(DataWords("KENOMN.DTB"));
  ASSERT_EQ(images.Size(), 82U * 392U);
  for (int number = 1; number <= 80; ++number) {
    const BoardCell& cell = cells[static_cast<std::size_t>(number - 1)];
    for (const int image : {number, 0, 81}) {
      PutImage(cell.x, cell.y, images, 392U * static_cast<std::size_t>(image), PutAction::Replace);
    }
  }
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      if (grid.At(x, y) != 0) {
        ASSERT_EQ(CurrentScreen().At(x, y), grid.At(x, y)) << "grid pixel at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace vk
