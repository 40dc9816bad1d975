// The player save file: ten remembered players and a template, in fixed records.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/player_record.h"

namespace vk {

constexpr std::string_view PlayerFileName = "KENOPLYR.DTR";
// Where save files of the wrong length are kept before a new one replaces them: the first
// of these names that is free, so that no backup is ever replaced.
constexpr std::array<std::string_view, 10> PlayerBackupNames = {
    "KENOPLYR.BAK", "KENOPLYR.BA1", "KENOPLYR.BA2", "KENOPLYR.BA3", "KENOPLYR.BA4",
    "KENOPLYR.BA5", "KENOPLYR.BA6", "KENOPLYR.BA7", "KENOPLYR.BA8", "KENOPLYR.BA9"};
// The lock file beside the save file that one game at a time holds.
constexpr std::string_view PlayerLockName = "KENOPLYR.LCK";
constexpr std::int64_t PlayerFileSize = std::int64_t{PlayerRecordSize} * PlayerTableEntries;

// Called once at start-up, on the text screen: takes the save file's lock (another game
// holding it stops this one at once with "VASK KENO is already running with <path>" and
// its own exit status), opens the save file in the directory of frame.pathPrefix,
// re-creating it when its length is wrong, and reads every record into the player table.
// Leaves the file open and currentPlayer equal to the template entry.
void LoadPlayerFile();

// Writes `record` as record n (1 to 11) of the open save file; it is on disk when the
// call returns. The account transfers and cash out call it with currentPlayer.
void WritePlayerRecord(int n, const PlayerRecord& record);

// One record of a commit of several.
struct PlayerRecordWrite {
  int n;
  PlayerRecord record;
};

// Writes the records in the order given as one change of the file: whatever happens,
// the file then holds all of them or none. Sign-in moves its players with it.
void CommitPlayerRecords(std::span<const PlayerRecordWrite> writes);

// Closes the save file, with everything written on disk: the last step of cash out.
void ClosePlayerFile();

// Called when a run is over, however it ended: lets the save file and its lock go, with
// nothing written, so that the next game may take them.
void ReleasePlayerFile();

}  // namespace vk
