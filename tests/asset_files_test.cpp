// Loading data files into stores: good files, foreign header fields, long, short, damaged and missing files.
#include "screens/asset_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/files/files.h"
#include "platform/stop.h"
#include "state/program_state.h"
#include "test_backend.h"
#include "tests/support/expect_stop.h"
#include "tests/support/file_faults.h"
#include "tests/support/named_pipe.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

class AssetFilesTest : public test::ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    frame.pathPrefix = directory.string() + "/";
  }

  // Writes an asset file: marker, segment, offset, the stated length, then `data`.
  void WriteAsset(const char* name, std::vector<std::uint8_t> data, int statedLength,
                  std::uint8_t marker = 0xFD, std::uint16_t segment = 0, std::uint16_t offset = 0) {
    std::vector<std::uint8_t> bytes = {marker,
                                       static_cast<std::uint8_t>(segment & 0xFF),
                                       static_cast<std::uint8_t>(segment >> 8),
                                       static_cast<std::uint8_t>(offset & 0xFF),
                                       static_cast<std::uint8_t>(offset >> 8),
                                       static_cast<std::uint8_t>(statedLength & 0xFF),
                                       static_cast<std::uint8_t>(statedLength >> 8)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    std::ofstream(directory / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Whether loading `name` stops with `message`.
  static ::testing::AssertionResult LoadStops(std::string_view message, const char* name,
                                              std::span<Word> store, std::size_t element) {
    return test::StopsWith(message, [&] { LoadAsset(name, store, element); });
  }

  test::ScratchDirectory scratch;
  const fs::path directory = scratch.Path();
  std::array<Word, 8> store{};
};

TEST_F(AssetFilesTest, DataGoesIntoTheStoreLowByteFirstFromTheElementGiven) {
  WriteAsset("A.DTB", {0x01, 0x02, 0x03, 0x04, 0x05}, 5);
  LoadAsset("A.DTB", store, 2);
  EXPECT_EQ(store, (std::array<Word, 8>{0, 0, 0x0201, 0x0403, 0x0005, 0, 0, 0}));
}

TEST_F(AssetFilesTest, SegmentAndOffsetFieldsDoNotMatter) {
  WriteAsset("PLAIN.DTB", {9, 8, 7, 6}, 4);
  WriteAsset("FOREIGN.DTB", {9, 8, 7, 6}, 4, 0xFD, 0xB800, 0x1234);
  std::array<Word, 8> other{};
  LoadAsset("PLAIN.DTB", store, 0);
  LoadAsset("FOREIGN.DTB", other, 0);
  EXPECT_EQ(store, other);
}

TEST_F(AssetFilesTest, BytesBehindTheDataAreIgnored) {
  WriteAsset("LONG.DTB", {1, 2, 3, 4, 5, 6}, 2);
  LoadAsset("LONG.DTB", store, 0);
  EXPECT_EQ(store, (std::array<Word, 8>{0x0201, 0, 0, 0, 0, 0, 0, 0}));
}

// A file shorter than its header says, by any number of bytes down to one, is damaged;
// what it holds is in the store all the same.
TEST_F(AssetFilesTest, AShortFileStopsWithBadFileModeAndKeepsWhatWasRead) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> data;
    int statedLength;
    std::array<Word, 8> kept;
  };
  const Case cases[] = {
      {"three bytes short", {1, 2, 3}, 6, {0x0201, 0x0003}},
      {"one byte short", {1, 2, 3, 4, 5}, 6, {0x0201, 0x0403, 0x0005}},
      {"one byte short of an odd length", {1, 2, 3, 4}, 5, {0x0201, 0x0403}},
      {"one byte stated, none there", {}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store = {};
    WriteAsset("SHORT.DTB", c.data, c.statedLength);
    EXPECT_TRUE(LoadStops(BadFileMode, "SHORT.DTB", store, 0));
    EXPECT_EQ(store, c.kept);
  }
}

TEST_F(AssetFilesTest, AWrongMarkerOrAShortHeaderStopsAndLoadsNothing) {
  WriteAsset("MARK.DTB", {1, 2}, 2, 0xFE);
  EXPECT_TRUE(LoadStops(BadFileMode, "MARK.DTB", store, 0));
  std::ofstream(directory / "HEAD.DTB", std::ios::binary) << std::string("\xFD\x00\x00", 3);  // 3 bytes of 7
  EXPECT_TRUE(LoadStops(BadFileMode, "HEAD.DTB", store, 0));
  EXPECT_EQ(store, (std::array<Word, 8>{}));
}

TEST_F(AssetFilesTest, AMissingFileStopsWithFileNotFound) {
  EXPECT_TRUE(LoadStops(FileNotFound, "NONE.DTB", store, 0));
}

// A file that claims more than the room left in its store must never write past it.
TEST_F(AssetFilesTest, AFileLargerThanTheRoomLeftIsRefusedBeforeCopying) {
  std::array<Word, 12> guarded{};
  const std::span<Word> inner(guarded.data() + 2, 8);
  WriteAsset("BIG.DTB", std::vector<std::uint8_t>(20, 0xAB), 20);
  EXPECT_TRUE(LoadStops(BadFileMode, "BIG.DTB", inner, 0));
  WriteAsset("FITS.DTB", std::vector<std::uint8_t>(15, 0xAB), 15);
  LoadAsset("FITS.DTB", inner, 0);
  EXPECT_TRUE(LoadStops(BadFileMode, "FITS.DTB", inner, 1));
  EXPECT_EQ(guarded[0], 0);
  EXPECT_EQ(guarded[10], 0);
  EXPECT_EQ(guarded[11], 0);
}

// Only the header and the data it announces are read: a file with a huge tail (here 800 MB,
// sparse, so that it costs no disk) loads as fast and in as little memory as its data.
TEST_F(AssetFilesTest, OnlyTheHeaderAndTheStatedLengthAreRead) {
  WriteAsset("HUGE.DTB", {1, 2, 3, 4, 5, 6}, 6);
  fs::resize_file(directory / "HUGE.DTB", 800'000'000);
  test::InjectedFileFaults faults;
  LoadAsset("HUGE.DTB", store, 1);
  EXPECT_EQ(store, (std::array<Word, 8>{0, 0x0201, 0x0403, 0x0605, 0, 0, 0, 0}));
  EXPECT_EQ(faults.BytesAsked(FileCall::Read, "HUGE.DTB"), AssetHeaderBytes + 6);
}

// What is no regular file is refused before a byte is read: a device gives endless bytes,
// a named pipe none ever, a directory is not a data file.
TEST_F(AssetFilesTest, WhatIsNoRegularFileIsRefused) {
  fs::create_directory(directory / "DIR.DTB");
  ASSERT_TRUE(test::MakeNamedPipe((directory / "PIPE.DTB")));
  fs::create_symlink("/dev/zero", directory / "ZERO.DTB");
  for (const char* name : {"DIR.DTB", "PIPE.DTB", "ZERO.DTB"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(LoadStops(FileAccessError, name, store, 0));
  }
  EXPECT_EQ(store, (std::array<Word, 8>{}));
}

TEST_F(AssetFilesTest, FailingOpensAndReadsStopWithTheirOwnMessages) {
  WriteAsset("A.DTB", {1, 2, 3, 4}, 4);
  struct Case {
    test::FileFault fault;
    std::string_view message;
  };
  const std::vector<Case> cases = {
      {{FileCall::Open, "A.DTB", EACCES}, FileAccessError},
      {{FileCall::Open, "A.DTB", EMFILE}, FileAccessError},
      {{FileCall::Open, "A.DTB", ENOENT}, FileNotFound},  // gone since the lookup
      {{FileCall::Read, "A.DTB", EIO}, DeviceError},      // in the header
      {{FileCall::Read, "A.DTB", EIO, 1}, DeviceError},   // in the data
      {{FileCall::Stat, "A.DTB", EIO}, DeviceError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::InjectedFileFaults faults({c.fault});
    EXPECT_TRUE(LoadStops(c.message, "A.DTB", store, 0));
  }
}

// A data file that goes between the required-file check and its load is "File not found".
TEST_F(AssetFilesTest, AFileThatGoesAfterTheCheckIsNotFound) {
  WriteAsset("GONE.DTB", {1, 2}, 2);
  ASSERT_EQ(FileExists(frame.pathPrefix + "GONE.DTB"), "GONE.DTB");
  test::ScopedFileCallHook hook([&](FileCall call, std::string_view path, std::size_t) {
    if (call == FileCall::Open && path.ends_with("GONE.DTB")) fs::remove(directory / "GONE.DTB");
    return FileCallFault{};
  });
  EXPECT_TRUE(LoadStops(FileNotFound, "GONE.DTB", store, 0));
}

TEST_F(AssetFilesTest, ANameIsFoundWithoutRegardToCase) {
  WriteAsset("kenopay.dtb", {7, 0, 9, 0}, 4);
  LoadAsset("KENOPAY.DTB", store, 0);
  EXPECT_EQ(store[0], 7);
  EXPECT_EQ(store[1], 9);
}

}  // namespace
}  // namespace vk
