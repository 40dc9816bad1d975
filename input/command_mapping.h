// Turning a click position or a key into a command.
#pragma once

#include <string_view>

namespace vk {

// Sets `command` from the click position in pointerX/pointerY; leaves it when no region holds it.
void PointerToCommand();

// Sets `command` from the upper-cased key text, or to 0 for a key without a command.
void KeyToCommand(std::string_view keyString);

}  // namespace vk
