// The player save file. Not built yet: nothing is read or written.
#include "players/player_file.h"

namespace vk {

void LoadPlayerFile() {}

void WritePlayerRecord(int, const PlayerRecord&) {}

void ClosePlayerFile() {}

}  // namespace vk
