// File services: record files, failing disks, the case-blind lookup, whole files, the current directory.
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/stop.h"
#include "test_backend.h"
#include "tests/support/expect_stop.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_text.h"
#include "tests/support/named_pipe.h"
#include "tests/support/process.h"
#include "tests/support/scratch_directory.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using test::FileFault;
using test::InjectedFileFaults;

class FilesTest : public test::ServicesTest {
 protected:
  std::string PathOf(const char* name) { return (directory / name).string(); }
  std::string DirectoryName() const { return directory.filename().string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  test::ScratchDirectory scratch;
  const fs::path directory = scratch.Path();
};

void WriteContents(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// A save file as the game keeps it: 11 records of 106 bytes. Each record has a letter of
// its own, so a record put back in the wrong place or only in part shows.
constexpr int RecordBytes = 106;
constexpr int Records = 11;

std::string RecordOf(char letter) {
  // Braces would make the string of the two characters 'j' and the letter.
  return std::string(RecordBytes, letter);  // NOLINT(modernize-return-braced-init-list)
}

std::string OldSaveFile() {
  std::string contents;
  for (int n = 1; n <= Records; ++n) contents += RecordOf(static_cast<char>('a' + n - 1));
  return contents;
}

const std::vector<std::uint8_t> NewRecord(RecordBytes, 'N');

class SaveFileTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    save = PathOf("KENOPLYR.DTR");
    WriteContents(save, OldSaveFile());
  }
  std::string save;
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
}

TEST_F(FilesTest, FileExistsGivesTheBareNameOfARegularFile) {
  std::ofstream(PathOf("KENOPAY.DTB")) << "x";
  EXPECT_EQ(FileExists(PathOf("KENOPAY.DTB")), "KENOPAY.DTB");
  EXPECT_EQ(FileExists(PathOf("KENOBANR.DTB")), "");
  EXPECT_EQ(FileExists(directory.string()), "");  // a directory is not a data file
}

// Opening an existing save file must never create it anew: the create would truncate it and
// every player's record would be gone after a passing failure of the open.
TEST_F(SaveFileTest, AFailingOpenStopsAndLeavesTheFileAsItWas) {
  for (const int error : {EMFILE, ENFILE, ENOMEM, EACCES, EIO}) {
    SCOPED_TRACE(error);
    {
      const int descriptorsBefore = test::OpenDescriptors();
      InjectedFileFaults faults({{FileCall::Open, "KENOPLYR.DTR", error, 0, 1}});
      RecordFile file;
      EXPECT_TRUE(test::StopsWith(FileAccessError, [&] { file.Open(save, RecordBytes); }));
      EXPECT_EQ(test::OpenDescriptors(), descriptorsBefore);
    }
    EXPECT_EQ(test::FileText(save), OldSaveFile());
    RecordFile again;
    again.Open(save, RecordBytes);
    EXPECT_EQ(again.Length(), RecordBytes * Records);
  }
}

// A signal that interrupts a call is no failure: the call is made again and the record
// goes through whole, as do transfers that the system cuts short without an error.
TEST_F(SaveFileTest, InterruptedAndShortTransfersAreCarriedOn) {
  const std::vector<std::vector<FileFault>> cases = {
      {{FileCall::Open, "KENOPLYR.DTR", EINTR, 0, 1}},
      {{FileCall::Read, "KENOPLYR.DTR", EINTR, 0, 1}},
      {{FileCall::Write, "KENOPLYR.DTR.new", EINTR, 0, 1}},
      {{FileCall::Sync, "KENOPLYR.DTR", EINTR, 0, 1}},
      {{FileCall::Sync, "KENOPLYR.DTR.new", EINTR, 0, 1}},
      {{FileCall::Rename, "KENOPLYR.DTR", EINTR, 0, 1}},
      {{FileCall::Read, "KENOPLYR.DTR", 0, 0, 1, 10}},
      {{FileCall::Write, "KENOPLYR.DTR.new", 0, 0, 1, 10}},
  };
  for (const auto& faults : cases) {
    SCOPED_TRACE(static_cast<int>(faults[0].call));
    WriteContents(save, OldSaveFile());
    InjectedFileFaults injected(faults);
    RecordFile file;
    file.Open(save, RecordBytes);
    std::vector<std::uint8_t> record(RecordBytes);
    file.Read(4, record);
    EXPECT_EQ(std::string(record.begin(), record.end()), RecordOf('d'));
    file.Write(4, NewRecord);
    file.Close();
    std::string expected = OldSaveFile();
    expected.replace(3 * RecordBytes, RecordBytes, RecordOf('N'));
    EXPECT_EQ(test::FileText(save), expected);
  }
}

// Every way a record write can fail: the program stops with "Device I/O error", and the
// file holds the old record or the new one whole, never a mix and never fewer bytes. The
// write goes through the draft beside the file; only a disk with no room for the draft
// has the record written in place.
TEST_F(SaveFileTest, AFailedRecordWriteLeavesTheOldRecordOrTheNewOneWhole) {
  enum class Holds { Old, New };
  struct Case {
    const char* what;
    std::vector<FileFault> faults;
    int record;
    Holds holds;
  };
  const FileFault noRoomForTheDraft{FileCall::Write, "KENOPLYR.DTR.new", ENOSPC};
  const std::vector<Case> cases = {
      {"the draft cannot be written", {{FileCall::Write, "KENOPLYR.DTR.new", EIO}}, 5, Holds::Old},
      {"the draft is cut short by a failing device",
       {{FileCall::Write, "KENOPLYR.DTR.new", EIO, 0, 2, 300}},
       5,
       Holds::Old},
      {"the draft cannot be synced", {{FileCall::Sync, "KENOPLYR.DTR.new", EIO}}, 11, Holds::Old},
      {"the draft cannot take the file's place", {{FileCall::Rename, "KENOPLYR.DTR", EIO}}, 3, Holds::Old},
      {"the directory cannot be synced after the rename",
       {{FileCall::Sync, DirectoryName(), EIO}},
       3,
       Holds::New},
      {"the file's size cannot be read", {{FileCall::Stat, "KENOPLYR.DTR", EIO}}, 3, Holds::Old},
      {"the old records cannot be read", {{FileCall::Read, "KENOPLYR.DTR", EIO}}, 3, Holds::Old},
      {"no room for the draft nor any byte",
       {noRoomForTheDraft, {FileCall::Write, "KENOPLYR.DTR", ENOSPC}},
       5,
       Holds::Old},
      {"no room for the draft; cut short, then no room",
       {noRoomForTheDraft, {FileCall::Write, "KENOPLYR.DTR", ENOSPC, 0, 2, 40}},
       5,
       Holds::Old},
      {"no room for the draft; cut short while making the file longer",
       {noRoomForTheDraft, {FileCall::Write, "KENOPLYR.DTR", ENOSPC, 0, 2, 50}},
       12,
       Holds::Old},
      {"no room for the draft nor past a gap",
       {noRoomForTheDraft, {FileCall::Write, "KENOPLYR.DTR", ENOSPC}},
       14,
       Holds::Old},
      {"no room for the draft; the device fails part-way",
       {noRoomForTheDraft, {FileCall::Write, "KENOPLYR.DTR", EIO, 0, 2, 1}},
       1,
       Holds::Old},
      {"no room for the draft; the sync fails",
       {noRoomForTheDraft, {FileCall::Sync, "KENOPLYR.DTR", EIO, 0, 1}},
       11,
       Holds::New},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(PathOf("KENOPLYR.DTR.new"));
    WriteContents(save, OldSaveFile());
    RecordFile file;
    file.Open(save, RecordBytes);
    {
      InjectedFileFaults faults(c.faults);
      EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Write(c.record, NewRecord); }));
    }
    file.Close();
    std::string expected = OldSaveFile();
    if (c.holds == Holds::New) expected.replace((c.record - 1) * RecordBytes, RecordBytes, RecordOf('N'));
    EXPECT_EQ(test::FileText(save), expected);
  }
}

// A commit of several records goes whole or not at all; on a disk with no room for the
// draft, it is refused rather than written in place one record after another, while a
// single record still goes in place.
TEST_F(SaveFileTest, ACommitOfSeveralRecordsIsAllOrNothing) {
  const std::vector<std::uint8_t> second(RecordBytes, 'S');
  const RecordChange changes[] = {{4, NewRecord}, {3, second}, {1, NewRecord}};
  std::string after = OldSaveFile();
  after.replace(3 * RecordBytes, RecordBytes, RecordOf('N'));
  after.replace(2 * RecordBytes, RecordBytes, RecordOf('S'));
  after.replace(0, RecordBytes, RecordOf('N'));
  {
    RecordFile file;
    file.Open(save, RecordBytes);
    InjectedFileFaults faults({{FileCall::Sync, "KENOPLYR.DTR.new", ENOSPC}});  // delayed allocation
    EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Commit(changes); }));
    EXPECT_EQ(test::FileText(save), OldSaveFile());
    EXPECT_FALSE(fs::exists(PathOf("KENOPLYR.DTR.new")));
    file.Write(2, second);  // in place, as the disk is still full
    EXPECT_EQ(faults.Calls(FileCall::Write, "KENOPLYR.DTR"), 1);
  }
  std::string secondIn = OldSaveFile();
  secondIn.replace(RecordBytes, RecordBytes, RecordOf('S'));
  EXPECT_EQ(test::FileText(save), secondIn);
  WriteContents(save, OldSaveFile());
  RecordFile file;
  file.Open(save, RecordBytes);
  file.Commit(changes);
  EXPECT_EQ(test::FileText(save), after);
  // The file as it was stays as the spare the next commit writes into.
  EXPECT_EQ(test::FileText(PathOf("KENOPLYR.DTR.new")), OldSaveFile());
  file.Write(2, second);
  after.replace(RecordBytes, RecordBytes, RecordOf('S'));
  EXPECT_EQ(test::FileText(save), after);
  EXPECT_EQ(Names(), (std::vector<std::string>{"KENOPLYR.DTR", "KENOPLYR.DTR.new"}));
}

// A symbolic link to the save file stays a link: the commit replaces its target, in the
// target's directory.
TEST_F(SaveFileTest, ACommitThroughALinkReplacesTheTargetAndKeepsTheLink) {
  fs::create_directory(PathOf("real"));
  fs::rename(save, PathOf("real/KENOPLYR.DTR"));
  fs::create_symlink("real/KENOPLYR.DTR", save);
  RecordFile file;
  file.Open(save, RecordBytes);
  file.Write(2, NewRecord);
  file.Close();
  EXPECT_TRUE(fs::is_symlink(save));
  std::string expected = OldSaveFile();
  expected.replace(RecordBytes, RecordBytes, RecordOf('N'));
  EXPECT_EQ(test::FileText(PathOf("real/KENOPLYR.DTR")), expected);
  EXPECT_TRUE(fs::exists(PathOf("real/KENOPLYR.DTR.new")));
  EXPECT_EQ(Names(), (std::vector<std::string>{"KENOPLYR.DTR", "real"}));
}

// What a run cut off inside a commit leaves (a draft, or the old file under its passing
// name) is taken up by the next commit, which leaves the file and one spare.
TEST_F(SaveFileTest, TheLeftoversOfACutOffCommitAreTakenUp) {
  for (const char* leftover : {"KENOPLYR.DTR.new", "KENOPLYR.DTR.old"}) {
    SCOPED_TRACE(leftover);
    fs::remove(PathOf("KENOPLYR.DTR.new"));
    fs::remove(PathOf("KENOPLYR.DTR.old"));
    WriteContents(save, OldSaveFile());
    WriteContents(PathOf(leftover), std::string(3000, 'x'));
    RecordFile file;
    file.Open(save, RecordBytes);
    file.Write(2, NewRecord);
    std::string expected = OldSaveFile();
    expected.replace(RecordBytes, RecordBytes, RecordOf('N'));
    EXPECT_EQ(test::FileText(save), expected);
    EXPECT_EQ(test::FileText(PathOf("KENOPLYR.DTR.new")), OldSaveFile());
    EXPECT_EQ(Names(), (std::vector<std::string>{"KENOPLYR.DTR", "KENOPLYR.DTR.new"}));
  }
}

// A spare or a passing name that is the file itself under a second name is never written
// into: a failing commit then leaves the file as it was, not half new.
TEST_F(SaveFileTest, ASpareThatIsTheFileItselfIsNeverWrittenInto) {
  for (const char* name : {"KENOPLYR.DTR.new", "KENOPLYR.DTR.old"}) {
    SCOPED_TRACE(name);
    fs::remove(PathOf("KENOPLYR.DTR.new"));
    fs::remove(PathOf("KENOPLYR.DTR.old"));
    WriteContents(save, OldSaveFile());
    fs::create_hard_link(save, PathOf(name));
    RecordFile file;
    file.Open(save, RecordBytes);
    {
      InjectedFileFaults faults({{FileCall::Write, "KENOPLYR.DTR.new", EIO, 0, 2, 300}});
      EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Write(1, NewRecord); }));
    }
    EXPECT_EQ(test::FileText(save), OldSaveFile());
    file.Write(1, NewRecord);
    std::string expected = OldSaveFile();
    expected.replace(0, RecordBytes, RecordOf('N'));
    EXPECT_EQ(test::FileText(save), expected);
    EXPECT_EQ(test::FileText(PathOf("KENOPLYR.DTR.new")), OldSaveFile());
  }
}

// A spare that has a name besides its own (a hard link someone made to another file of
// theirs, or a symbolic link) is set aside: its name goes, a new spare is made in its
// place, and what the link leads to keeps every byte. The file behind the link lies in
// a directory of its own, as it would outside the game's directory.
TEST_F(SaveFileTest, ALinkLeftAtTheSpareIsSetAsideNeverWrittenThrough) {
  enum class Link { Hard, Symbolic, Dangling };
  struct Case {
    const char* what;
    Link link;
  };
  const Case cases[] = {
      {"a hard link to a file elsewhere", Link::Hard},
      {"a symbolic link to a file elsewhere", Link::Symbolic},
      {"a symbolic link to no file yet", Link::Dangling},
  };
  fs::create_directory(PathOf("elsewhere"));
  const std::string precious = PathOf("elsewhere/precious");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(PathOf("KENOPLYR.DTR.new"));
    fs::remove(precious);
    WriteContents(save, OldSaveFile());
    if (c.link != Link::Dangling) WriteContents(precious, "precious");
    if (c.link == Link::Hard)
      fs::create_hard_link(precious, PathOf("KENOPLYR.DTR.new"));
    else
      fs::create_symlink(precious, PathOf("KENOPLYR.DTR.new"));
    RecordFile file;
    file.Open(save, RecordBytes);
    file.Write(2, NewRecord);
    file.Close();
    if (c.link == Link::Dangling)
      EXPECT_FALSE(fs::exists(precious));
    else
      EXPECT_EQ(test::FileText(precious), "precious");
    std::string expected = OldSaveFile();
    expected.replace(RecordBytes, RecordBytes, RecordOf('N'));
    EXPECT_EQ(test::FileText(save), expected);
    EXPECT_FALSE(fs::is_symlink(PathOf("KENOPLYR.DTR.new")));
    EXPECT_EQ(fs::hard_link_count(PathOf("KENOPLYR.DTR.new")), 1u);
    EXPECT_EQ(test::FileText(PathOf("KENOPLYR.DTR.new")), OldSaveFile());
  }
}

// A player who backs up with a hard link (ln KENOPLYR.DTR copy) keeps the copy as it
// was: the first commit leaves it as the spare under a second name, and the next commits
// make a spare of their own instead of writing into it. On a disk too full for that
// spare, the record is not written in place either, for that would write into the copy.
TEST_F(SaveFileTest, ABackupMadeAsAHardLinkKeepsItsBytes) {
  fs::create_hard_link(save, PathOf("copy"));
  RecordFile file;
  file.Open(save, RecordBytes);
  file.Write(1, NewRecord);
  file.Write(2, NewRecord);
  file.Write(3, NewRecord);
  EXPECT_EQ(test::FileText(PathOf("copy")), OldSaveFile());
  std::string expected = OldSaveFile();
  expected.replace(0, 3 * RecordBytes, std::string(3 * RecordBytes, 'N'));
  EXPECT_EQ(test::FileText(save), expected);

  fs::remove(PathOf("KENOPLYR.DTR.new"));
  fs::remove(PathOf("copy"));
  fs::create_hard_link(save, PathOf("copy"));
  {
    InjectedFileFaults faults({{FileCall::Open, "KENOPLYR.DTR.new", ENOSPC}});
    EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Write(4, NewRecord); }));
  }
  file.Close();
  EXPECT_EQ(test::FileText(PathOf("copy")), expected);
  EXPECT_EQ(test::FileText(save), expected);
}

// The lock is made in the game's own directory and nowhere else: a symbolic link at its
// name, leading to no file or to one, is refused before anything is made through it.
TEST_F(SaveFileTest, ALinkAtTheLockIsRefusedAndNothingIsMadeThroughIt) {
  fs::create_directory(PathOf("elsewhere"));
  const std::string outside = PathOf("elsewhere/LEAK");
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists ? "a link to a file" : "a link to no file");
    fs::remove(PathOf("KENOPLYR.LCK"));
    fs::remove(outside);
    if (targetExists) WriteContents(outside, "kept");
    fs::create_symlink(outside, PathOf("KENOPLYR.LCK"));
    ExclusiveLock lock;
    EXPECT_TRUE(test::StopsWith(FileAccessError, [&] { lock.TakeBeside(save, "KENOPLYR.LCK"); }));
    EXPECT_FALSE(lock.Held());
    if (targetExists)
      EXPECT_EQ(test::FileText(outside), "kept");
    else
      EXPECT_FALSE(fs::exists(outside));
  }
}

// One holder at a time; a second is refused at once; letting go (or the holder's end)
// frees it. The lock file lies beside the real file, whatever the case of its name.
TEST_F(SaveFileTest, AnExclusiveLockHasOneHolder) {
  ExclusiveLock first, second;
  EXPECT_TRUE(first.TakeBeside(save, "KENOPLYR.LCK"));
  EXPECT_FALSE(second.TakeBeside(save, "kenoplyr.lck"));
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_TRUE(second.TakeBeside(save, "KENOPLYR.LCK"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"KENOPLYR.DTR", "KENOPLYR.LCK"}));
  {
    InjectedFileFaults faults({{FileCall::Lock, "KENOPLYR.LCK", ENOLCK}});  // no locks on this file system
    EXPECT_TRUE(first.TakeBeside(save, "KENOPLYR.LCK"));
  }
  InjectedFileFaults faults({{FileCall::Open, "KENOPLYR.LCK", EACCES}});
  EXPECT_TRUE(test::StopsWith(FileAccessError, [&] { ExclusiveLock().TakeBeside(save, "KENOPLYR.LCK"); }));
}

TEST_F(SaveFileTest, AFailedSyncOnCloseStops) {
  const int descriptorsBefore = test::OpenDescriptors();
  RecordFile file;
  file.Open(save, RecordBytes);
  InjectedFileFaults faults({{FileCall::Sync, "KENOPLYR.DTR", EIO}});
  EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Close(); }));
  EXPECT_EQ(test::OpenDescriptors(), descriptorsBefore);
}

// The length decides whether the save file is made anew; one that cannot be read must
// stop the program, not read as an empty file.
TEST_F(SaveFileTest, ALengthThatCannotBeReadStops) {
  RecordFile file;
  file.Open(save, RecordBytes);
  InjectedFileFaults faults({{FileCall::Stat, "KENOPLYR.DTR", EIO}});
  EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Length(); }));
}

TEST_F(SaveFileTest, AFailingReadStops) {
  RecordFile file;
  file.Open(save, RecordBytes);
  InjectedFileFaults faults({{FileCall::Read, "KENOPLYR.DTR", EIO, 0, -1, 20}});
  std::vector<std::uint8_t> record(RecordBytes);
  EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Read(2, record); }));
  EXPECT_TRUE(test::StopsWith(BadRecordNumber, [&] { file.Read(0, record); }));
}

// A save file under another case is the game's own file: it is opened, not joined by a new one.
TEST_F(FilesTest, ARecordFileUnderAnotherCaseIsOpenedNotMadeAnew) {
  WriteContents(PathOf("kenoplyr.dtr"), OldSaveFile());
  RecordFile file;
  file.Open(PathOf("KENOPLYR.DTR"), RecordBytes);
  EXPECT_EQ(file.Length(), RecordBytes * Records);
  file.Write(2, NewRecord);
  file.Close();
  // The spare beside it holds the file as it was before the write.
  EXPECT_EQ(Names(), (std::vector<std::string>{"kenoplyr.dtr", "kenoplyr.dtr.new"}));
  EXPECT_EQ(test::FileText(PathOf("kenoplyr.dtr")).substr(RecordBytes, RecordBytes), RecordOf('N'));
  EXPECT_EQ(test::FileText(PathOf("kenoplyr.dtr.new")), OldSaveFile());
}

// A directory or a named pipe where the save file should be is refused at once; the pipe
// must not hang the open or the reads.
TEST_F(FilesTest, ARecordFileThatIsNoRegularFileIsRefused) {
  fs::create_directory(PathOf("DIR.DTR"));
  ASSERT_TRUE(test::MakeNamedPipe(PathOf("PIPE.DTR")));
  for (const char* name : {"DIR.DTR", "PIPE.DTR"}) {
    SCOPED_TRACE(name);
    const int descriptorsBefore = test::OpenDescriptors();
    RecordFile file;
    EXPECT_TRUE(test::StopsWith(FileAccessError, [&] { file.Open(PathOf(name), RecordBytes); }));
    EXPECT_EQ(test::OpenDescriptors(), descriptorsBefore);
  }
}

// Creating or removing a file changes its directory, which is synced so that the change
// survives a power loss; opening an existing file changes nothing there.
TEST_F(FilesTest, CreatingRenamingAndDeletingSyncTheDirectory) {
  InjectedFileFaults faults;
  RecordFile file;
  file.Open(PathOf("NEW.DTR"), RecordBytes);
  file.Close();
  EXPECT_EQ(faults.Calls(FileCall::Sync, DirectoryName()), 1);
  file.Open(PathOf("NEW.DTR"), RecordBytes);
  file.Close();
  EXPECT_EQ(faults.Calls(FileCall::Sync, DirectoryName()), 1);
  RenameFile(PathOf("NEW.DTR"), PathOf("OLD.DTR"));
  EXPECT_EQ(faults.Calls(FileCall::Sync, DirectoryName()), 2);
  EXPECT_EQ(Names(), std::vector<std::string>{"OLD.DTR"});
}

TEST_F(FilesTest, AFailingDirectorySyncStops) {
  InjectedFileFaults faults({{FileCall::Sync, DirectoryName(), EIO}});
  RecordFile file;
  EXPECT_TRUE(test::StopsWith(DeviceError, [&] { file.Open(PathOf("NEW.DTR"), RecordBytes); }));
}

TEST_F(FilesTest, RenamingStopsWithTheErrorsOwnMessage) {
  EXPECT_TRUE(test::StopsWith(FileNotFound, [&] { RenameFile(PathOf("MISSING"), PathOf("OTHER")); }));
  WriteContents(PathOf("BUSY"), "x");
  {
    InjectedFileFaults faults({{FileCall::Rename, "OTHER", EXDEV}});
    EXPECT_TRUE(test::StopsWith(FileAccessError, [&] { RenameFile(PathOf("BUSY"), PathOf("OTHER")); }));
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"BUSY"});
  RenameFile(PathOf("busy"), PathOf("OTHER"));  // found without regard to case
  EXPECT_EQ(Names(), std::vector<std::string>{"OTHER"});
}

// Names are found as DOS found them, without regard to upper or lower case. Each case lists
// the files on disk, the name asked for and the name the lookup gives.
TEST_F(FilesTest, FileExistsFindsNamesWithoutRegardToCase) {
  struct Case {
    std::vector<const char*> onDisk;
    const char* asked;
    const char* found;
  };
  const std::vector<Case> cases = {
      {{"kenopay.dtb"}, "KENOPAY.DTB", "kenopay.dtb"},
      {{"KenoPay.Dtb"}, "kenopay.DTB", "KenoPay.Dtb"},
      {{"kenopay.dtb", "KENOPAY.DTB"}, "KENOPAY.DTB", "KENOPAY.DTB"},   // the name as given wins
      {{"kenoPAY.DTB", "KenoPay.dtb"}, "KENOPAY.DTB", "KenoPay.dtb"},   // else the first in byte order
      {{"KENOPAY.DTB/", "kenopay.dtb"}, "KENOPAY.DTB", "kenopay.dtb"},  // a directory is no file
      {{"KENOPAY.DTB/"}, "KENOPAY.DTB", ""},
      {{"KENOPAY.DT"}, "KENOPAY.DTB", ""},
      {{"KENOPAY.DTB"}, "KENOPAY_DTB", ""},  // no wildcards
      {{"\xC9.DTB"}, "\xE9.DTB", ""},        // only ASCII letters have a case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    fs::remove_all(directory);
    fs::create_directories(directory);
    for (const std::string name : c.onDisk) {
      if (name.ends_with('/')) {
        fs::create_directory(PathOf(name.substr(0, name.size() - 1).c_str()));
      } else {
        WriteContents(PathOf(name.c_str()), "x");
      }
    }
    EXPECT_EQ(FileExists(PathOf(c.asked)), c.found);
  }
  EXPECT_EQ(FileExists(PathOf("no-such-directory/KENOPAY.DTB")), "");
}

TEST_F(FilesTest, AFileFoundUnderAnotherCaseIsReadUnderItsRealName) {
  WriteContents(PathOf("kenopay.dtb"), "pay");
  EXPECT_EQ(ReadWholeFile(PathOf("KENOPAY.DTB")), (std::vector<std::uint8_t>{'p', 'a', 'y'}));
  InputFile file(PathOf("KenoPay.Dtb"));
  std::uint8_t bytes[8] = {};
  EXPECT_EQ(file.Read(bytes), 3u);
}

TEST_F(FilesTest, ReadingAWholeFileTellsMissingFromUnreadable) {
  EXPECT_EQ(ReadWholeFile(PathOf("MISSING")), std::nullopt);
  fs::create_directory(PathOf("DIR"));
  ASSERT_TRUE(test::MakeNamedPipe(PathOf("PIPE")));
  EXPECT_TRUE(test::StopsWith(FileAccessError, [&] { ReadWholeFile(PathOf("DIR")); }));
  EXPECT_TRUE(test::StopsWith(FileAccessError, [&] { ReadWholeFile(PathOf("PIPE")); }));
  WriteContents(PathOf("BAD"), std::string(100000, 'x'));
  InjectedFileFaults faults({{FileCall::Read, "BAD", EIO, 1}});
  EXPECT_TRUE(test::StopsWith(DeviceError, [&] { ReadWholeFile(PathOf("BAD")); }));
}

// A whole file is written beside its old self and takes its place only when complete, so
// a failure at any step leaves the old file and no draft behind.
TEST_F(FilesTest, AFailedWholeFileWriteLeavesTheOldFile) {
  const std::vector<std::uint8_t> bytes(5000, 'n');
  const std::string path = PathOf("KENOPAY.DTB");
  struct Case {
    FileFault fault;
    std::string_view message;
  };
  const std::vector<Case> cases = {
      {{FileCall::Open, "KENOPAY.DTB.new", EACCES}, FileAccessError},
      {{FileCall::Write, "KENOPAY.DTB.new", ENOSPC, 0, -1, 4096}, DeviceError},
      {{FileCall::Sync, "KENOPAY.DTB.new", EIO}, DeviceError},
      {{FileCall::Close, "KENOPAY.DTB.new", EIO}, DeviceError},
      {{FileCall::Rename, "KENOPAY.DTB", EIO}, FileAccessError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault.call));
    WriteContents(path, "old");
    InjectedFileFaults faults({c.fault});
    EXPECT_TRUE(test::StopsWith(c.message, [&] { WriteWholeFile(path, bytes); }));
    EXPECT_EQ(test::FileText(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"KENOPAY.DTB"});
  }
  WriteWholeFile(path, bytes);
  EXPECT_EQ(test::FileText(path), std::string(5000, 'n'));
}

TEST(DirectoryPrefixTest, NamesAFileInTheDirectory) {
  EXPECT_EQ(DirectoryPrefix("/home/player/keno"), "/home/player/keno/");
  EXPECT_EQ(DirectoryPrefix("/"), "/");  // the root gets no second separator
}

}  // namespace
}  // namespace vk
