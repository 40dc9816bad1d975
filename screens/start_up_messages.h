// The messages of the text screen found at start-up: no mouse, and the missing data files.
#pragma once

#include <string_view>

namespace vk {

// "MOUSE NOT PRESENT" at the top left of the cleared screen, with no line end.
void ShowNoMouse();

// A line naming one missing data file, without its directory.
void WriteMissingFileLine(std::string_view name);

// The closing lines under the missing files' lines, said with the files' names, and the
// wait for any key.
void ExplainMissingFilesAndWait();

}  // namespace vk
