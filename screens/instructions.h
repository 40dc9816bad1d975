// The instructions screen shown once at start-up.
#pragma once

namespace vk {

void ShowInstructions();

}  // namespace vk
