// The check, at start-up, that the data files are in the start-up directory.
#pragma once

namespace vk {

// Ends the program with a list of the missing files when any is missing; otherwise
// loads the banner and the player save file.
void CheckRequiredFiles();

}  // namespace vk
