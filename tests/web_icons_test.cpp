// The browser version's icons: what the builder writes now, at their sizes, crisp.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/png/png_file.h"
#include "tests/support/process.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

struct IconCase {
  const char* name;
  int size;
  // The cell's white top-left corner, where the board's blue gives way to it.
  int cellCorner;
};

// The cell is 39 screen pixels scaled by a whole number and centred; the maskable icon's
// lies inside the middle 80 % circle of its 512 pixels.
constexpr std::array<IconCase, 5> Icons{{
    {"favicon.png", 48, 4},
    {"apple-touch-icon.png", 180, 12},
    {"icon-192.png", 192, 18},
    {"icon-512.png", 512, 22},
    {"icon-maskable-512.png", 512, 119},
}};

std::vector<char> Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Rgb8 ColourAt(const IndexedImage& image, int x, int y) {
  return image.palette[image.indices[static_cast<std::size_t>(y) * image.width + x]];
}

TEST(WebIconsTest, CommittedIconsAreWhatTheBuilderWritesNow) {
  const test::ScratchDirectory output;
  const fs::path data = output.Path() / "data", web = output.Path() / "web";
  fs::create_directories(web);
  std::string command = "\"";
  command.append(VK_BUILDER_EXE).append("\" \"").append(data.string()).append("\" \"");
  command.append((output.Path() / "preview.png").string()).append("\" \"");
  command.append((output.Path() / "icon.png").string()).append("\" \"").append(web.string()).append("\"");
  ASSERT_EQ(test::ExitStatusOf(command), 0) << command;
  for (const IconCase& icon : Icons) {
    const fs::path committed = fs::path(VK_SOURCE_DIR) / "platform/web" / icon.name;
    EXPECT_TRUE(Contents(committed) == Contents(web / icon.name))
        << icon.name << " differs from a fresh build; run `make data` and commit it";
  }
}

TEST(WebIconsTest, EachIconHasItsSizeAndTheCellCentredOnTheBoardsBlue) {
  const Rgb8 blue{0, 109, 255}, white{255, 255, 255};
  for (const IconCase& icon : Icons) {
    const std::optional<IndexedImage> image =
        ReadIndexedPng((fs::path(VK_SOURCE_DIR) / "platform/web" / icon.name).string());
    ASSERT_TRUE(image) << icon.name;
    EXPECT_EQ(image->width, icon.size) << icon.name;
    EXPECT_EQ(image->height, icon.size) << icon.name;
    EXPECT_EQ(ColourAt(*image, 0, 0), blue) << icon.name;
    EXPECT_EQ(ColourAt(*image, icon.size - 1, icon.size - 1), blue) << icon.name;
    EXPECT_EQ(ColourAt(*image, icon.cellCorner - 1, icon.cellCorner - 1), blue) << icon.name;
    EXPECT_EQ(ColourAt(*image, icon.cellCorner, icon.cellCorner), white) << icon.name;
  }
}

}  // namespace
}  // namespace vk
