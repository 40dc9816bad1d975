// The start-up text screen's line log: each finished line is handed to the backend.
#pragma once

namespace vk {

// Hands the unfinished line of the start-up text screen, if any, to the backend. Called
// when the graphics mode is selected and when the program ends.
void FinishTextScreenLine();

}  // namespace vk
