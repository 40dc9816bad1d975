// The required-file check. Not built yet beyond its last step: start-up goes on as if
// every data file were there, and the player save file is loaded.
#include "frame/required_files.h"

#include "players/player_file.h"

namespace vk {

void CheckRequiredFiles() {
  LoadPlayerFile();
}

}  // namespace vk
