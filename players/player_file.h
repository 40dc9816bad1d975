// The player save file: ten remembered players and a template, in fixed records.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/player_record.h"

namespace vk {

constexpr std::string_view PlayerFileName = "KENOPLYR.DTR";
// Where a save file of the wrong length is kept before a new one replaces it.
constexpr std::string_view PlayerBackupName = "KENOPLYR.BAK";
constexpr std::int64_t PlayerFileSize = std::int64_t{PlayerRecordSize} * PlayerTableEntries;

// Called once at start-up, on the text screen: opens the save file in the directory of
// frame.pathPrefix, re-creating it when its length is wrong, and reads every record into
// the player table. Leaves the file open and currentPlayer equal to the template entry.
void LoadPlayerFile();

// Writes `record` as record n (1 to 11) of the open save file; it is on disk when the
// call returns. Sign-in, the account transfers and cash out call it with currentPlayer.
void WritePlayerRecord(int n, const PlayerRecord& record);

// Closes the save file, with everything written on disk; called by cash out last.
void ClosePlayerFile();

}  // namespace vk
