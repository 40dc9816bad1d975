// File services: record files, the file lookup, the current directory and its prefix.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/stop.h"
#include "test_backend.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;

class FilesTest : public test::ServicesTest {
 protected:
  std::string PathOf(const char* name) { return (directory / name).string(); }
  test::ScratchDirectory scratch;
  const fs::path directory = scratch.Path();
};

TEST_F(FilesTest, OpeningAMissingRecordFileCreatesItEmpty) {
  RecordFile file;
  file.Open(PathOf("KENOPLYR.DTR"), 106);
  EXPECT_TRUE(fs::exists(PathOf("KENOPLYR.DTR")));
  EXPECT_EQ(file.Length(), 0);
}

TEST_F(FilesTest, RecordsLieAtTheirOffsetsAndWritesPastTheEndExtendTheFile) {
  RecordFile file;
  file.Open(PathOf("records"), 4);
  const std::uint8_t third[] = {1, 2, 3, 4};
  file.Write(3, third);
  EXPECT_EQ(file.Length(), 12);
  const std::uint8_t first[] = {9, 9, 9, 9};
  file.Write(1, first);
  std::uint8_t record[4] = {};
  file.Read(3, record);
  EXPECT_EQ(std::vector<std::uint8_t>(record, record + 4), std::vector<std::uint8_t>(third, third + 4));
  file.Read(2, record);
  EXPECT_EQ(std::vector<std::uint8_t>(record, record + 4), std::vector<std::uint8_t>(4, 0));
  file.Read(7, record);  // past the end
  EXPECT_EQ(std::vector<std::uint8_t>(record, record + 4), std::vector<std::uint8_t>(4, 0));
  file.Close();
  EXPECT_EQ(fs::file_size(PathOf("records")), 12u);
  DeleteFile(PathOf("records"));
  EXPECT_FALSE(fs::exists(PathOf("records")));
}

TEST_F(FilesTest, AnExistingFileIsOpenedWithoutChange) {
  std::ofstream(PathOf("old"), std::ios::binary) << "abcdefgh";
  RecordFile file;
  file.Open(PathOf("old"), 4);
  EXPECT_EQ(file.Length(), 8);
  std::uint8_t record[4];
  file.Read(2, record);
  EXPECT_EQ(std::string(record, record + 4), "efgh");
}

TEST_F(FilesTest, FailuresStopTheProgram) {
  RecordFile file;
  EXPECT_THROW(file.Open(PathOf("no-such-directory/file"), 4), ProgramStop);
  EXPECT_THROW(DeleteFile(PathOf("missing")), ProgramStop);
}

TEST_F(FilesTest, FileExistsGivesTheBareNameOfARegularFile) {
  std::ofstream(PathOf("KENOPAY.DTB")) << "x";
  EXPECT_EQ(FileExists(PathOf("KENOPAY.DTB")), "KENOPAY.DTB");
  EXPECT_EQ(FileExists(PathOf("KENOBANR.DTB")), "");
  EXPECT_EQ(FileExists(directory.string()), "");  // a directory is not a data file
}

TEST(DirectoryPrefixTest, NamesAFileInTheDirectory) {
  EXPECT_EQ(DirectoryPrefix("/home/player/keno"), "/home/player/keno/");
  EXPECT_EQ(DirectoryPrefix("/"), "/");  // the root gets no second separator
}

}  // namespace
}  // namespace vk
