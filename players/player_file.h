// The player save file: ten remembered players and a template, in fixed records.
#pragma once

#include "players/player_record.h"

namespace vk {

// Opens the save file (re-creating it when its length is wrong) and reads every record.
void LoadPlayerFile();

// Writes `record` as record n (1 to 11) of the open save file.
void WritePlayerRecord(int n, const PlayerRecord& record);

void ClosePlayerFile();

}  // namespace vk
