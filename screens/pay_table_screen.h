// The pay-table screen, shown over the game screen.
#pragma once

namespace vk {

void ShowPayTable();

}  // namespace vk
