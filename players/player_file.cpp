// The player save file: read whole at start-up, re-created when its length is wrong,
// written back in whole-file commits, held by one game at a time.
#include "players/player_file.h"

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/files/files.h"
#include "platform/stop.h"
#include "state/program_state.h"

namespace vk {

namespace {

// The save file stays open from start-up to cash out. It is kept here rather than with the
// program-wide stores because it holds an open file of the system: the stores are reset and
// snapshotted by copying, which a file must not be.
RecordFile& SaveFile() {
  static RecordFile file;
  return file;
}

// Held from before the save file is first opened until the run is over, so that two
// games never read and write the same players.
ExclusiveLock& SaveFileLock() {
  static ExclusiveLock lock;
  return lock;
}

std::string PathOf(std::string_view name) {
  return frame.pathPrefix + std::string(name);
}

void TakeSaveFileLock() {
  const std::string path = PathOf(PlayerFileName);
  if (!SaveFileLock().TakeBeside(path, PlayerLockName)) {
    Stop("VASK KENO is already running with " + path, ExitAlreadyRunning);
  }
}

// A file of the wrong length may still hold players worth recovering by hand, so one
// that holds any bytes is kept under the first free backup name; an empty one is simply
// written over. Every backup made before stays as it is. When all the names are taken
// the program stops rather than lose one of them.
void SetAsideBadFile(std::int64_t length) {
  if (length == 0) return;
  for (const std::string_view name : PlayerBackupNames) {
    if (!FileExists(PathOf(name)).empty()) continue;
    SaveFile().Close();
    RenameFile(PathOf(PlayerFileName), PathOf(name));
    SaveFile().Open(PathOf(PlayerFileName), PlayerRecordSize);
    return;
  }
  Stop(FileAccessError, PathOf(PlayerFileName), "wrong length, and every backup name is taken");
}

// Eleven empty slots in one commit, so that a run cut off while making them leaves no
// half-made file for the next start to take for another damaged one.
void CreatePlayerFile() {
  std::vector<PlayerRecordWrite> writes;
  for (int n = 1; n <= PlayerTableEntries; ++n) {
    players.currentPlayer = EmptySlotRecord();
    writes.push_back({n, players.currentPlayer});
  }
  CommitPlayerRecords(writes);
}

void ReadPlayerTable() {
  for (int n = 1; n <= PlayerTableEntries; ++n) {
    PlayerRecordBytes bytes{};
    SaveFile().Read(n, bytes);
    players.currentPlayer = RecordFromBytes(bytes);
    players.Entry(n) = players.currentPlayer;
  }
}

}  // namespace

void LoadPlayerFile() {
  TakeSaveFileLock();
  SaveFile().Open(PathOf(PlayerFileName), PlayerRecordSize);
  const std::int64_t length = SaveFile().Length();
  if (length != PlayerFileSize) {
    WriteText("Invalid length of PLAYER SAVE FILE (KENOPLYR.DTR).", true);
    WriteText("Creating new PLAYER SAVE FILE.", true);
    SetAsideBadFile(length);
    CreatePlayerFile();
  }
  ReadPlayerTable();
}

void WritePlayerRecord(int n, const PlayerRecord& record) {
  const PlayerRecordWrite write{n, record};
  CommitPlayerRecords(std::span(&write, 1));
}

void CommitPlayerRecords(std::span<const PlayerRecordWrite> writes) {
  std::vector<PlayerRecordBytes> bytes;
  bytes.reserve(writes.size());
  std::vector<RecordChange> changes;
  for (const PlayerRecordWrite& write : writes) {
    if (write.n < 1 || write.n > PlayerTableEntries) Stop(BadRecordNumber);
    bytes.push_back(RecordBytes(write.record));
  }
  for (std::size_t i = 0; i < writes.size(); ++i) changes.push_back({writes[i].n, bytes[i]});
  SaveFile().Commit(changes);
}

void ClosePlayerFile() {
  SaveFile().Close();
}

void ReleasePlayerFile() {
  SaveFile().Release();
  SaveFileLock().Release();
}

}  // namespace vk
