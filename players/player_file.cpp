// The player save file: read whole at start-up, re-created when its length is wrong,
// written back one record at a time.
#include "players/player_file.h"

#include <string>

#include "platform/display.h"
#include "platform/files.h"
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

std::string PathOf(std::string_view name) {
  return frame.pathPrefix + std::string(name);
}

// A file of the wrong length may still hold players worth recovering by hand, so one
// that holds any bytes is kept as the backup (replacing an older one) instead of being
// deleted.
void SetAsideBadFile(std::int64_t length) {
  SaveFile().Close();
  if (length > 0) {
    RenameFile(PathOf(PlayerFileName), PathOf(PlayerBackupName));
  } else {
    DeleteFile(PathOf(PlayerFileName));
  }
}

// Eleven empty slots, written through currentPlayer as every record is.
void CreatePlayerFile() {
  SaveFile().Open(PathOf(PlayerFileName), PlayerRecordSize);
  for (int n = 1; n <= PlayerTableEntries; ++n) {
    players.currentPlayer = EmptySlotRecord();
    WritePlayerRecord(n, players.currentPlayer);
  }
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
  if (n < 1 || n > PlayerTableEntries) Stop(BadRecordNumber);
  SaveFile().Write(n, RecordBytes(record));
}

void ClosePlayerFile() {
  SaveFile().Close();
}

}  // namespace vk
