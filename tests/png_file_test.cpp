// Paletted PNG files: the round trip, 8-bit palette levels, and damaged, foreign and unwritable files.
#include "platform/png/png_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/expect_stop.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

// A 2 x 1 picture of 8 bits a pixel, indices 1 and 15, and a 16-colour palette whose
// entry i is (16i, 255 - 16i, i): a file of another writer than ours.
const std::vector<std::uint8_t> EightBitPaletted = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xC3, 0xFC, 0x8F,
    0xB8, 0x00, 0x00, 0x00, 0x30, 0x50, 0x4C, 0x54, 0x45, 0x00, 0xFF, 0x00, 0x10, 0xEF, 0x01, 0x20,
    0xDF, 0x02, 0x30, 0xCF, 0x03, 0x40, 0xBF, 0x04, 0x50, 0xAF, 0x05, 0x60, 0x9F, 0x06, 0x70, 0x8F,
    0x07, 0x80, 0x7F, 0x08, 0x90, 0x6F, 0x09, 0xA0, 0x5F, 0x0A, 0xB0, 0x4F, 0x0B, 0xC0, 0x3F, 0x0C,
    0xD0, 0x2F, 0x0D, 0xE0, 0x1F, 0x0E, 0xF0, 0x0F, 0x0F, 0xFB, 0x7A, 0xEB, 0xFE, 0x00, 0x00, 0x00,
    0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0xE4, 0x07, 0x00, 0x00, 0x14, 0x00, 0x11,
    0xDD, 0x2F, 0x61, 0xAB, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The same two pixels as grey levels: a valid PNG, but not a paletted one.
const std::vector<std::uint8_t> EightBitGrey = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0xD1, 0x49, 0x20, 0x56, 0x00,
    0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0xE4, 0x07, 0x00, 0x00, 0x14, 0x00,
    0x11, 0xDD, 0x2F, 0x61, 0xAB, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::size_t count) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(count));
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An odd width, so that the last byte of each packed row holds one pixel; every colour
// number and distinct palette levels, so that swapped halves or channels show.
IndexedImage Pattern() {
  IndexedImage image;
  image.width = 7;
  image.height = 3;
  for (int i = 0; i < image.width * image.height; ++i)
    image.indices.push_back(static_cast<std::uint8_t>(i % 16));
  for (int i = 0; i < ColourCount; ++i) {
    image.palette[i] = Rgb8{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(100 + i),
                            static_cast<std::uint8_t>(255 - i)};
  }
  return image;
}

class PngFileTest : public ::testing::Test {
 protected:
  test::ScratchDirectory scratch;
};

TEST_F(PngFileTest, WrittenPicturesReadBackIndexForIndexWithTheirPalette) {
  const IndexedImage image = Pattern();
  WriteIndexedPng((scratch / "p.png").string(), image);
  const std::optional<IndexedImage> back = ReadIndexedPng((scratch / "p.png").string());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 7);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->indices, image.indices);
  EXPECT_EQ(back->palette, image.palette);
}

// The screen's 6-bit levels become 8-bit levels to the nearest: 63 is 255, 21 is 85, 1 is 4.
TEST_F(PngFileTest, TheScreensPaletteIsWrittenAsEightBitLevels) {
  Screen screen;
  screen.palette[3] = Rgb6{63, 21, 1};
  screen.pixels[5] = 3;
  const IndexedImage image = ScreenImage(screen);
  EXPECT_EQ(image.palette[3], (Rgb8{255, 85, 4}));
  EXPECT_EQ(image.palette[6], (Rgb8{170, 85, 0}));  // the standard brown
  EXPECT_EQ(image.indices[5], 3);
}

TEST_F(PngFileTest, AnotherWritersEightBitPalettedFileIsRead) {
  WriteBytes(scratch / "eight.png", EightBitPaletted, EightBitPaletted.size());
  const std::optional<IndexedImage> image = ReadIndexedPng((scratch / "eight.png").string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->indices, (std::vector<std::uint8_t>{1, 15}));
  EXPECT_EQ(image->palette[1], (Rgb8{16, 239, 1}));
  EXPECT_EQ(image->palette[15], (Rgb8{240, 15, 15}));
}

// Each of these ends in libpng's error path, which must come back as "no picture".
TEST_F(PngFileTest, DamagedForeignAndMissingFilesGiveNoPicture) {
  WriteIndexedPng((scratch / "whole.png").string(), Pattern());
  const std::vector<std::uint8_t> whole = ReadBytes(scratch / "whole.png");
  ASSERT_GT(whole.size(), 60U);
  WriteBytes(scratch / "cut.png", whole, whole.size() - 20);  // the image data ends early
  WriteBytes(scratch / "header.png", whole, 20);              // not even a whole header
  std::vector<std::uint8_t> flipped = whole;
  flipped[30] ^= 0xFF;  // the header's checksum no longer matches
  WriteBytes(scratch / "flipped.png", flipped, flipped.size());
  WriteBytes(scratch / "grey.png", EightBitGrey, EightBitGrey.size());
  std::ofstream(scratch / "text.png") << "not a picture at all";
  for (const char* name : {"cut.png", "header.png", "flipped.png", "grey.png", "text.png", "missing.png"}) {
    EXPECT_FALSE(ReadIndexedPng((scratch / name).string())) << name;
  }
}

TEST_F(PngFileTest, WritingWhereNoFileCanBeOrOnAFullDeviceStops) {
  EXPECT_TRUE(test::StopsWith("Path/File access error", [&] {
    WriteIndexedPng((scratch / "no-such-directory" / "p.png").string(), Pattern());
  }));
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  EXPECT_TRUE(test::StopsWith("Device I/O error", [] { WriteIndexedPng("/dev/full", Pattern()); }));
}

}  // namespace
}  // namespace vk
