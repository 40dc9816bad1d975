// The player save file: the record's bytes, loading, re-creation with its backup, record writes.
#include "players/player_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/stop.h"
#include "scenario.h"
#include "state/program_state.h"
#include "test_backend.h"
#include "tests/support/expect_stop.h"

namespace vk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A record is 106 bytes: ten of name, then 4 of balance, 4 of totalGameCycles and two tables of
// eleven 4-byte counts, which is 4 + 4 + 44 + 44 = 96 bytes, all zero in an empty slot. The count
// constructor is needed because a literal would end at its first zero byte.
const std::string NewRecord = std::string("UNUSED    ") + std::string(96, '\0');

// Converting to std::uint8_t wraps modulo 256, so a byte such as 0xCD compares equal even where
// char is signed.
Bytes FileBytes(const std::string& path) {
  const std::string text = test::ReadFile(path);
  return {text.begin(), text.end()};
}

// Truncation matters when a test writes over a longer file: no old tail may remain, as the length
// alone decides how the load goes. An empty list leaves a file of length 0.
void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Bytes that differ from record to record and from one field to the next, so that a
// record read from the wrong offset or a field from the wrong place is noticed.
Bytes Garbage(std::size_t length) {
  Bytes bytes(length);
  // Neighbouring bytes differ by 37, or by 38 where a new record begins. The same place one record
  // on differs by 83: byte 0 is 0, and byte 106 is 3922 + 1 = 3923, whose low byte is 83.
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>((i * 37 + i / 106) & 0xFF);
  return bytes;
}

// The offsets spell out the stored layout: name at 0, balance at 10, totalGameCycles at 14,
// timesHit at 18, lastHitCycle at 62, end at 106. Moving a field would make existing save files
// unreadable, even if the round trip at the end still held.
TEST(PlayerRecordTest, BytesAreLittleEndianWithASingleBalanceAndNoPadding) {
  PlayerRecord record;
  record.SetName("ROBERT SMI");
  record.balance = 0.05f;
  record.totalGameCycles = 0x01020304;
  for (int h = 0; h < HitCounts; ++h) {
    // Each element gets its own value, so a shifted or swapped table shows. For h = 10 they are
    // 0xA10, stored as 10 0A 00 00, and -11, stored as F5 FF FF FF.
    record.timesHit[static_cast<std::size_t>(h)] = 0x100 * h + 0x10;
    record.lastHitCycle[static_cast<std::size_t>(h)] = -1 - h;
  }
  const PlayerRecordBytes bytes = RecordBytes(record);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "ROBERT SMI");
  EXPECT_EQ(Bytes(bytes.begin() + 10, bytes.begin() + 14), (Bytes{0xCD, 0xCC, 0x4C, 0x3D}));
  EXPECT_EQ(Bytes(bytes.begin() + 14, bytes.begin() + 18), (Bytes{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(Bytes(bytes.begin() + 18, bytes.begin() + 22), (Bytes{0x10, 0x00, 0x00, 0x00}));  // timesHit[0]
  EXPECT_EQ(Bytes(bytes.begin() + 58, bytes.begin() + 62), (Bytes{0x10, 0x0A, 0x00, 0x00}));  // timesHit[10]
  EXPECT_EQ(Bytes(bytes.begin() + 62, bytes.begin() + 66),
            (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));  // lastHitCycle[0]
  EXPECT_EQ(Bytes(bytes.begin() + 102, bytes.begin() + 106),
            (Bytes{0xF5, 0xFF, 0xFF, 0xFF}));  // lastHitCycle[10]
  EXPECT_EQ(RecordFromBytes(bytes), record);
}

TEST(PlayerRecordTest, BalancesKeepTheirSingleBits) {
  struct BalanceCase {
    float balance;
    Bytes stored;
  };
  const BalanceCase cases[] = {
      {0.0f, {0x00, 0x00, 0x00, 0x00}},
      {-10.0f, {0x00, 0x00, 0x20, 0xC1}},
      {1470.0f, {0x00, 0xC0, 0xB7, 0x44}},
      {-0.0f, {0x00, 0x00, 0x00, 0x80}},  // a negative zero stays negative
  };
  for (const BalanceCase& c : cases) {
    PlayerRecord record;
    record.balance = c.balance;
    const PlayerRecordBytes bytes = RecordBytes(record);
    EXPECT_EQ(Bytes(bytes.begin() + 10, bytes.begin() + 14), c.stored) << c.balance;
    // The bits are compared because -0.0f == 0.0f is true, so comparing floats would let a lost
    // sign pass.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(RecordFromBytes(bytes).balance),
              std::bit_cast<std::uint32_t>(c.balance));
  }
}

// Name() gives back all ten characters, trailing blanks included, so BOB comes back with seven
// blanks after it.
TEST(PlayerRecordTest, NamesAreCutOrFilledWithBlanksToTen) {
  PlayerRecord record;
  record.SetName("ROBERT SMITHERS");
  EXPECT_EQ(record.Name(), "ROBERT SMI");
  record.SetName("BOB");  // nothing of the longer name is left behind
  EXPECT_EQ(record.Name(), "BOB       ");
}

class PlayerFileTest : public test::SaveFileTest {
 protected:
  std::string SaveFilePath() const { return PathOf("KENOPLYR.DTR"); }
  std::string BackupPath() const { return PathOf("KENOPLYR.BAK"); }
  // Both lines are expected whenever the file is made anew, even when it was missing and so had no
  // length at all.
  static std::vector<std::string> Messages() {
    return {"Invalid length of PLAYER SAVE FILE (KENOPLYR.DTR).", "Creating new PLAYER SAVE FILE."};
  }
  void ExpectNewFile() {
    const Bytes bytes = FileBytes(SaveFilePath());
    // The offsets below reach byte 1166, so a shorter file must end the check here. ASSERT leaves
    // only this helper; the test that called it goes on.
    ASSERT_EQ(bytes.size(), 1166u);
    for (int n = 0; n < 11; ++n) {
      EXPECT_EQ(std::string(bytes.begin() + 106 * n, bytes.begin() + 106 * (n + 1)), NewRecord)
          << "record " << n + 1;
    }
    // Entries count from 1 while the file offsets above count from 0: entry n is stored at 106 *
    // (n - 1).
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(players.Entry(n).Name(), "UNUSED    ");
    EXPECT_EQ(players.currentPlayer, EmptySlotRecord());
  }
};

TEST_F(PlayerFileTest, AMissingFileIsCreatedWithElevenEmptySlotsAndNoBackup) {
  LoadPlayerFile();
  EXPECT_EQ(backend.textLines, Messages());
  ExpectNewFile();
  EXPECT_FALSE(fs::exists(BackupPath()));  // nothing was there to keep
}

// No backup is ever replaced: a file of the wrong length goes under the first free one of
// KENOPLYR.BAK, KENOPLYR.BA1, ..., KENOPLYR.BA9, and every older one stays as it was.
TEST_F(PlayerFileTest, AFileOfTheWrongLengthIsKeptUnderTheFirstFreeBackupName) {
  struct Case {
    std::size_t length;
    std::vector<std::string> olderBackups;
    std::string keptAs;
  };
  // The lengths sit one byte to either side of 1166, and 2332 is exactly twice it, so a whole
  // number of records is not enough to be accepted.
  const std::vector<Case> cases = {
      {1165, {}, "KENOPLYR.BAK"},
      {1167, {"KENOPLYR.BAK"}, "KENOPLYR.BA1"},
      {1, {"KENOPLYR.BAK", "KENOPLYR.BA1"}, "KENOPLYR.BA2"},
      {2332, {"KENOPLYR.BAK", "KENOPLYR.BA2"}, "KENOPLYR.BA1"},  // a gap is filled
      {500,
       {"KENOPLYR.BAK", "KENOPLYR.BA1", "KENOPLYR.BA2", "KENOPLYR.BA3", "KENOPLYR.BA4", "KENOPLYR.BA5",
        "KENOPLYR.BA6", "KENOPLYR.BA7", "KENOPLYR.BA8"},
       "KENOPLYR.BA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keptAs);
    // The cases share the fixture's directory, so files left by one would take backup names that
    // the next expects to be free.
    for (const auto& entry : fs::directory_iterator(directory)) fs::remove(entry.path());
    for (const std::string& name : c.olderBackups) WriteBytes(PathOf(name), {'o', 'l', 'd'});
    const Bytes before = Garbage(c.length);
    WriteBytes(SaveFilePath(), before);
    backend.textLines.clear();
    LoadPlayerFile();
    EXPECT_EQ(backend.textLines, Messages());
    ExpectNewFile();
    EXPECT_EQ(FileBytes(PathOf(c.keptAs)), before);
    for (const std::string& name : c.olderBackups)
      EXPECT_EQ(FileBytes(PathOf(name)), (Bytes{'o', 'l', 'd'})) << name;
    ReleasePlayerFile();
  }
}

// While another holder has the save file's lock, loading stops at once with the lock
// message and its own exit status, before the file is made, read or set aside; once the
// lock is free, the same load goes ahead.
TEST_F(PlayerFileTest, AnotherGameHoldingTheLockStopsTheLoadBeforeTheFileIsTouched) {
  // The order matters: the first round needs an absent save file and ends by creating one, which
  // the second round then overwrites with 1000 bytes of garbage.
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "a damaged save file" : "no save file");
    if (present) WriteBytes(SaveFilePath(), Garbage(1000));
    ExclusiveLock other;
    ASSERT_TRUE(other.TakeBeside(SaveFilePath(), "KENOPLYR.LCK"));
    backend.textLines.clear();
    // The stop is caught by hand so that both its message and its status can be checked.
    // ADD_FAILURE does not throw, so the checks after the block run either way.
    try {
      LoadPlayerFile();
      ADD_FAILURE() << "the load went on";
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.message, "VASK KENO is already running with " + SaveFilePath());
      EXPECT_EQ(stop.status, 4);
    }
    EXPECT_TRUE(backend.textLines.empty());
    EXPECT_EQ(fs::exists(SaveFilePath()), present);
    if (present) {
      EXPECT_EQ(FileBytes(SaveFilePath()), Garbage(1000));
    }
    EXPECT_FALSE(fs::exists(BackupPath()));
    other.Release();
    LoadPlayerFile();
    ExpectNewFile();
    ReleasePlayerFile();
    fs::remove(BackupPath());
  }
}

// With all ten backup names taken, the program stops before it touches anything.
TEST_F(PlayerFileTest, AWrongLengthFileWithEveryBackupNameTakenStopsAndKeepsEverything) {
  for (const char* name : {"KENOPLYR.BAK", "KENOPLYR.BA1", "KENOPLYR.BA2", "KENOPLYR.BA3", "KENOPLYR.BA4",
                           "KENOPLYR.BA5", "KENOPLYR.BA6", "KENOPLYR.BA7", "KENOPLYR.BA8", "KENOPLYR.BA9"})
    WriteBytes(PathOf(name), {'o', 'l', 'd'});
  WriteBytes(SaveFilePath(), Garbage(1000));
  EXPECT_TRUE(test::StopsWith(FileAccessError, [] { LoadPlayerFile(); }));
  EXPECT_EQ(FileBytes(SaveFilePath()), Garbage(1000));
  EXPECT_EQ(FileBytes(PathOf("KENOPLYR.BA9")), (Bytes{'o', 'l', 'd'}));
}

// The save file and its backups are found whatever the case of their names.
TEST_F(PlayerFileTest, AWrongLengthFileNamedInAnotherCaseIsKeptToo) {
  // The lower-case backup takes up the first name, so the damaged file must move on to
  // KENOPLYR.BA1.
  WriteBytes(PathOf("kenoplyr.bak"), {'o', 'l', 'd'});
  WriteBytes(PathOf("KenoPlyr.Dtr"), Garbage(1000));
  LoadPlayerFile();
  ExpectNewFile();
  EXPECT_EQ(FileBytes(PathOf("kenoplyr.bak")), (Bytes{'o', 'l', 'd'}));
  EXPECT_EQ(FileBytes(PathOf("KENOPLYR.BA1")), Garbage(1000));
  // This check and the next hold only where the file system tells case apart; elsewhere the new
  // KENOPLYR.DTR would answer to this name too.
  EXPECT_FALSE(fs::exists(PathOf("KenoPlyr.Dtr")));
  EXPECT_FALSE(fs::exists(BackupPath()));
}

// Length 0 counts as a wrong length, so the messages and the new file are the same as for a
// damaged one.
TEST_F(PlayerFileTest, AnEmptyFileIsReplacedAndLeavesAnOlderBackupAlone) {
  WriteBytes(BackupPath(), Garbage(1165));
  WriteBytes(SaveFilePath(), {});
  LoadPlayerFile();
  EXPECT_EQ(backend.textLines, Messages());
  ExpectNewFile();
  EXPECT_EQ(FileBytes(BackupPath()), Garbage(1165));
}

// Only the length is tested on loading: 11 * 106 = 1166 bytes are taken without a message, and the
// file is not rewritten.
TEST_F(PlayerFileTest, AFileOfTheRightLengthIsUsedAsItIsWhateverItHolds) {
  const Bytes garbage = Garbage(1166);
  WriteBytes(SaveFilePath(), garbage);
  LoadPlayerFile();
  EXPECT_TRUE(backend.textLines.empty());
  for (int n = 1; n <= 11; ++n) {
    const auto at = garbage.begin() + 106 * (n - 1);
    PlayerRecordBytes expected;
    std::copy(at, at + 106, expected.begin());
    EXPECT_EQ(RecordBytes(players.Entry(n)), expected) << "entry " << n;
  }
  // No two garbage records are alike, so this shows that the load leaves the last record, not the
  // first, in currentPlayer.
  EXPECT_EQ(players.currentPlayer, players.Entry(11));
  EXPECT_EQ(FileBytes(SaveFilePath()), garbage);
  EXPECT_FALSE(fs::exists(BackupPath()));
}

TEST_F(PlayerFileTest, AWriteReplacesOneRecordAndIsOnDiskAtOnce) {
  LoadPlayerFile();
  PlayerRecord player = EmptySlotRecord();
  player.SetName("BOB       ");
  player.balance = -10.0f;
  player.timesHit[2] = 7;
  WritePlayerRecord(4, player);
  // A second stream sees only what has left the program's own buffers, so a write still waiting
  // for the close would fail here.
  const Bytes bytes = FileBytes(SaveFilePath());  // read while the file is still open
  ASSERT_EQ(bytes.size(), 1166u);
  const PlayerRecordBytes expected = RecordBytes(player);
  // Record 4 fills bytes 318 to 423, as 106 * 3 = 318. Its neighbours, records 3 and 5, must still
  // be empty slots.
  EXPECT_EQ(Bytes(bytes.begin() + 318, bytes.begin() + 424), Bytes(expected.begin(), expected.end()));
  EXPECT_EQ(std::string(bytes.begin() + 212, bytes.begin() + 318), NewRecord);
  EXPECT_EQ(std::string(bytes.begin() + 424, bytes.begin() + 530), NewRecord);
  ClosePlayerFile();
  EXPECT_EQ(FileBytes(SaveFilePath()), bytes);
}

// 0 and 12 are the nearest numbers outside 1 to 11. A record 12 that was written after all would
// lengthen the file to 12 * 106 = 1272 bytes.
TEST_F(PlayerFileTest, ARecordNumberOutsideTheTableStops) {
  LoadPlayerFile();
  for (const int n : {0, 12}) EXPECT_THROW(WritePlayerRecord(n, players.currentPlayer), ProgramStop) << n;
  EXPECT_EQ(fs::file_size(SaveFilePath()), 1166u);
}

}  // namespace
}  // namespace vk
