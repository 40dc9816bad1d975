// Saving the whole screen before an overlay screen and restoring it afterwards.
#pragma once

#include <cstdint>

namespace vk {

enum class KeepMode : std::int16_t { SaveScreen = 0, RestoreScreen = 1 };

// Hides the pointer, then saves the screen into the strips or restores it from them.
void KeepScreen(std::int16_t mode);

}  // namespace vk
